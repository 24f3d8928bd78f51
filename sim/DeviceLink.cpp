#include "DeviceLink.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "SystemError.h"

namespace vynsim {
namespace {

bool sameFile(int fd, const std::string& path) {
  struct stat held {};
  struct stat named {};
  if (fstat(fd, &held) != 0 || stat(path.c_str(), &named) != 0) return false;
  return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// Opens the lock file (made when there is none) and holds an exclusive lock on
// it. A simulator that ends removes its lock file while it still holds it, so
// a file that is no longer the one at the path when the lock is won was
// removed meanwhile: the lock is then taken again on the path's new file.
int holdLock(const std::string& lockPath, const std::string& link) {
  for (;;) {
    const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) throwErrno("opening the lock file " + lockPath);
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      close(fd);
      if (error == EWOULDBLOCK) {
        throw std::runtime_error("link path is in use by a running simulator: " + link +
                                 " (it holds " + lockPath + ")");
      }
      throwErrno("locking " + lockPath, error);
    }
    if (sameFile(fd, lockPath)) return fd;
    close(fd);
  }
}

// A symlink already at the path is replaced (a simulator that was killed
// leaves its link behind); any other file is left alone and is an error.
void makeLink(const std::string& target, const std::string& link) {
  struct stat st {};
  if (lstat(link.c_str(), &st) == 0) {
    if (!S_ISLNK(st.st_mode)) {
      throw std::runtime_error("link path exists and is not a symlink: " + link);
    }
    if (unlink(link.c_str()) != 0) throwErrno("removing the old link " + link);
  }
  if (symlink(target.c_str(), link.c_str()) != 0) throwErrno("creating the link " + link);
}

bool linksTo(const std::string& link, const std::string& target) {
  std::error_code error;
  return std::filesystem::read_symlink(link, error) == target && !error;
}

}  // namespace

DeviceLink::DeviceLink(const std::string& target, const std::string& linkPath)
    : target_(target), link_(linkPath), lockPath_(linkPath + ".lock") {
  lock_ = holdLock(lockPath_, link_);
  try {
    makeLink(target_, link_);
  } catch (...) {
    releaseLock();
    throw;
  }
}

DeviceLink::~DeviceLink() {
  if (linksTo(link_, target_)) unlink(link_.c_str());
  releaseLock();
}

// The lock file goes while it is still held, so that no other simulator holds it
// (see holdLock).
void DeviceLink::releaseLock() {
  unlink(lockPath_.c_str());
  close(lock_);
}

}  // namespace vynsim
