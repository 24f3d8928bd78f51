/*
 * Checks the conversion between texts and whole numbers in both directions, in decimal and
 * hexadecimal. Parameterised suites feed tables of accepted texts, rejected texts and shown values
 * through one test body each. The row tests then cover two ways of reading several entries: the
 * unchecked one keeps the low bits of what it reads, and the checked one replaces out-of-range
 * entries by 0 and reports them.
 */
#include <gtest/gtest.h>

#include <climits>

#include "module/WholeNumber.h"

namespace vyn {
namespace {

struct GoodText {
  const char* text;
  int32_t value;
};

void PrintTo(const GoodText& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class WholeNumberAccepted : public testing::TestWithParam<GoodText> {};

TEST_P(WholeNumberAccepted, GivesItsValue) {
  // Starts at a number that no case expects, so a parser that succeeds without writing the result
  // is noticed.
  int32_t value = 12345;
  ASSERT_TRUE(TryParseWholeNumber(GetParam().text, value)) << GetParam().text;
  EXPECT_EQ(value, GetParam().value);
  EXPECT_EQ(ParseWholeNumber(GetParam().text), GetParam().value);
}

// Hexadecimal digits are taken as a 32-bit pattern, so $FFFFFFFF is -1 and $80000000 is INT32_MIN.
// Negating that last value wraps back to itself, which is why -$80000000 gives INT32_MIN too.
// Leading zeros do not count against the eight digits: $00000000FF is still 255.
INSTANTIATE_TEST_SUITE_P(
    Texts, WholeNumberAccepted,
    testing::Values(GoodText{"255", 255}, GoodText{"-32768", -32768}, GoodText{"+7", 7},
                    GoodText{"$FF", 255}, GoodText{"$ff", 255}, GoodText{"x1F", 31},
                    GoodText{"X1f", 31}, GoodText{"0x1f", 31}, GoodText{"0X1f", 31},
                    GoodText{"$00000000FF", 255}, GoodText{"   -12", -12}, GoodText{"  $ff", 255},
                    GoodText{"0", 0}, GoodText{"007", 7}, GoodText{"-2147483648", INT32_MIN},
                    GoodText{"$80000000", INT32_MIN}, GoodText{"2147483647", INT32_MAX},
                    GoodText{"$FFFFFFFF", -1}, GoodText{"-$1", -1},
                    GoodText{"-$80000000", INT32_MIN}, GoodText{"-0x10", -16}));

class WholeNumberRejected : public testing::TestWithParam<const char*> {};

TEST_P(WholeNumberRejected, IsNoWholeNumber) {
  int32_t value = 0;
  EXPECT_FALSE(TryParseWholeNumber(GetParam(), value)) << '"' << GetParam() << '"';
}

// Blanks are skipped in front only, and a tab is not one of them. The sign must touch what follows
// and stand before the hexadecimal prefix, so "- 5" and "$-1" fail. Decimal texts stop at the
// signed limits: 2147483648 is refused although $80000000 is accepted.
INSTANTIATE_TEST_SUITE_P(Texts, WholeNumberRejected,
                         testing::Values("", "   ", "$", "-", "+", "12 ", "- 5", "+-5", "1.5",
                                         "$123456789", "2147483648", "-2147483649", "0x", "$G",
                                         "1e3", "\t5", "5x", "$-1", "99999999999999999999"));

TEST(ParseWholeNumber, RaisesTheConversionErrorWithTheText) {
  try {
    ParseWholeNumber("12 ");
    // Reached only when nothing was thrown; without it a parser that accepts the text would pass
    // the test.
    FAIL() << "no error raised";
  } catch (const EConvertError& error) {
    EXPECT_STREQ(error.what(), "'12 ' is not a valid integer value");
  }
}

struct ShownValue {
  // The display functions take different integer types, so the small wrappers below give them one
  // signature that fits this pointer.
  std::string (*show)(int32_t, bool);
  int32_t value;
  const char* decimal;
  const char* hex;
};

std::string ShowInteger(int32_t v, bool hex) { return IntegerText(v, hex); }
// The cast picks the width under test; the table's values lie within 16 unsigned bits, so nothing
// is cut off.
std::string ShowWord(int32_t v, bool hex) { return WordText(static_cast<uint16_t>(v), hex); }
std::string ShowSmallInt(int32_t v, bool hex) { return SmallIntText(static_cast<int16_t>(v), hex); }
std::string ShowLong(int32_t v, bool hex) { return LongText(v, hex); }

void PrintTo(const ShownValue& c, std::ostream* os) { *os << c.value << " as " << c.hex; }

class ValueShown : public testing::TestWithParam<ShownValue> {};

TEST_P(ValueShown, InBothBasesAndReadsBack) {
  const ShownValue& c = GetParam();
  EXPECT_EQ(c.show(c.value, false), c.decimal);
  EXPECT_EQ(c.show(c.value, true), c.hex);
  // What is shown is always a whole-number text that reads back to the value.
  EXPECT_EQ(ParseWholeNumber(c.hex), ParseWholeNumber(c.decimal));
}

// Words and plain integers are padded to at least four hexadecimal digits, and longs to eight. A
// negative small integer is widened to 32 bits first: -32768 shows as $FFFF8000, because $8000
// would read back as 32768.
INSTANTIATE_TEST_SUITE_P(Values, ValueShown,
                         testing::Values(ShownValue{ShowWord, 1000, "1000", "$03E8"},
                                         ShownValue{ShowWord, 65535, "65535", "$FFFF"},
                                         ShownValue{ShowWord, 0, "0", "$0000"},
                                         ShownValue{ShowLong, 1000, "1000", "$000003E8"},
                                         ShownValue{ShowLong, -1, "-1", "$FFFFFFFF"},
                                         ShownValue{ShowInteger, -1, "-1", "$FFFFFFFF"},
                                         ShownValue{ShowInteger, 65536, "65536", "$10000"},
                                         ShownValue{ShowInteger, 255, "255", "$00FF"},
                                         ShownValue{ShowSmallInt, -2, "-2", "$FFFFFFFE"},
                                         ShownValue{ShowSmallInt, 32767, "32767", "$7FFF"},
                                         ShownValue{ShowSmallInt, -32768, "-32768", "$FFFF8000"}));

TEST(ParseRows, UncheckedRowsTurnBadEntriesIntoZero) {
  const std::vector<std::string> texts = {"65536", "-1", "abc", "$10", "99"};
  // The filler 7 tells an entry that was set to 0 from one that was never written.
  uint16_t words[4] = {7, 7, 7, 7};
  ParseWordValues(texts, words, 4);
  // 65536 is 0x10000, whose low 16 bits are 0; by the same cut -1 becomes 0xFFFF.
  EXPECT_EQ(words[0], 0);
  EXPECT_EQ(words[1], 0xFFFF);
  EXPECT_EQ(words[2], 0);
  EXPECT_EQ(words[3], 16);

  int32_t integers[5] = {7, 7, 7, 7, 7};
  ParseIntegerValues(texts, integers, 3);
  EXPECT_EQ(integers[0], 65536);
  EXPECT_EQ(integers[1], -1);
  EXPECT_EQ(integers[2], 0);
  EXPECT_EQ(integers[3], 7) << "beyond the count nothing is written";
}

// The values are what the destination must hold afterwards, with 0 standing in the place of each
// refused entry.
struct CheckedRow {
  bool isSigned;
  std::vector<std::string> texts;
  bool result;
  std::vector<int32_t> values;
};

void PrintTo(const CheckedRow& c, std::ostream* os) {
  *os << (c.isSigned ? "signed" : "unsigned");
  for (const auto& t : c.texts) *os << " '" << t << "'";
}

class CheckedRowParsed : public testing::TestWithParam<CheckedRow> {};

TEST_P(CheckedRowParsed, ReadsEveryEntryAndReportsBadOnes) {
  const CheckedRow& c = GetParam();
  // Filled with 99 so that a refused entry must really be overwritten with 0, and so that stopping
  // at the first bad entry would show.
  std::vector<int32_t> dest(c.texts.size(), 99);
  const bool result = c.isSigned ? ParseSignedWords(c.texts, dest.data())
                                 : ParseUnsignedWords(c.texts, dest.data());
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(dest, c.values);
}

// The range is checked on the full 32-bit value. $FFFF0000 is -65536, and its low 16 bits alone
// would pass as a valid 0. Likewise $8000 is 32768 and too large for a signed word, while -$8000
// is -32768 and fits.
INSTANTIATE_TEST_SUITE_P(
    Rows, CheckedRowParsed,
    testing::Values(CheckedRow{false, {"10", "abc", "70000", "5"}, false, {10, 0, 0, 5}},
                    CheckedRow{false, {"0", "65535", "$FFFF"}, true, {0, 65535, 65535}},
                    CheckedRow{false, {"-1"}, false, {0}},
                    CheckedRow{true, {"$FFFF0000"}, false, {0}},
                    CheckedRow{true, {"-$8000", "32767"}, true, {-32768, 32767}},
                    CheckedRow{true, {"$8000"}, false, {0}}));

// The answer depends on the first character that is not a space: a code below 32 still counts as
// blank. Where char is signed, bytes from 128 up are negative, so comparing them with 32 without a
// conversion would wrongly make accented text blank.
TEST(IsBlankText, BlanksControlCharactersAndTheRest) {
  const struct {
    std::string text;
    bool blank;
  } cases[] = {
      {"", true},
      {"   ", true},
      {" a", false},
      {std::string(200, ' '), true},
      {std::string(200, ' ') + "a", false},
      {" \t", true},  // first non-blank below 32
      {"\x7F", false},
      {"\xC3\xA9", false},  // codes of 128 and above are not blank
  };
  for (const auto& c : cases) EXPECT_EQ(IsBlankText(c.text), c.blank) << '"' << c.text << '"';
}

}  // namespace
}  // namespace vyn
