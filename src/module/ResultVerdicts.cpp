/*
 * Condenses test results into pass flags and report texts. For analog tests, each filled column is
 * added to the verdict of its kind, and afterwards every kind is turned into one set of fields, in
 * the order of the kind table. A kind without any column is reported as not tested rather than
 * passed.
 */
#include "module/ResultVerdicts.h"

#include "module/Encodings.h"

namespace vyn {

const std::array<AnalogTestKind, 4> AINTestKinds = {{
    {"V-SE", "Single-ended Voltage input not tested. "},
    {"V-D", "Differential Voltage input not tested. "},
    {"I-SE", "Single-ended current input not tested. "},
    {"I-D", "Differential current input not tested. "},
}};

const std::array<AnalogTestKind, 2> AOTTestKinds = {{
    {"V", "Voltage output not tested. "},
    {"I", "Current source not tested. "},
}};

PassFailVerdict PassFailRowVerdict(const std::vector<bool>& ticks) {
  PassFailVerdict verdict;
  std::string comment = "Failed: ";
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    if (ticks[i]) continue;
    verdict.passed = false;
    // Channels are counted from 1 in the report: a row with only its second and third ticks
    // missing gives "Failed: 2 3 ", with a trailing space.
    comment += std::to_string(i + 1) + ' ';
  }
  if (!verdict.passed) verdict.comment = comment;
  return verdict;
}

std::string UpdateTimeText(uint16_t units) {
  const int seconds = SecondsFromTimeUnits(units);
  const int hours = seconds / 3600;
  const int minutes = (seconds - 3600 * hours) / 60;
  const int rest = seconds - 3600 * hours - 60 * minutes;
  // The parts are not padded: 65 seconds reads "0:1:5".
  return std::to_string(hours) + ':' + std::to_string(minutes) + ':' + std::to_string(rest);
}

bool IsAnalogTestColumn(const AnalogTestColumn& column) {
  // A column counts as filled by its stimulus alone; an empty one or one of only spaces is skipped
  // even if it has a verdict.
  return column.stimulus.find_first_not_of(' ') != std::string::npos;
}

void AccumulateTestVerdict(AnalogKindVerdict& kind, const AnalogTestColumn& column) {
  kind.tested = true;
  // Anything but the exact text "PASS" is a failure, an empty verdict included. A later pass does
  // not undo it, because passed is never set back to true here.
  if (column.verdict == "PASS") return;
  kind.passed = false;
  kind.failureText += ' ' + column.stimulus;
}

std::vector<AnalogKindFields> AnalogKindVerdicts(std::span<const AnalogTestKind> kinds,
                                                 std::span<const AnalogTestColumn> columns) {
  std::vector<AnalogKindVerdict> verdicts(kinds.size());
  for (const AnalogTestColumn& column : columns) {
    if (!IsAnalogTestColumn(column)) continue;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
      // A column whose kind is not in the table matches nothing and has no effect on the result.
      if (column.kind == kinds[k].code) {
        AccumulateTestVerdict(verdicts[k], column);
        break;
      }
    }
  }
  std::vector<AnalogKindFields> fields;
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    const AnalogKindVerdict& v = verdicts[k];
    // The untested case must be decided first, so that the passed flag is consulted only for kinds
    // with at least one column.
    if (!v.tested) {
      fields.push_back({false, false, std::string(kinds[k].notTestedText)});
    } else if (v.passed) {
      fields.push_back({true, true, {}});
    } else {
      fields.push_back({false, true, v.failureText});
    }
  }
  return fields;
}

}  // namespace vyn
