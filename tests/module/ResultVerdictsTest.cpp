/*
 * Checks the pass/fail summaries made from channel ticks and from analog test columns, plus the
 * text for an update time. Ticks give one verdict with a list of failed channels. Analog columns
 * are grouped by test kind, and each kind gets its own flags and comment, in the order of the kind
 * table.
 */
#include <gtest/gtest.h>

#include "module/ResultVerdicts.h"

namespace vyn {
namespace {

// Builds a row of ticked boxes and clears the listed ones. Channels are numbered from 1, so each
// must lie in 1..count or the index leaves the vector.
std::vector<bool> TicksWithout(std::size_t count, std::vector<int> unticked) {
  std::vector<bool> ticks(count, true);
  for (int channel : unticked) ticks[channel - 1] = false;
  return ticks;
}

// Each failed channel is followed by a blank, including the last, so the trailing blank in
// "Failed: 3 7 " is part of the expected text. The row length is whatever is passed in.
TEST(PassFailRowVerdict, UntickedChannelsInOrderAndEmptyForAPass) {
  const struct {
    std::size_t boxes;
    std::vector<int> unticked;
    bool passed;
    const char* comment;
  } cases[] = {
      {16, {}, true, ""},
      {8, {}, true, ""},
      {16, {1}, false, "Failed: 1 "},
      {16, {16}, false, "Failed: 16 "},
      {8, {3, 7}, false, "Failed: 3 7 "},
      {4, {1, 2, 3, 4}, false, "Failed: 1 2 3 4 "},
  };
  for (const auto& c : cases) {
    const PassFailVerdict verdict = PassFailRowVerdict(TicksWithout(c.boxes, c.unticked));
    EXPECT_EQ(verdict.passed, c.passed) << c.comment;
    EXPECT_EQ(verdict.comment, c.comment);
  }
}

// One unit is 32 ms, and the total is rounded to whole seconds before it is split. 15 units are
// 0.48 s and show 0, 16 are 0.512 s and show 1. 65535 units are 2097.12 s, which is 34 minutes and
// 57 seconds.
TEST(UpdateTimeText, HoursMinutesSecondsWithoutLeadingZeros) {
  const struct {
    uint16_t units;
    const char* text;
  } cases[] = {
      {0, "0:0:0"},       {15, "0:0:0"}, {16, "0:0:1"},   {1875, "0:1:0"},
      {65535, "0:34:57"}, {31, "0:0:1"}, {1906, "0:1:1"},
  };
  for (const auto& c : cases) EXPECT_EQ(UpdateTimeText(c.units), c.text) << c.units;
}

using Columns = std::vector<AnalogTestColumn>;
using Fields = std::vector<AnalogKindFields>;

// The expected fields for a kind without any counted column: neither passed nor tested, with the
// table's own text as the comment.
const AnalogKindFields NotTested(const AnalogTestKind& kind) {
  return {false, false, std::string(kind.notTestedText)};
}

// Columns hold kind, stimulus and verdict. A column counts only if its kind matches exactly and
// its stimulus is not blank. Once it counts, anything but an exact "PASS" is a failure, so "Pass"
// and "PASS " both fail. A single failure fails the kind, and the comment lists the failed stimuli
// in column order: "20 4" for I-D, regardless of the V-D column between them.
TEST(AnalogKindVerdicts, InputKindsFromTheColumns) {
  const AnalogKindFields passed{true, true, ""};
  const AnalogKindFields seV = NotTested(AINTestKinds[0]);
  const AnalogKindFields dV = NotTested(AINTestKinds[1]);
  const AnalogKindFields seI = NotTested(AINTestKinds[2]);
  const AnalogKindFields dI = NotTested(AINTestKinds[3]);
  const struct {
    const char* name;
    Columns columns;
    Fields fields;
  } cases[] = {
      {"an empty grid", Columns(12), {seV, dV, seI, dI}},
      {"one passing V-SE", {{"V-SE", "5", "PASS"}}, {passed, dV, seI, dI}},
      {"a pass and a fail",
       {{"V-SE", "2.5", "PASS"}, {"V-SE", "7.5", "FAIL"}},
       {{false, true, "Failed:  7.5"}, dV, seI, dI}},
      {"two fails in column order",
       {{"I-D", "20", "FAIL"}, {"V-D", "1", "PASS"}, {"I-D", "4", "FAIL"}},
       {seV, passed, seI, {false, true, "Failed:  20 4"}}},
      {"a verdict in the wrong case fails",
       {{"I-SE", "12", "Pass"}},
       {seV, dV, {false, true, "Failed:  12"}, dI}},
      {"a verdict with a trailing blank fails",
       {{"I-SE", "12", "PASS "}},
       {seV, dV, {false, true, "Failed:  12"}, dI}},
      {"a kind in the wrong case counts for none", {{"v-se", "5", "FAIL"}}, {seV, dV, seI, dI}},
      {"a kind with a blank counts for none", {{"V-SE ", "5", "FAIL"}}, {seV, dV, seI, dI}},
      {"an empty stimulus is no test", {{"V-SE", "", "FAIL"}}, {seV, dV, seI, dI}},
      {"a blank stimulus is no test", {{"V-SE", " ", "PASS"}}, {seV, dV, seI, dI}},
  };
  // The case name is printed on a mismatch, as the columns alone would not show which rule broke.
  for (const auto& c : cases)
    EXPECT_EQ(AnalogKindVerdicts(AINTestKinds, c.columns), c.fields) << c.name;
}

TEST(AnalogKindVerdicts, OutputKindsAndTheirTexts) {
  EXPECT_EQ(AnalogKindVerdicts(AOTTestKinds, Columns(12)),
            (Fields{{false, false, "Voltage output not tested. "},
                    {false, false, "Current source not tested. "}}));
  // "V-SE" is an input kind and counts for nothing among the outputs, so voltage stays untested
  // despite its PASS. The stimulus is copied into the comment as text, which keeps "$8000" in hex.
  EXPECT_EQ(
      AnalogKindVerdicts(AOTTestKinds, {{{"I", "$8000", "FAIL"}, {"V-SE", "1", "PASS"}}}),
      (Fields{{false, false, "Voltage output not tested. "}, {false, true, "Failed:  $8000"}}));
}

}  // namespace
}  // namespace vyn
