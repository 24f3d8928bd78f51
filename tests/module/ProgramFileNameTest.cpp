#include <gtest/gtest.h>

#include "module/ProgramFileName.h"

namespace vyn {
namespace {

TEST(ProgramFileName, ProductionTestAndBrand) {
  const struct {
    const char* name;
    bool productionTest;
    int brand;
  } cases[] = {
      {"CONFIGT.EXE", true, 0},
      {"configt.exe", true, 0},
      {"CONFIG.EXE", false, 0},
      {"CONFIGT.EXE.BAK", false, 0},
      {"/opt/vyn/bin/vyn708kT.exe", true, 0},
      {"/home/tT.exe/vyn708k", false, 0},  // the folder takes no part
      {"vyn708k", false, 0},
      {"TABCD", true, 0},         // exactly five characters
      {"TABC", false, 0},         // too short
      {"ZAV_BHV.EXE", false, 1},  // the first group is tested first
      {"brisko.exe", false, 1},
      {"p7 ql cfgT.exe", true, 1},
      {"P7QL.EXE", false, 1},
      {"P7_QL.EXE", false, 1},
      {"RQ_QUILLBECK.EXE", false, 2},
      {"zav.exe", false, 2},
      {"rq-tool.exe", false, 3},
      {"CONFIG.RQX", false, 3},  // the extension is searched too
  };
  for (const auto& c : cases) {
    const ProgramIdentity identity = ProgramIdentityFromFileName(c.name);
    EXPECT_EQ(identity.productionTest, c.productionTest) << c.name;
    EXPECT_EQ(identity.brandIndex, c.brand) << c.name;
  }
}

}  // namespace
}  // namespace vyn
