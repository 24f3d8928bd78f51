/*
 * Checks the conversions between values a user sees and 16-bit words: pulse rates, times, serial
 * settings and signed longs, along with polling and window-size arithmetic. Half-to-even rounding
 * underlies several of the expected numbers. Pulse rates and times are tested in both directions,
 * since their encodings have limits that do not map back exactly.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "module/Encodings.h"
#include "module/WholeNumber.h"

namespace vyn {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(187.5), 188);
  EXPECT_EQ(RoundHalfEven(31.25), 31);
}

// Without div10 the word is the rate times 60, held to 0..60000, so 10 gives 600. With div10 it is
// 60000 plus the rounded rate, which is held to 1..1000. Thus 0.5 rounds to 0 but is raised to 1,
// because 60000 itself already means 1000 without div10. NaN takes the upper limit.
TEST(MaxPulseRate, EncodesWithAndWithoutDiv10) {
  const struct {
    double rate;
    bool div10;
    uint16_t word;
  } cases[] = {
      {1000, false, 60000}, {1000.5, false, 60000}, {10, false, 600},
      {-5, false, 0},       {0.5, true, 60001},     {2.5, true, 60002},
      {1000, true, 61000},  {5000, true, 61000},    {std::nan(""), false, 60000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MaxPulseRateWord(c.rate, c.div10), c.word) << c.rate << " div10 " << c.div10;
  }
}

// Words below 60000 are divided by 60, 60000 itself is 1000 without div10, and larger words carry
// the rate as the excess over 60000.
TEST(MaxPulseRate, DecodesTheThreeForms) {
  EXPECT_EQ(DecodeMaxPulseRate(60500).rateHz, 500);
  EXPECT_TRUE(DecodeMaxPulseRate(60500).div10);
  EXPECT_EQ(DecodeMaxPulseRate(60000).rateHz, 1000);
  EXPECT_FALSE(DecodeMaxPulseRate(60000).div10);
  EXPECT_NEAR(DecodeMaxPulseRate(100).rateHz, 1.6667, 1e-4);
  EXPECT_FALSE(DecodeMaxPulseRate(100).div10);
}

// Unreadable text falls to the top of the chosen form, 60000 or 61000, and not to zero. That
// includes a wrong separator: "2.5" with "," gives 61000. A readable "1.67" is 100.2 after scaling
// and is stored as 100.
TEST(MaxPulseRate, EncodesTheTypedText) {
  const struct {
    const char* text;
    const char* separator;
    bool div10;
    uint16_t word;
  } cases[] = {
      {"1000", ".", false, 60000}, {"1000.5", ".", false, 60000}, {"0.5", ".", true, 60001},
      {"2.5", ".", true, 60002},   {"3.5", ".", true, 60004},     {"abc", ".", false, 60000},
      {"", ".", false, 60000},     {"abc", ".", true, 61000},     {"", ".", true, 61000},
      {"-5", ".", false, 0},       {"10", ".", false, 600},       {"1.67", ".", false, 100},
      {"2,5", ",", true, 60002},   {"2.5", ",", true, 61000},     {"1e999", ".", false, 60000},
      {" 12 ", ".", false, 720},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MaxPulseRateWordOfText(c.text, c.separator, c.div10), c.word)
        << '"' << c.text << "\" div10 " << c.div10;
  }
}

// Words below 60000 show two decimals, the others a whole number. Decoding does not apply the
// encoder's limit of 1000: 65535 shows as 5535, which would encode back as 61000.
TEST(MaxPulseRate, ShowsTheStoredWord) {
  const struct {
    uint16_t word;
    const char* separator;
    const char* text;
    bool div10;
  } cases[] = {
      {100, ".", "1.67", false},     {600, ".", "10.00", false},  {0, ".", "0.00", false},
      {59999, ".", "999.98", false}, {60000, ".", "1000", false}, {60001, ".", "1", true},
      {60500, ".", "500", true},     {65535, ".", "5535", true},  {100, ",", "1,67", false},
  };
  for (const auto& c : cases) {
    const MaxPulseRateEntry entry = MaxPulseRateEntryOf(c.word, c.separator);
    EXPECT_EQ(entry.text, c.text) << c.word;
    EXPECT_EQ(entry.div10, c.div10) << c.word;
  }
}

// The high word carries the sign, so 0x8000 with 0x0000 is INT32_MIN.
TEST(LongFromWords, HighWordFirstAndSigned) {
  const struct {
    uint16_t high, low;
    int32_t value;
  } cases[] = {
      {0x0000, 0x0005, 5},          {0x0001, 0x0000, 65536},     {0x0000, 0x0000, 0},
      {0xFFFF, 0xFFFF, -1},         {0x8000, 0x0000, INT32_MIN}, {0x7FFF, 0xFFFF, INT32_MAX},
      {0x1234, 0xABCD, 0x1234ABCD},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LongFromWords(c.high, c.low), c.value) << std::hex << c.high << ' ' << c.low;
  }
}

TEST(TimeUnits, SecondsAndUnitsOf32ms) {
  const struct {
    int seconds;
    // One second is 31.25 units. Two seconds make 62.5, rounded to the even 62, and six make
    // 187.5, rounded to 188. 2400 seconds would need 75000 units and stops at 65535.
    uint16_t units;
  } toUnits[] = {{0, 0}, {1, 31}, {2, 62}, {6, 188}, {MaxPickerSeconds, 65531}, {2400, 65535}};
  for (const auto& c : toUnits) EXPECT_EQ(TimeUnitsFromSeconds(c.seconds), c.units) << c.seconds;

  const struct {
    uint16_t units;
    // 65535 * 0.032 is 2097.12 seconds, which gives the whole-second maximum of 2097.
    int seconds;
  } toSeconds[] = {{0, 0}, {31, 1}, {62, 2}, {65535, MaxPickerSeconds}};
  for (const auto& c : toSeconds) EXPECT_EQ(SecondsFromTimeUnits(c.units), c.seconds) << c.units;
}

// PickerSeconds only rounds, so 40 minutes still gives 2400; limiting is the job of
// ClampPickerMilliseconds. The clamp lets one millisecond past the maximum stand and cuts back
// from two onwards.
TEST(TimeUnits, PickerTimesAndTheirClamp) {
  const struct {
    int ms;
    int seconds;
    int clamped;
  } cases[] = {
      {0, 0, 0},
      {1499, 1, 1499},
      {1500, 2, 1500},  // half a second: to the even neighbour
      {2501, 3, 2501},
      {2500, 2, 2500},
      {MaxPickerSeconds * 1000, MaxPickerSeconds, MaxPickerSeconds * 1000},
      {MaxPickerSeconds * 1000 + 1, MaxPickerSeconds, MaxPickerSeconds * 1000 + 1},
      {MaxPickerSeconds * 1000 + 2, MaxPickerSeconds, MaxPickerSeconds * 1000},
      {35 * 60 * 1000, 2100, MaxPickerSeconds * 1000},
      {40 * 60 * 1000, 2400, MaxPickerSeconds * 1000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PickerSeconds(c.ms), c.seconds) << c.ms;
    EXPECT_EQ(ClampPickerMilliseconds(c.ms), c.clamped) << c.ms;
  }
}

// Both hex digits of the high byte repeat the parity code and both of the low byte repeat the stop
// bits: parity 2 with 1 stop bit is 0x2211.
TEST(ParityStopWord, PPSS) {
  EXPECT_EQ(ParityStopWord(0, 1), 0x0011);
  EXPECT_EQ(ParityStopWord(0, 2), 0x0022);
  EXPECT_EQ(ParityStopWord(1, 1), 0x1111);
  EXPECT_EQ(ParityStopWord(1, 2), 0x1122);
  EXPECT_EQ(ParityStopWord(2, 1), 0x2211);
  EXPECT_EQ(ParityStopWord(2, 2), 0x2222);
}

TEST(BaudRateWord, TheItemTextWithoutItsLastTwoDigits) {
  const struct {
    const char* text;
    uint16_t word;
  } cases[] = {{"1200", 12}, {"9600", 96}, {"14400", 144}, {"76800", 768}, {"115200", 1152}};
  for (const auto& c : cases) EXPECT_EQ(BaudRateWord(c.text), c.word) << c.text;
  // Removing the last two characters of "96" leaves an empty text, which must raise the conversion
  // error and not yield 0.
  EXPECT_THROW(BaudRateWord("96"), EConvertError) << "nothing left to read";
  EXPECT_THROW(BaudRateWord("fast00"), EConvertError);
}

// The slow rows match 3,000,000 / baud: 2500 ms at 1200 and 1250 ms at 2400. At 4800 that would be
// 625, below the 1000 ms minimum. A baud of 0 must give the minimum too, without a division by
// zero.
TEST(PollInterval, StretchedOnlyAtTheSlowRates) {
  const struct {
    int baud;
    int ms;
  } cases[] = {{1200, 2500}, {2400, 1250}, {4800, 1000}, {9600, 1000}, {115200, 1000}, {0, 1000}};
  for (const auto& c : cases) EXPECT_EQ(PollIntervalMs(c.baud), c.ms) << c.baud;
}

TEST(ScaledWindowSize, RoundsUpTheScaledSize) {
  EXPECT_EQ(ScaledWindowSize(400, 1.0), 400);
  EXPECT_EQ(ScaledWindowSize(400, 1.25), 510);
  EXPECT_EQ(ScaledWindowSize(553, 1.25), 706);
  EXPECT_EQ(ScaledWindowSize(100, 1.5), 153);
}

}  // namespace
}  // namespace vyn
