/*
 * Checks the calibration rules as plain functions on text and numbers, with no module or link
 * involved. The tables follow an entry through its life: defaults picked from the hardware text,
 * conversion to full scale, the check that turns typed text into register words, and redisplay in
 * the other number base. The same limits run through all of them: a span is 0 to 65535, an offset
 * -32768 to 32767.
 */
#include <gtest/gtest.h>

#include "module/CalibrationEntries.h"

namespace vyn {
namespace {

// Only the two full "Current, ..." texts select the 232 input span, and only the bare "Current"
// selects the 80/2304 output pair. Everything else, including other case, a trailing space or no
// text, falls back to 2304/32 and 160/2048.
TEST(DefaultCalibration, ChosenByTheExactHardwareText) {
  const struct {
    const char* label;
    SpanOffset input;
    SpanOffset output;
  } cases[] = {
      {"Current, single-ended", {232, 32}, {160, 2048}},
      {"Current, differential", {232, 32}, {160, 2048}},
      {"Voltage, single-ended", {2304, 32}, {160, 2048}},
      {"Current", {2304, 32}, {80, 2304}},
      {"Voltage", {2304, 32}, {160, 2048}},
      {"", {2304, 32}, {160, 2048}},
      {"current", {2304, 32}, {160, 2048}},
      {"Current ", {2304, 32}, {160, 2048}},
      {"Hardware configuration not set.", {2304, 32}, {160, 2048}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DefaultAINCalibration(c.label), c.input) << '"' << c.label << '"';
    EXPECT_EQ(DefaultAOTCalibration(c.label), c.output) << '"' << c.label << '"';
  }
}

// The span is halved with ties going to the even number: 2305 gives 1152 and 2307 gives 1154. The
// offset then grows by 12 times the new span, not 6 times the old one: for 2305 it is 32 + 12 *
// 1152 = 13856, where the old span would give 13862.
TEST(FullScaleCalibration, HalvesTheSpanAndMovesTheOffset) {
  const struct {
    SpanOffset before;
    SpanOffset after;
  } cases[] = {
      {{2304, 32}, {1152, 13856}},    {{232, 32}, {116, 1424}},
      {{2305, 32}, {1152, 13856}},    {{2307, 0}, {1154, 13848}},
      {{65535, 32}, {32768, 393248}}, {{1152, 13856}, {576, 20768}},
      {{1, -32768}, {0, -32768}},     {{3, 0}, {2, 24}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FullScaleCalibration(c.before), c.after) << c.before.span << "/" << c.before.offset;
  }
}

// A channel with an entry that "Save to module" refuses has no result, whichever of
// its two entries is bad.
TEST(FullScaleCalibration, RowsLeaveOutEveryChannelWithABadEntry) {
  // Channels 4 to 8 have a bad span and 9 to 12 a bad offset. Each keeps its place in the result
  // as an empty entry, so indexes still match channels. The third shows that only the input is
  // held to the offset range: -32768 + 12 * 32768 = 360448 is returned although it could not be
  // saved.
  const std::vector<std::optional<SpanOffset>> converted = FullScaleCalibrationRows(
      {"2304", "$00E8", "65535", "70000", "abc", "-1", "", "$", "2304", "2304", "2304", "2304"},
      {"32", "$0020", "-32768", "32", "32", "32", "32", "32", "-40000", "32768", "", "x"});
  EXPECT_EQ(converted,
            (std::vector<std::optional<SpanOffset>>{
                SpanOffset{1152, 13856}, SpanOffset{116, 1424}, SpanOffset{32768, 360448},
                std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                std::nullopt, std::nullopt, std::nullopt}));
}

TEST(FullScaleConversionAvailable, OnlyWhenEveryInputIsScaledFourToTwenty) {
  std::vector<std::string> labels;
  for (int n = 1; n <= 8; ++n) labels.push_back("AIN" + std::to_string(n) + ": 4 to 20mA");
  EXPECT_TRUE(FullScaleConversionAvailable(labels));

  const struct {
    int channel;
    const char* text;
  } spoilers[] = {
      {3, "AIN3: 0 to 20mA"},
      {8, ""},
      {1, "AIN"},
      {5, "AIN5: 4 to 20mA, sink"},
      {2, "AOT2: 4 to 20mA"},
      {4, "AIN4: Scale not set"},
  };
  // Each spoiler changes one label in a fresh copy of the good list, so a single wrong channel is
  // enough to refuse. The texts cover another scale, a blank, a cut-off label, an added suffix and
  // the wrong prefix.
  for (const auto& s : spoilers) {
    std::vector<std::string> spoilt = labels;
    spoilt[s.channel - 1] = s.text;
    EXPECT_FALSE(FullScaleConversionAvailable(spoilt)) << s.text;
  }
  EXPECT_FALSE(FullScaleConversionAvailable(std::vector<std::string>(8, "")));
}

TEST(CheckCalibrationEntries, GoodRowsGiveTheWordsToWrite) {
  const CalibrationWords words = CheckCalibrationEntries({"0", "65535", "$FFFF", "1000"},
                                                         {"-32768", "-1", "32767", "$FFFF8000"});
  EXPECT_EQ(words.check, CalibrationEntryCheck::Good);
  EXPECT_EQ(words.spans, (std::vector<uint16_t>{0, 0xFFFF, 0xFFFF, 1000}));
  // Offsets become two's complement words, so -32768 is 0x8000 and -1 is 0xFFFF. In hex a negative
  // offset is typed with all 32 bits, which makes $FFFF8000 the same value as -32768.
  EXPECT_EQ(words.offsets, (std::vector<uint16_t>{0x8000, 0xFFFF, 0x7FFF, 0x8000}));
  EXPECT_EQ(CalibrationEntryMessage(words.check), "");
}

// The first row has a bad entry in both lists and reports the span, which fixes the order of the
// checks. Most others lie outside a limit: 65536 is one too many for a span, $8000 is 32768 and
// one too many for an offset. -65435 would turn into a plausible 101 if merely cut to 16 bits.
// 32768/393248 is what the full-scale conversion makes of 65535/32.
TEST(CheckCalibrationEntries, SpansFirstThenOffsets) {
  const struct {
    std::vector<std::string> spans;
    std::vector<std::string> offsets;
    CalibrationEntryCheck check;
  } cases[] = {
      {{"1000", ""}, {"0", "abc"}, CalibrationEntryCheck::SpanInvalid},
      {{"65536", "0"}, {"0", "0"}, CalibrationEntryCheck::SpanInvalid},
      {{"-1", "0"}, {"0", "0"}, CalibrationEntryCheck::SpanInvalid},
      {{"131070", "0"}, {"0", "0"}, CalibrationEntryCheck::SpanInvalid},
      {{"65535", "0"}, {"-65435", "0"}, CalibrationEntryCheck::OffsetInvalid},
      {{"1", "2"}, {"0", "$8000"}, CalibrationEntryCheck::OffsetInvalid},
      {{"32768", "2"}, {"393248", "0"}, CalibrationEntryCheck::OffsetInvalid},
  };
  for (const auto& c : cases) {
    const CalibrationWords words = CheckCalibrationEntries(c.spans, c.offsets);
    EXPECT_EQ(words.check, c.check) << c.spans[0] << "/" << c.offsets[0];
    // A refusal returns no words at all, even for a list that was good, so a caller has nothing
    // partial to write.
    EXPECT_TRUE(words.spans.empty());
    EXPECT_TRUE(words.offsets.empty());
  }
  EXPECT_EQ(CalibrationEntryMessage(CalibrationEntryCheck::SpanInvalid),
            "Span data invalid. Nothing written to 708K");
  EXPECT_EQ(CalibrationEntryMessage(CalibrationEntryCheck::OffsetInvalid),
            "Offset data invalid. Nothing written to 708K");
}

// An entry is rewritten only when its value fits its kind; otherwise the typed text comes back
// untouched. Hex takes four digits for 1000 ($03E8) but eight for a negative value, so -1 becomes
// $FFFFFFFF and reads back as -1. A leading space is accepted and dropped, while a trailing one
// makes the entry unreadable and it stays.
TEST(ReshownCalibrationEntry, OnlyEntriesThatFitChangeBase) {
  using K = CalibrationEntry;
  const struct {
    const char* text;
    CalibrationEntry kind;
    bool hex;
    const char* shown;
  } cases[] = {
      {"1000", K::Span, true, "$03E8"},
      {"$FFFF", K::Span, false, "65535"},
      {"70000", K::Span, true, "70000"},  // saving refuses it: stays as typed
      {"-1", K::Span, true, "-1"},
      {"-65435", K::Offset, true, "-65435"},
      {"-1", K::Offset, true, "$FFFFFFFF"},
      {"$FFFFFFFF", K::Offset, false, "-1"},
      {"$8000", K::Offset, false, "$8000"},  // 32768
      {" 12", K::Offset, false, "12"},
      {"$FFFF8000", K::RawValue, false, "-32768"},
      {"-32768", K::RawValue, true, "$FFFF8000"},
      {"32767", K::RawValue, true, "$7FFF"},
      {"$8000", K::RawValue, false, "$8000"},
      {"40000", K::RawValue, true, "40000"},
      {"abc", K::Span, true, "abc"},
      {"", K::RawValue, true, ""},
      {"12 ", K::Offset, true, "12 "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReshownCalibrationEntry(c.text, c.kind, c.hex), c.shown)
        << '"' << c.text << "\" hex " << c.hex;
  }
}

}  // namespace
}  // namespace vyn
