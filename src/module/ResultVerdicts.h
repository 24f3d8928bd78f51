#pragma once
// What a results sheet's Save makes of its entries: the verdict and comment of a row of
// PASS/FAIL boxes, the update time of a pulse output as h:m:s, and the verdict, tested
// flag and comment of each kind of analog test from the columns of a results grid.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vyn {

// The verdict of one row of PASS/FAIL boxes (channel 1 first): passed when every box is
// ticked; else the comment is "Failed: " and each unticked channel's number with a blank
// after it ("Failed: 3 7 "). A passing row's comment is empty, so that a row never keeps
// the failure text of an earlier save beside a pass.
struct PassFailVerdict {
  bool passed = true;
  std::string comment;
};
PassFailVerdict PassFailRowVerdict(const std::vector<bool>& ticks);

// An update time in units of 32 ms as hours, minutes and seconds, each in decimal
// without leading zeros: 16 units (512 ms) round to "0:0:1", 65535 give "0:34:57".
std::string UpdateTimeText(uint16_t units);

// One kind of analog test: the code that row 0 of its grid columns holds (matched
// exactly, letter case included) and the comment of a kind that was not tested.
struct AnalogTestKind {
  std::string_view code;
  std::string_view notTestedText;
};
extern const std::array<AnalogTestKind, 4> AINTestKinds;  // "V-SE", "V-D", "I-SE", "I-D"
extern const std::array<AnalogTestKind, 2> AOTTestKinds;  // "V", "I"

// The cells of a grid column that the verdicts read: row 0, row 1 and row 10.
struct AnalogTestColumn {
  std::string kind;
  std::string stimulus;
  std::string verdict;
};

// Where one kind stands while the columns are folded in, and then its three fields.
struct AnalogKindVerdict {
  bool passed = true;
  bool tested = false;
  std::string failureText = "Failed: ";
};
struct AnalogKindFields {
  bool tests = false;   // tested, and every test of the kind passed
  bool tested = false;  // at least one column of the kind
  std::string comment;  // failed stimuli, the not-tested text, or empty for a pass
  bool operator==(const AnalogKindFields&) const = default;
};

// A column whose stimulus is empty or blank only is no test.
bool IsAnalogTestColumn(const AnalogTestColumn& column);
// Folds one column of the kind in: it is tested; a verdict other than exactly "PASS"
// fails it and adds a blank and the column's stimulus to its failure text.
void AccumulateTestVerdict(AnalogKindVerdict& kind, const AnalogTestColumn& column);
// The fields of every kind (table order) from the columns in the order they are shown.
std::vector<AnalogKindFields> AnalogKindVerdicts(std::span<const AnalogTestKind> kinds,
                                                 std::span<const AnalogTestColumn> columns);

}  // namespace vyn
