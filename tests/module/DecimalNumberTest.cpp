/*
 * Checks conversion between decimal text and floating-point values with a caller-supplied
 * separator. Parsing reports success separately from the value and has float and double forms,
 * while formatting produces a general form that can be parsed again. The tests cover accepted
 * syntax, rejected text, range limits and the round trip.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "module/DecimalNumber.h"

namespace vyn {
namespace {

TEST(DecimalNumber, ReadsTextsWithTheGivenSeparator) {
  const struct {
    const char* text;
    const char* separator;
    float value;
  } cases[] = {
      {"1.5", ".", 1.5f},
      {"1,5", ",", 1.5f},
      {"-2.25", ".", -2.25f},
      {"+7", ".", 7.0f},
      {"  3.3  ", ".", 3.3f},
      {".5", ".", 0.5f},
      {"5.", ".", 5.0f},
      {"1e3", ".", 1000.0f},
      {"2,5E-1", ",", 0.25f},
      {"127", ".", 127.0f},
      {"1e+2", ".", 100.0f},
      {"0,0001", ",", 0.0001f},
      {"1e30", ".", 1e30f},
      {"-0", ".", -0.0f},
      {"4.8", ".", 4.8f},
      {"1\xC2\xB7"
       "5",
       "\xC2\xB7", 1.5f},  // a separator of two bytes
  };
  for (const auto& c : cases) {
    // Starts from a value absent from the table, so a parser that returned true without storing a
    // result would be caught.
    float value = -99;
    ASSERT_TRUE(TryParseDecimalNumber(c.text, c.separator, value)) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

// Blanks may surround a number but not split it, and an exponent needs at least one digit after
// its optional sign. The separator must be the given one: "1,5" fails with ".", and there is no
// support for thousands separators, as "1,000.5" shows.
TEST(DecimalNumber, RejectsWhatIsNoNumber) {
  const struct {
    const char* text;
    const char* separator;
  } cases[] = {
      {"", "."},     {"   ", "."}, {"1.5", ","}, {"1,5", "."},     {".", "."},
      {"-", "."},    {"1e", "."},  {"1e+", "."}, {"e5", "."},      {"1..5", "."},
      {"1.5.", "."}, {"abc", "."}, {"1 5", "."}, {"- 5", "."},     {"inf", "."},
      {"nan", "."},  {"$10", "."}, {"5%", "."},  {"1,000.5", "."},
  };
  for (const auto& c : cases) {
    float value = 42;
    EXPECT_FALSE(TryParseDecimalNumber(c.text, c.separator, value)) << '"' << c.text << '"';
    // A rejected text must leave the caller's variable alone, so a previous or default value
    // survives.
    EXPECT_EQ(value, 42) << c.text;
  }
}

// Out-of-range numbers still count as parsed, so callers that need a finite value must test for it
// themselves. A zero mantissa wins over a huge exponent: "0.000e99999" is 0, not infinity.
TEST(DecimalNumber, BeyondTheFloatRangeGivesAnInfinityOrZeroOfItsSign) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    const char* text;
    float value;
  } cases[] = {
      {"1e39", inf},   {"-1e39", -inf},        {"1e99999999999", inf}, {"123456e40", inf},
      {"1e-60", 0.0f}, {"-0.0001e-50", -0.0f}, {"0.000e99999", 0.0f},
  };
  for (const auto& c : cases) {
    float value = 42;
    ASSERT_TRUE(TryParseDecimalNumber(c.text, ".", value)) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
    // -0.0 == 0.0 is true, so the comparison above cannot tell the zeros apart; the sign bit has
    // to be checked separately.
    EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << c.text;
  }
}

TEST(DecimalNumber, DoublePrecisionKeepsWhatAFloatLoses) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"16.675", 16.675}, {"0,1", 0.1}, {"1e39", 1e39}, {"1e999", HUGE_VAL}, {"-1e999", -HUGE_VAL}};
  for (const auto& c : cases) {
    double value = 42;
    // Picks the separator from the second character, which is enough for these rows: "0,1" gets a
    // comma and the others a point.
    ASSERT_TRUE(TryParseDecimalNumber(c.text, c.text[1] == ',' ? "," : ".", value)) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  double untouched = 42;
  EXPECT_FALSE(TryParseDecimalNumber("abc", ".", untouched));
  EXPECT_EQ(untouched, 42);
}

// Fifteen significant digits expose the error of a widened float: 0.1f shows as 0.100000001490116
// rather than 0.1. Trailing zeros are dropped, and small values such as 2^-15 switch to exponent
// form.
TEST(DecimalNumber, GeneralFormWithUpToFifteenDigits) {
  const struct {
    double value;
    const char* separator;
    const char* text;
  } cases[] = {
      {5, ".", "5"},
      {2.5, ",", "2,5"},
      {12, ".", "12"},
      {-0.25, ",", "-0,25"},
      {static_cast<double>(0.1f), ".", "0.100000001490116"},
      {1.0 / 3, ".", "0.333333333333333"},
      {30.0009765625, ".", "30.0009765625"},
      {3.0517578125e-05, ".", "3.0517578125e-05"},
  };
  for (const auto& c : cases) EXPECT_EQ(GeneralNumberText(c.value, c.separator), c.text);
}

TEST(DecimalNumber, ShownValuesReadBackToTheSameFloat) {
  for (float value : {0.1f, 4.8f, -10.0f, 19.0f, 3.0517578e-05f, 127.0f}) {
    float back = 0;
    // Nine significant digits are enough to identify a float, so fifteen survive the trip. Writing
    // and reading must use the same separator.
    ASSERT_TRUE(TryParseDecimalNumber(GeneralNumberText(value, ","), ",", back)) << value;
    EXPECT_EQ(back, value);
  }
}

}  // namespace
}  // namespace vyn
