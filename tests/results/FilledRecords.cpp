/*
 * Builds test records together with the database row that saving them should produce. A helper
 * sets a field and notes the expected column value in the same call, so the two cannot drift
 * apart. Shared functions fill the parts that the record types have in common, and one function
 * per type adds the rest. Each type is then described by its table, column count, column list and
 * two factories, one for an empty and one for a filled record, so tests can loop over the types.
 */
#include "FilledRecords.h"

namespace vyn::test {
namespace {

using std::to_string;

// Sets a field and notes what its column must hold.
class Filler {
 public:
  // Keeps a reference only, so the row must outlive the filler.
  explicit Filler(ExpectedRow& row) : row_(row) {}

  void Text(std::string& field, const std::string& column, std::string value) {
    field = value;
    row_[column] = QString::fromStdString(value);
  }
  void Bool(bool& field, const std::string& column, bool value) {
    field = value;
    row_[column] = value;
  }
  // The cast to int keeps the sign of the field's type: 0xFFFF is expected as -1 from an int16_t
  // but as 65535 from a uint16_t.
  template <class Word>
  void Number(Word& field, const std::string& column, Word value) {
    field = value;
    row_[column] = static_cast<int>(value);
  }
  // Notes an expectation without setting a field, for columns whose value the record supplies by
  // default or whose stored form differs from the field.
  void Untouched(const std::string& column, QVariant value) { row_[column] = value; }

 private:
  ExpectedRow& row_;
};

void FillHead(TConfigRecord& r, Filler& f) {
  f.Text(r.SERIAL_NO, "SERIAL_NO", "001200AB");
  r.DATE_FLD = 46012.75;  // 2025-12-21 18:00
  // The whole part of the date counts days from 1899-12-30 and .75 is 18 hours; the column is
  // expected to hold text with milliseconds.
  f.Untouched("DATE_FLD", QString("2025-12-21 18:00:00.000"));
  f.Untouched("TECHNICIAN", QString(""));
  f.Text(r.BOARD_REV, "BOARD_REV", "1.2A");
  f.Text(r.FWARE_REV, "FWARE_REV", "01.05");
  f.Bool(r.DIN_RESULT, "DIN_RESULT", false);
  // Quotes, a semicolon and non-ASCII letters must come back unchanged, which fails if the value
  // is pasted into the SQL or loses its encoding.
  f.Text(r.COMMENTS_DIN, "COMMENTS_DIN", "Failed: 3 7 — µ 'quoted'; \"x\"");
  f.Bool(r.DOT_RESULT, "DOT_RESULT", true);
  f.Text(r.COMMENTS_DOT, "COMMENTS_DOT", "dot");
  f.Bool(r.POT_RESULT, "POT_RESULT", false);
  f.Text(r.COMMENTS_POT, "COMMENTS_POT", "Failed: 8");
  f.Bool(r.POT_CNT_RESULT, "POT_CNT_RESULT", true);
  f.Text(r.COMMENTS_POT_CNT, "COMMENTS_POT_CNT", "cnt");
  for (std::size_t n = 1; n <= 8; ++n) {
    f.Text(r.PoutTime[n], "PoutTime" + to_string(n), "00:0" + to_string(n) + ":1" + to_string(n));
    // The two flags follow different patterns, true at 1, 3, 5, 7 and at 3, 6, so columns swapped
    // between them are noticed.
    f.Bool(r.PoutPASS[n], "PoutPASS" + to_string(n), n % 2 == 1);
    f.Bool(r.PoutCPASS[n], "PoutCPASS" + to_string(n), n % 3 == 0);
  }
}

void FillAnalog(TAnalogConfigRecord& r, Filler& f) {
  for (std::size_t k = 1; k <= 12; ++k) {
    const std::string test = "Test" + to_string(k) + "_";
    f.Text(r.Test[k].STIM, test + "STIM", to_string(k) + ".5 V");
    for (std::size_t n = 1; n <= 8; ++n) {
      // Every reading is distinct, for example "3,5" for reading 5 of test 3, so a value in the
      // wrong column cannot match.
      f.Text(r.Test[k].Reading[n], test + to_string(n), to_string(k) + "," + to_string(n));
    }
  }
  // Has to follow the loop, which would otherwise overwrite it with "5,3".
  f.Text(r.Test[5].Reading[3], "Test5_3", "$1A2B");  // a hexadecimal reading stays text
  f.Text(r.ANALOG_CONFIG, "ANALOG_CONFIG", "Single ended voltage");
  for (std::size_t n = 1; n <= 8; ++n)
    f.Text(r.SCALE[n], "SCALE" + to_string(n), "0-1" + to_string(n) + " V");
}

// The kind is the shared part of three column names: "SE_VIN" leads to SE_VIN_TESTS, SE_VIN_TESTED
// and COMMENTS_SE_VIN. Only the first flag follows the passed argument.
void FillTestedKind(Filler& f, const std::string& kind, bool& tests, bool& tested,
                    std::string& comments, bool passed) {
  f.Bool(tests, kind + "_TESTS", passed);
  f.Bool(tested, kind + "_TESTED", true);
  f.Text(comments, "COMMENTS_" + kind, kind + " comments");
}

// One calibration group: offsets and spans of eight channels, distinct per group.
// The first group holds the words whose sign matters: $8000, $FFFF.
void FillCalibration(Filler& f, const std::string& group, int groupIndex,
                     OneBasedArray<int16_t, 8>& offsets, OneBasedArray<uint16_t, 8>& spans) {
  for (std::size_t n = 1; n <= 8; ++n) {
    // Group 2, channel 3 gives offset -2003 and span 42003. The spans lie above 32767, so storing
    // them as signed words would turn them negative.
    auto offset = static_cast<int16_t>(-(groupIndex * 1000 + static_cast<int>(n)));
    auto span = static_cast<uint16_t>(40000 + groupIndex * 1000 + static_cast<int>(n));
    // 0x8000 is -32768, the lowest 16-bit value, and 0xFFFF below is -1; both come out positive if
    // the sign is lost.
    if (groupIndex == 1 && n == 1) offset = static_cast<int16_t>(0x8000);
    if (groupIndex == 1 && n == 2) offset = static_cast<int16_t>(0xFFFF);
    if (groupIndex == 1 && n == 1) span = 0xFFFF;
    f.Number(offsets[n], group + "_OFFSET" + to_string(n), offset);
    f.Number(spans[n], group + "_SPAN" + to_string(n), span);
  }
}

std::unique_ptr<TConfigRecord> FilledDIO(ExpectedRow& row) {
  auto r = std::make_unique<TDIOConfigRecord>();
  Filler f(row);
  FillHead(*r, f);
  for (std::size_t n = 1; n <= 4; ++n) {
    f.Text(r->PinMaxRate[n], "PinMaxRate" + to_string(n), to_string(n * 250));
    f.Bool(r->PinCountPass[n], "PinCountPass" + to_string(n), n % 2 == 0);
    f.Bool(r->PinRatePass[n], "PinRatePass" + to_string(n), n == 4);
  }
  return r;
}

std::unique_ptr<TConfigRecord> FilledAOT(ExpectedRow& row) {
  auto r = std::make_unique<TAOTConfigRecord>();
  Filler f(row);
  FillHead(*r, f);
  FillTestedKind(f, "VOUT", r->VOUT_TESTS, r->VOUT_TESTED, r->COMMENTS_VOUT, true);
  FillTestedKind(f, "IOUT", r->IOUT_TESTS, r->IOUT_TESTED, r->COMMENTS_IOUT, false);
  // Group numbers start at 1, because only that number brings in the special sign values.
  FillCalibration(f, "VOT", 1, r->VOT_OFFSET, r->VOT_SPAN);
  FillCalibration(f, "IOT", 2, r->IOT_OFFSET, r->IOT_SPAN);
  FillAnalog(*r, f);
  return r;
}

std::unique_ptr<TConfigRecord> FilledAIN(ExpectedRow& row) {
  auto r = std::make_unique<TAINConfigRecord>();
  Filler f(row);
  FillHead(*r, f);
  FillTestedKind(f, "SE_VIN", r->SE_VIN_TESTS, r->SE_VIN_TESTED, r->COMMENTS_SE_VIN, true);
  FillTestedKind(f, "D_VIN", r->D_VIN_TESTS, r->D_VIN_TESTED, r->COMMENTS_D_VIN, false);
  FillTestedKind(f, "SE_IIN", r->SE_IIN_TESTS, r->SE_IIN_TESTED, r->COMMENTS_SE_IIN, true);
  FillTestedKind(f, "D_IIN", r->D_IIN_TESTS, r->D_IIN_TESTED, r->COMMENTS_D_IIN, false);
  FillCalibration(f, "VIN", 1, r->VIN_OFFSET, r->VIN_SPAN);
  FillCalibration(f, "SE_IIN", 2, r->SE_IIN_OFFSET, r->SE_IIN_SPAN);
  FillCalibration(f, "D_IIN", 3, r->D_IIN_OFFSET, r->D_IIN_SPAN);
  FillAnalog(*r, f);
  // Left at the record's default, which the row must show as false.
  f.Untouched("KDR_SCALING", false);
  return r;
}

// Returns the base pointer, so that instances for different record types fit the same factory
// member.
template <class R>
std::unique_ptr<TConfigRecord> Empty() {
  return std::make_unique<R>();
}

// Drops the record type from the list's type and keeps names and kinds, so one structure can
// describe any of the records.
template <class R>
std::vector<std::pair<std::string, ColumnKind>> NamesAndKinds(const ResultColumnList<R>& list) {
  std::vector<std::pair<std::string, ColumnKind>> columns;
  for (const auto& column : list) columns.emplace_back(column.Name, column.Kind);
  return columns;
}

}  // namespace

const RecordKind& DIOKind() {
  // The count is typed in, not taken from the list, so that a test can compare them: 13 head, 24
  // Pout and 12 Pin columns make 49.
  static const RecordKind kind{
      "DIO",    "VYN-708K-11-Log", 49, NamesAndKinds(DIOResultColumns()), Empty<TDIOConfigRecord>,
      FilledDIO};
  return kind;
}

const RecordKind& AOTKind() {
  static const RecordKind kind{
      "AOT",    "VYN-708K-13-Log", 192, NamesAndKinds(AOTResultColumns()), Empty<TAOTConfigRecord>,
      FilledAOT};
  return kind;
}

const RecordKind& AINKind() {
  static const RecordKind kind{
      "AIN",    "VYN-708K-Log", 215, NamesAndKinds(AINResultColumns()), Empty<TAINConfigRecord>,
      FilledAIN};
  return kind;
}

}  // namespace vyn::test
