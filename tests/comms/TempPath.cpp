#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "TestLink.h"

namespace vyntest {

// The scratch folders live until the test program ends, each path in a folder of its
// own, so that no two paths of a run meet.
std::string TempPath(const std::string& stem) {
  static std::vector<std::unique_ptr<vyn::test::TempDir>> folders;
  folders.push_back(std::make_unique<vyn::test::TempDir>("vyn708k-" + stem));
  return folders.back()->File(stem);
}

}  // namespace vyntest
