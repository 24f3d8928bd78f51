/*
 * Checks the mapping between stored scale codes and radio-button columns, in both directions, and
 * two decisions made on codes read from a module: whether the channels share one hardware code,
 * and whether a scale code suits the sheet in use. NoButtonColumn stands for a missing choice and
 * 0xFFFF for a scale that is not set.
 */
#include <gtest/gtest.h>

#include <vector>

#include "module/ScaleSelection.h"

namespace vyn {
namespace {

// A column is a two-bit field minus one, so a field of 0 selects nothing. In 0x1207 the low bits
// are 3, giving column 2, and bits 8 and 9 are 2, giving column 1. 0xFFFF needs its own test: its
// low bits are also 3 but must not select a range.
TEST(ScaleSelection, ButtonColumnsOfStoredCodes) {
  const struct {
    uint16_t code;
    int range;
    int sourceSink;
  } cases[] = {
      {0x1101, 0, 0},  // bits 8 and 9 alone: a voltage code reads as Source
      {0x1102, 1, 0},
      {0x1103, 2, 0},
      {0x0101, 0, 0},
      {0x0203, 2, 1},
      {0x0202, 1, 1},
      {0x0000, NoButtonColumn, NoButtonColumn},
      {0xFFFF, NoButtonColumn, NoButtonColumn},
      {0x1100, NoButtonColumn, 0},
      {0x0004, NoButtonColumn, NoButtonColumn},
      {0x0302, 1, NoButtonColumn},  // a source/sink field of 3 names neither
      {0x1207, 2, 1},               // only the low two bits and bits 8, 9 count
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RangeColumnOfCode(c.code), c.range) << std::hex << c.code;
    EXPECT_EQ(SourceSinkColumnOfCode(c.code), c.sourceSink) << std::hex << c.code;
  }
}

// The first argument becomes the high byte and the column plus one the low byte: 0x11 with column
// 2 is 0x1103. Without a range the result is 0xFFFF, whatever the high byte.
TEST(ScaleSelection, CodesWrittenForARow) {
  EXPECT_EQ(ScaleCodeOfRow(0x11, 0), 0x1101);
  EXPECT_EQ(ScaleCodeOfRow(0x11, 2), 0x1103);
  EXPECT_EQ(ScaleCodeOfRow(0x02, 1), 0x0202);
  EXPECT_EQ(ScaleCodeOfRow(0x11, NoButtonColumn), 0xFFFF);

  // A missing range outweighs the source/sink choice, while a missing source/sink choice merely
  // falls back to source.
  const struct {
    int sourceSink;
    int range;
    uint16_t code;
  } outputs[] = {
      {0, 0, 0x0101},
      {0, 2, 0x0103},
      {1, 0, 0x0201},
      {1, 2, 0x0203},
      {NoButtonColumn, 2, 0x0103},  // neither: a source code
      {1, NoButtonColumn, 0xFFFF},  // no range, whatever the source/sink choice
      {NoButtonColumn, NoButtonColumn, 0xFFFF},
  };
  for (const auto& c : outputs) {
    EXPECT_EQ(CurrentOutputScaleCode(c.sourceSink, c.range), c.code)
        << c.sourceSink << " " << c.range;
  }
}

// 0 reports disagreement, so one differing channel is enough, wherever it stands. The last one is
// tested separately to catch a loop that stops early.
TEST(ScaleSelection, CommonHardwareCodeOnlyWhenAllChannelsAgree) {
  const std::vector<uint16_t> same(8, 0x0102);
  EXPECT_EQ(CommonHardwareCode(same), 0x0102);
  std::vector<uint16_t> fifthDiffers = same;
  fifthDiffers[4] = 0x1101;
  EXPECT_EQ(CommonHardwareCode(fifthDiffers), 0);
  std::vector<uint16_t> lastDiffers = same;
  lastDiffers[7] = 0;
  EXPECT_EQ(CommonHardwareCode(lastDiffers), 0);
}

// Voltage looks at the high byte alone, so 0x11FF fits. Current input accepts codes with a zero
// top digit: 0x0FFF fits, 0x1000 does not. An unset 0xFFFF fits just the current output sheet.
TEST(ScaleSelection, ReadCodesFitTheSheetByChannelOnesKind) {
  const struct {
    ReadScalesRule rule;
    uint16_t code;
    bool fits;
  } cases[] = {
      {ReadScalesRule::Voltage, 0x1102, true},        {ReadScalesRule::Voltage, 0x11FF, true},
      {ReadScalesRule::Voltage, 0x0203, false},       {ReadScalesRule::Voltage, 0xFFFF, false},
      {ReadScalesRule::CurrentInput, 0x0203, true},   {ReadScalesRule::CurrentInput, 0x0FFF, true},
      {ReadScalesRule::CurrentInput, 0x1000, false},  {ReadScalesRule::CurrentInput, 0x1101, false},
      {ReadScalesRule::CurrentOutput, 0x0101, true},  {ReadScalesRule::CurrentOutput, 0xFFFF, true},
      {ReadScalesRule::CurrentOutput, 0x1103, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScalesReadFitTheSheet(c.rule, c.code), c.fits)
        << static_cast<int>(c.rule) << " " << std::hex << c.code;
  }
}

}  // namespace
}  // namespace vyn
