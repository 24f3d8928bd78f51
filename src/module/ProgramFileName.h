#pragma once
// What the program's own file name decides: production-test mode and brand.
#include <cstdint>
#include <string_view>

namespace vyn {

struct ProgramIdentity {
  bool productionTest = false;
  uint8_t brandIndex = 0;  // column of ModuleNames
};

// The name is taken without its folder and upper-cased. Production test: at
// least five characters and a "T" fifth from the end (the last character before
// a three-character extension). Brand by substrings, first match wins:
// 1 "BHV", "BRISKO", "P7 QL", "P7QL", "P7_QL"; 2 "QUILLBECK", "ZAV"; 3 "RQ"; else 0.
ProgramIdentity ProgramIdentityFromFileName(std::string_view fileName);

}  // namespace vyn
