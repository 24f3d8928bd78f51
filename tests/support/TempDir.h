#pragma once
// A fresh folder under the temporary folder for one test, removed with everything in
// it at the test's end.
#include <filesystem>
#include <string>

namespace vyn::test {

class TempDir {
 public:
  // The folder's name begins with `stem` (which may hold any character a file name can).
  explicit TempDir(const std::string& stem = "vyn708k");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string Path() const { return path_.string(); }
  // A path in the folder (the file is not created).
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace vyn::test
