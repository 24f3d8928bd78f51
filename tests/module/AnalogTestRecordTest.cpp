/*
 * Checks the text codes, PASS/FAIL verdict and free-column search behind an analog test record. A
 * hardware code becomes a pair of texts, and those texts supply both the type codes and the
 * differential flag that decides which channel boxes count.
 */
#include <gtest/gtest.h>

#include "module/AnalogTestRecord.h"

namespace vyn {
namespace {

TEST(TestTypeCode, ByHardwareConfiguration) {
  const struct {
    uint16_t hardwareCode;
    const char* input;
    const char* output;
  } cases[] = {
      {HwVoltageSingleEnded, "V-SE", "V"},
      {HwVoltageDifferential, "V-D", "V"},
      {HwCurrentSingleEnded, "I-SE", "I"},
      {HwCurrentDifferential, "I-D", "I"},
      {0x0000, "", ""},
      {0xFFFF, "", ""},
  };
  for (const auto& c : cases) {
    const HardwareConfigTexts hardware = HardwareConfigText(c.hardwareCode);
    EXPECT_EQ(InputTestTypeCode(hardware), c.input) << std::hex << c.hardwareCode;
    EXPECT_EQ(OutputTestTypeCode(hardware), c.output) << std::hex << c.hardwareCode;
  }
}

TEST(TestVerdict, EveryTestedChannelMustPass) {
  using Boxes = std::array<bool, AnalogChannels>;
  const Boxes all{true, true, true, true, true, true, true, true};
  // Ticks channels 1, 3, 5 and 7. This passes when differential, where the even boxes are ignored,
  // but fails when single-ended, where channel 2 already counts as untested.
  const Boxes oddOnly{true, false, true, false, true, false, true, false};
  const Boxes noThird{true, true, false, true, true, true, true, true};
  const Boxes none{};
  const struct {
    Boxes boxes;
    bool differential;
    const char* verdict;
  } cases[] = {
      {all, false, "PASS"},     {all, true, "PASS"},     {oddOnly, true, "PASS"},
      {oddOnly, false, "FAIL"}, {noThird, true, "FAIL"}, {none, false, "FAIL"},
      {none, true, "FAIL"},
  };
  for (const auto& c : cases) EXPECT_EQ(TestVerdictText(c.boxes, c.differential), c.verdict);

  EXPECT_TRUE(IsDifferentialWiring(HardwareConfigText(HwCurrentDifferential)));
  EXPECT_FALSE(IsDifferentialWiring(HardwareConfigText(HwVoltageSingleEnded)));
}

TEST(FirstFreeResultsColumn, FirstBlankRowZeroCell) {
  // Twelve filled cells leave no free column, so -1 must be handled before the result is used as
  // an index.
  std::vector<std::string> taken(12, "V-SE");
  EXPECT_EQ(FirstFreeResultsColumn(taken), -1);

  std::vector<std::string> row0 = taken;
  row0[4] = "   ";
  row0[9] = "";
  EXPECT_EQ(FirstFreeResultsColumn(row0), 4);
  // Cell 4 holds only spaces and still counts as free; clearing cell 1 then moves the answer from
  // 4 to 1, since the lowest index wins.
  row0[1] = "";
  EXPECT_EQ(FirstFreeResultsColumn(row0), 1);
}

}  // namespace
}  // namespace vyn
