/*
 * Checks how two calibration points given as texts become a span and an offset. The texts are
 * parsed and range-checked first. The span is then the rounded raw difference over the reading
 * difference, and the offset is the low raw value less the rounded product of signed span and low
 * reading. Worked cases run the whole grid calculation, while other tests take the parsing or the
 * arithmetic alone. Parsing replaces unreadable texts in place, so the tests pass their own copies
 * and can inspect them afterwards.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "module/TwoPointCalibration.h"

namespace vyn {
namespace {

struct ChannelCase {
  CalibrationPointTexts texts;
  SpanOffset expected;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// ChannelCase; otherwise a failing case is printed as raw bytes.
void PrintTo(const ChannelCase& c, std::ostream* os) {
  *os << c.texts.rawLow << " @ " << c.texts.readingLow << ", " << c.texts.rawHigh << " @ "
      << c.texts.readingHigh;
}

class CalculatedChannel : public testing::TestWithParam<ChannelCase> {};

TEST_P(CalculatedChannel, GivesItsSpanAndOffset) {
  std::vector<CalibrationPointTexts> grid{GetParam().texts};
  const SpanOffsetResults results = CalculateSpanOffset(grid, ".");
  EXPECT_TRUE(results.invalidChannels.empty());
  // Asserted rather than expected, because the next lines index the first element.
  ASSERT_EQ(results.channels.size(), 1u);
  EXPECT_EQ(results.channels[0].span, GetParam().expected.span);
  EXPECT_EQ(results.channels[0].offset, GetParam().expected.offset);
}

// In the first case (4200 - 200) / (5 - 1) gives span 1000, and 200 - 1000 x 1 gives offset -800.
// Equal readings take span 65535 in place of a quotient, hence 100 - 65535 = -65435. For the
// reading 0.5 the product 3 x 0.5 = 1.5 rounds to 2, so the offset is 10 - 2 = 8.
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, CalculatedChannel,
    testing::Values(ChannelCase{{"200", "1.0", "4200", "5.0"}, {1000, -800}},
                    // Reversed points: the signed span -1000 makes the offset, then loses its sign.
                    ChannelCase{{"4200", "1.0", "200", "5.0"}, {1000, 5200}},
                    // Equal readings.
                    ChannelCase{{"100", "1.0", "900", "1.0"}, {65535, -65435}},
                    ChannelCase{{"0", "0", "5", "2"}, {2, 0}},  // quotient 2.5
                    ChannelCase{{"0", "0", "7", "2"}, {4, 0}},  // quotient 3.5
                    // Round(3 x 0.5) and Round(3 x -0.5): halves to even.
                    ChannelCase{{"10", "0.5", "16", "2.5"}, {3, 8}},
                    ChannelCase{{"10", "-0.5", "16", "1.5"}, {3, 12}},
                    // The raw difference 65535 does not fit 16 bits.
                    ChannelCase{{"-32768", "-1", "32767", "1"}, {32768, 0}},
                    // Shown as it comes: far above 65535.
                    ChannelCase{{"-32768", "0", "32767", "0.5"}, {131070, -32768}},
                    // Hexadecimal raw values; a negative live value copied in hexadecimal display.
                    ChannelCase{{"$FFFFFF38", "1", "$1068", "5"}, {1100, -1300}},
                    ChannelCase{{"$0064", "-128", "$00C8", "127"}, {0, 100}},
                    ChannelCase{{"-1000", "-2.5", "1000", "2.5"}, {400, 0}}));

TEST(CalculateSpanOffset, AnEmptyRowBecomesZerosAndIsNotReported) {
  std::vector<CalibrationPointTexts> grid{{"", "", "", ""}};
  const SpanOffsetResults results = CalculateSpanOffset(grid, ".");
  EXPECT_TRUE(results.invalidChannels.empty());
  // With every text replaced by 0 the two readings are equal, so the span is 65535 and the offset
  // is 0 - 65535 x 0 = 0.
  EXPECT_EQ(results.channels[0], (SpanOffset{65535, 0}));
  EXPECT_EQ(grid[0].rawLow, "0");
  EXPECT_EQ(grid[0].readingLow, "0");
  EXPECT_EQ(grid[0].rawHigh, "0");
  EXPECT_EQ(grid[0].readingHigh, "0");
}

// Raw values may run from -32768 to 32767 and readings from -128 to 127, both ends included. A
// number outside makes the channel invalid, whereas a text that is no number counts as 0 and
// leaves it valid.
TEST(ParseCalibrationPoints, RangesOfRawValuesAndReadings) {
  const struct {
    CalibrationPointTexts texts;
    bool valid;
  } cases[] = {
      {{"-32768", "-128", "32767", "127"}, true},
      {{"0", "127.5", "0", "1"}, false},
      {{"0", "1", "0", "-128.01"}, false},
      {{"32768", "1", "0", "2"}, false},
      {{"0", "1", "-32769", "2"}, false},
      {{"$8000", "1", "0", "2"}, false},     // four hexadecimal digits: 32768
      {{"$FFFF8000", "1", "0", "2"}, true},  // eight digits: -32768
      {{"0", "1e39", "0", "2"}, false},      // beyond the float range
      {{"0", "1,5", "0", "2"}, true},        // no number with "." as separator: 0
  };
  for (const auto& c : cases) {
    // Parsed from a copy, so that a failure message still shows the texts as they were given.
    CalibrationPointTexts texts = c.texts;
    CalibrationPoints points;
    EXPECT_EQ(ParseCalibrationPoints(texts, ".", points), c.valid)
        << c.texts.rawLow << " " << c.texts.readingLow << " " << c.texts.rawHigh << " "
        << c.texts.readingHigh;
  }
}

TEST(ParseCalibrationPoints, EntriesThatDoNotParseBecomeZeroEachByItself) {
  CalibrationPointTexts texts{"12 ", "abc", "$8000", "2,5"};
  CalibrationPoints points;
  // Raw High 32768 makes the channel invalid, but every bad text is still replaced.
  EXPECT_FALSE(ParseCalibrationPoints(texts, ",", points));
  EXPECT_EQ(texts.rawLow, "0");
  EXPECT_EQ(texts.readingLow, "0");
  // This text is a readable number, merely out of range, so it stays as typed.
  EXPECT_EQ(texts.rawHigh, "$8000");
  EXPECT_EQ(texts.readingHigh, "2,5");

  CalibrationPointTexts good{"-5", "x", "300", "2,5"};
  ASSERT_TRUE(ParseCalibrationPoints(good, ",", points));
  EXPECT_EQ(good.readingLow, "0");
  EXPECT_EQ(points.rawLow, -5);
  EXPECT_EQ(points.readingLow, 0.0f);
  EXPECT_EQ(points.rawHigh, 300);
  EXPECT_EQ(points.readingHigh, 2.5f);
}

TEST(CalculateSpanOffset, InvalidChannelsGetTheirValuesAndOneMessage) {
  std::vector<CalibrationPointTexts> grid(8, {"200", "1", "4200", "5"});
  grid[2].readingHigh = "200";  // channel 3
  grid[6].rawLow = "40000";     // channel 7
  const SpanOffsetResults results = CalculateSpanOffset(grid, ".");
  // Channel numbers in the report count from 1, while the grid and the results are indexed from 0.
  EXPECT_EQ(results.invalidChannels, (std::vector<int>{3, 7}));
  EXPECT_EQ(results.channels[2], InvalidChannelSpanOffset);
  EXPECT_EQ(results.channels[6], InvalidChannelSpanOffset);
  EXPECT_EQ(results.channels[0], (SpanOffset{1000, -800}));
  EXPECT_EQ(results.channels[7], (SpanOffset{1000, -800}));
  EXPECT_EQ(DataOutOfRangeMessage(results.invalidChannels), "Data out of range: Channel  3 7");
  EXPECT_EQ(DataOutOfRangeMessage({}), "");
}

TEST(SpanOffsetFromPoints, ReadingsTooCloseForThirtyTwoBitsAreHeldAtTheEnds) {
  // The next float after 127 is 2^-17 away, so a raw difference of 65535 gives a quotient of about
  // 8.6e9, beyond 32 bits. The span is held at the limit before the offset uses it, and the
  // offset, about 2147483647 x 127 in size, is then held as well.
  const float justAbove127 = std::nextafter(127.0f, 128.0f);
  const struct {
    CalibrationPoints points;
    SpanOffset expected;
  } cases[] = {
      {{0, 1e-9f, 1000, 0}, {INT32_MAX, 2}},  // signed span -INT32_MAX
      {{-32768, 127.0f, 32767, justAbove127}, {INT32_MAX, INT32_MIN}},
      {{32767, 127.0f, -32768, justAbove127}, {INT32_MAX, INT32_MAX}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SpanOffsetFromPoints(c.points), c.expected) << c.points.rawLow;
  }
}

}  // namespace
}  // namespace vyn
