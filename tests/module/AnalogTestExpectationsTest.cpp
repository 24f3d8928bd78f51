/*
 * Checks the arithmetic and text handling behind the analog channel tests, with tables of cases
 * and no device. A scale code selects a channel range; the range turns a stimulus into an expected
 * value; a tolerance then decides whether the recorded or measured value passes. Input and output
 * run in opposite directions: input tests expect a code for a physical value, output tests a
 * physical value for a code. In both, code $4000 stands for the low end of the range and $C000 for
 * the high end.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "module/AnalogTestExpectations.h"

namespace vyn {
namespace {

constexpr ChannelRange ZeroToFive{0, 5};
constexpr ChannelRange ZeroToTen{0, 10};
constexpr ChannelRange ZeroToOne{0, 1};
constexpr ChannelRange FourToTwenty{4, 20};

TEST(GetChannelRange, ByScaleCodeForEachWindow) {
  // The same code can mean different ranges in the two windows: 0x0103 is 0 to 1 for input but 4
  // to 20 for output. Codes outside the known ones, such as 0x1104 or 0x0200, fall back to 0 to 1
  // in both.
  const struct {
    uint16_t code;
    ChannelRange input;
    ChannelRange output;
  } cases[] = {
      {0x1101, {0, 5}, {0, 5}},   {0x1102, {0, 10}, {0, 10}}, {0x1103, {1, 5}, {1, 5}},
      {0x0101, {0, 1}, {0, 10}},  {0x0102, {0, 1}, {0, 20}},  {0x0103, {0, 1}, {4, 20}},
      {0x0201, {0, 10}, {0, 10}}, {0x0202, {0, 20}, {0, 20}}, {0x0203, {4, 20}, {4, 20}},
      {0x0000, {0, 1}, {0, 1}},   {0xFFFF, {0, 1}, {0, 1}},   {0x1104, {0, 1}, {0, 1}},
      {0x0301, {0, 1}, {0, 1}},   {0x0200, {0, 1}, {0, 1}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetChannelRange(AnalogTestWindow::Input, c.code), c.input) << std::hex << c.code;
    EXPECT_EQ(GetChannelRange(AnalogTestWindow::Output, c.code), c.output) << std::hex << c.code;
  }
}

TEST(ExpectedInputText, ScaledReadingForTheStimulus) {
  // The expected code is $4000 + (value - low) / (high - low) * $8000, rounded. For 3.3 in 0 to 5
  // that is 16384 + 0.66 * 32768 = 38010.88, so 38011 or $947B. Values outside the range continue
  // the line: -1 gives 9830.4, so $2666. The top is held at $FFFF, while the bottom may go
  // negative down to the smallest 32-bit integer.
  const struct {
    const char* stimulus;
    const char* separator;
    ChannelRange range;
    const char* expected;
  } cases[] = {
      {"0", ".", ZeroToFive, "$4000"},
      {"5", ".", ZeroToFive, "$C000"},
      {"2.5", ".", ZeroToFive, "$8000"},
      {"2,5", ",", ZeroToFive, "$8000"},
      {"10", ".", ZeroToFive, "$FFFF"},  // above 65535: held there
      {"12", ".", FourToTwenty, "$8000"},
      {"1", ".", ZeroToOne, "$C000"},
      {"3.3", ".", ZeroToFive, "$947B"},
      {"-1", ".", ZeroToFive, "$2666"},
      {"-5", ".", ZeroToOne, "$FFFDC000"},  // negative: eight digits
      // Halves to even: 16384.5 and 16385.5.
      {"0.0000152587890625", ".", ZeroToOne, "$4000"},
      {"0.0000457763671875", ".", ZeroToOne, "$4002"},
      // Far outside the range: held before rounding, never overflowing.
      {"1e30", ".", ZeroToFive, "$FFFF"},
      {"1e39", ".", ZeroToFive, "$FFFF"},
      {"-1e30", ".", ZeroToFive, "$80000000"},
      {"-1e39", ".", FourToTwenty, "$80000000"},
      // No number: the expected text is emptied.
      {"", ".", ZeroToFive, ""},
      {"abc", ".", ZeroToFive, ""},
      {"2.5", ",", ZeroToFive, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExpectedInputText(c.stimulus, c.separator, c.range), c.expected) << c.stimulus;
  }
}

TEST(ExpectedScaledInput, InfinitiesAreHeldAndNaNHasNoValue) {
  const float inf = std::numeric_limits<float>::infinity();
  // The limits are uneven: 65535 above, but the full negative range of a 32-bit integer below.
  EXPECT_EQ(ExpectedScaledInput(inf, ZeroToFive), 65535);
  EXPECT_EQ(ExpectedScaledInput(-inf, ZeroToFive), INT32_MIN);
  // NaN compares false with both limits, so clamping alone would not catch it before the
  // conversion to an integer.
  EXPECT_EQ(ExpectedScaledInput(std::nanf(""), ZeroToFive), std::nullopt);
}

TEST(InputTestPasses, WithinTheToleranceBothBoundsIncluded) {
  // A case passes when the distance between recorded and expected is at most the tolerance: $8000
  // with $0080 accepts $7F80 to $8080. A leading $ marks hexadecimal, otherwise the text is
  // decimal. Eight digits are read as signed: $80000000 is the smallest integer, and its distance
  // to -1 is exactly 2147483647. That distance can exceed 32 bits, so it must not be computed in
  // 32-bit arithmetic.
  const struct {
    const char* tolerance;
    const char* expected;
    const char* recorded;
    bool passes;
  } cases[] = {
      {"$0080", "$8000", "$8000", true},
      {"$0080", "$8000", "$7F80", true},
      {"$0080", "$8000", "$8080", true},
      {"$0080", "$8000", "$7F7F", false},
      {"$0080", "$8000", "$8081", false},
      {"$0080", "$8000", "32896", true},  // decimal $8080
      {"128", "$8000", "32639", false},   // decimal $7F7F
      {"0", "$C000", "$C000", true},
      {"-1", "$C000", "$C000", false},
      {"$0080", "$8000", "", false},
      {"$0080", "$8000", "8000", false},  // decimal 8000
      {"", "$8000", "$8000", false},
      {"$0080", "", "$8000", false},
      {"1.5", "$8000", "$8000", false},
      // A huge tolerance or an extreme expected value does not wrap round.
      {"$7FFFFFFF", "$8000", "$7FFFFFFF", true},
      {"$7FFFFFFF", "$8000", "-2147483648", false},
      {"2147483647", "$80000000", "-1", true},
      {"1", "$80000000", "$80000000", true},
      {"1", "$FFFF", "$10000", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InputTestPasses(c.tolerance, c.expected, c.recorded), c.passes)
        << c.tolerance << " " << c.expected << " " << c.recorded;
  }
}

TEST(OutputStimulusCode, HexadecimalDigitsOfASixteenBitCode) {
  // Here the text is hexadecimal without a prefix, so $ and 0x are refused, as are blanks and
  // signs. The value sets the limit and not the number of digits: 0000FFFF fits, 10000 does not.
  const struct {
    const char* text;
    std::optional<uint16_t> code;
  } cases[] = {
      {"8000", 0x8000},           {"c000", 0xC000},        {"0", 0},
      {"FFFF", 0xFFFF},           {"0000FFFF", 0xFFFF},    {"10000", std::nullopt},
      {"FFFFFFFF", std::nullopt}, {"$8000", std::nullopt}, {"", std::nullopt},
      {" 8000", std::nullopt},    {"-1", std::nullopt},    {"8000 ", std::nullopt},
      {"0x10", std::nullopt},     {"G", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(OutputStimulusCode(c.text), c.code) << c.text;
}

TEST(ExpectedOutputText, ValueExpectedForTheCode) {
  // The reverse of the input scaling: low + (code - $4000) / $8000 * (high - low). Code 0 in 0 to
  // 10 gives -0.5 * 10 = -5, and $FFFF in 0 to 20 gives 49151 / 32768 * 20 = 29.9993896484375.
  // Results outside the range are kept, not clamped.
  const struct {
    const char* stimulus;
    ChannelRange range;
    const char* separator;
    const char* expected;
  } cases[] = {
      {"4000", ZeroToTen, ".", "0"},
      {"8000", ZeroToTen, ".", "5"},
      {"C000", ZeroToTen, ".", "10"},
      {"C000", FourToTwenty, ".", "20"},
      {"8000", FourToTwenty, ".", "12"},
      {"8000", ZeroToFive, ",", "2,5"},
      {"0", ZeroToTen, ".", "-5"},
      {"FFFF", ChannelRange{0, 20}, ".", "29.9993896484375"},
      {"4001", ZeroToOne, ".", "3.0517578125e-05"},
      {"10000", ZeroToTen, ".", ""},  // beyond $FFFF: not a number
      {"$8000", ZeroToTen, ".", ""},
      {"", ZeroToTen, ".", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExpectedOutputText(c.stimulus, c.separator, c.range), c.expected) << c.stimulus;
  }
}

TEST(OutputTestPasses, ToleranceAsValueOrPercentageOfTheHighEnd) {
  // A percentage refers to the high end and not to the span: 5% of 4 to 20 is 1, so 19 passes for
  // an expected 20, although 5% of the span would allow only 0.8. In the case with 3.4e38%,
  // multiplying by 20 before dividing by 100 would exceed the float range.
  const struct {
    const char* tolerance;
    const char* expected;
    const char* measured;
    ChannelRange range;
    bool passes;
  } cases[] = {
      {"5%", "5", "5.5", ZeroToTen, true},
      {"5%", "5", "5.51", ZeroToTen, false},
      {"5%", "5", "4.5", ZeroToTen, true},
      {"5%", "5", "4.49", ZeroToTen, false},
      {"0.2", "5", "4.8", ZeroToTen, true},
      {"0.2", "5", "5.2", ZeroToTen, true},
      {"0.2", "5", "4.79", ZeroToTen, false},
      {"5%", "20", "19", FourToTwenty, true},
      {"5%", "20", "21", FourToTwenty, true},
      {"5%", "20", "18.99", FourToTwenty, false},
      {"5%", "20", "21.01", FourToTwenty, false},
      {"0", "12", "12", FourToTwenty, true},
      {"", "5", "5", ZeroToTen, false},
      {"%", "5", "5", ZeroToTen, false},
      {"abc", "5", "5", ZeroToTen, false},
      {"5%", "", "5", ZeroToTen, false},
      {"5%", "5", "", ZeroToTen, false},
      {"5%", "5", "five", ZeroToTen, false},
      // Huge tolerances pass everything finite rather than overflowing.
      {"1e39", "5", "-3e38", ZeroToTen, true},
      {"3.4e38%", "20", "-1e37", FourToTwenty, true},
      {"3.4e38", "20", "3e38", FourToTwenty, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OutputTestPasses(c.tolerance, c.expected, c.measured, c.range, "."), c.passes)
        << c.tolerance << " " << c.expected << " " << c.measured;
  }
}

TEST(OutputTestPasses, TextsUseTheLocaleSeparator) {
  EXPECT_TRUE(OutputTestPasses("0,2", "2,5", "2,7", ZeroToFive, ","));
  EXPECT_FALSE(OutputTestPasses("0,2", "2,5", "2,71", ZeroToFive, ","));
  // With a comma as separator the tolerance 0.2 is not a number, and the test fails although the
  // measured value equals the expected one.
  EXPECT_FALSE(OutputTestPasses("0.2", "2,5", "2,5", ZeroToFive, ","));
}

}  // namespace
}  // namespace vyn
