#pragma once
// The path at which a simulator offers its pty's device: a symlink to the
// device, claimed by a lock on "<link>.lock" beside it for as long as the
// object lives. The lock, not the link, tells a link in use from a stale one:
// a simulator that was killed leaves its link and lock file behind, but no
// process holds the lock any more, so the next simulator may take the path.
#include <string>

namespace vynsim {

class DeviceLink {
 public:
  // Makes the symlink at linkPath to target. Throws std::runtime_error when a
  // running simulator holds the path, or when the path is another kind of file
  // than a symlink (left alone); std::system_error when a file call fails.
  DeviceLink(const std::string& target, const std::string& linkPath);
  // Removes the link, but only while it is still this one's (points at the
  // target), then the lock file.
  ~DeviceLink();
  DeviceLink(const DeviceLink&) = delete;
  DeviceLink& operator=(const DeviceLink&) = delete;

 private:
  void releaseLock();

  std::string target_;
  std::string link_;
  std::string lockPath_;
  int lock_ = -1;
};

}  // namespace vynsim
