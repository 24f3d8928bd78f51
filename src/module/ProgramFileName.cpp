/*
 * Derives the operating mode and brand from an upper-cased file name, so letter case does not
 * matter. The folder is removed first, which keeps a folder name from selecting a brand.
 */
#include "module/ProgramFileName.h"

#include <initializer_list>
#include <string>

namespace vyn {
namespace {

std::string UpperBaseName(std::string_view fileName) {
  if (const auto slash = fileName.find_last_of('/'); slash != std::string_view::npos) {
    fileName.remove_prefix(slash + 1);
  }
  std::string name(fileName);
  for (char& c : name) {
    // Only the letters a to z are changed, independent of the locale; other bytes pass through as
    // they are.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return name;
}

bool ContainsAny(const std::string& name, std::initializer_list<const char*> words) {
  for (const char* word : words) {
    if (name.find(word) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

ProgramIdentity ProgramIdentityFromFileName(std::string_view fileName) {
  const std::string name = UpperBaseName(fileName);
  ProgramIdentity identity;
  // The length test protects the index. In "TOOLT.EXE" nine characters make it 4, the "T" before
  // the point.
  identity.productionTest = name.size() >= 5 && name[name.size() - 5] == 'T';
  if (ContainsAny(name, {"BHV", "BRISKO", "P7 QL", "P7QL", "P7_QL"})) {
    identity.brandIndex = 1;
  } else if (ContainsAny(name, {"QUILLBECK", "ZAV"})) {
    identity.brandIndex = 2;
  } else if (ContainsAny(name, {"RQ"})) {
    identity.brandIndex = 3;
  }
  return identity;
}

}  // namespace vyn
