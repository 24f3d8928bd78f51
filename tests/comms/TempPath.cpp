#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>

#include "TestLink.h"

namespace vyntest {

std::string TempPath(const std::string& stem) {
  static std::atomic<int> serial{0};
  const char* folder = std::getenv("TMPDIR");
  return std::string(folder && *folder ? folder : "/tmp") + "/vyn708k-" + stem + "-" +
         std::to_string(getpid()) + "-" + std::to_string(serial++);
}

}  // namespace vyntest
