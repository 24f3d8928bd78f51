/*
 * Turns each of the three record types into an ordered list of named columns, each holding a small
 * function that reads its value out of a record passed to it later. A builder template supplies
 * the blocks of columns that several tables share, and one build function per record type calls
 * them in turn, so the order of those calls is the order of the list. The public functions build
 * their list on first use and hand out the same one afterwards. The lists capture member pointers
 * and indexes but no record, so one list serves any number of records.
 */
#include "results/ResultColumns.h"

namespace vyn {
namespace {

// Adds columns to one list; every helper names the field once, so a column's
// kind always matches the field that fills it.
template <class R>
class ColumnListBuilder {
 public:
  // Owner is R or the base class that declares the field.
  template <class Field, class Owner>
  void Add(std::string name, ColumnKind kind, Field Owner::*field) {
    // The alternative held by ColumnValue follows from the field's own type, while kind is passed
    // separately, so a direct caller must pair them: an int16_t field goes with Int16, a uint16_t
    // field with UInt16.
    list_.push_back({std::move(name), kind, [field](const R& r) { return ColumnValue(r.*field); }});
  }

  // Columns prefix1 .. prefixN from an array field indexed 1..N.
  template <class Item, std::size_t N, class Owner>
  void AddNumbered(const std::string& prefix, ColumnKind kind,
                   OneBasedArray<Item, N> Owner::*array) {
    for (std::size_t n = 1; n <= N; ++n) {
      // For PoutTime, n = 3 gives the column PoutTime3 and reads element 3. The lambda copies n,
      // since the loop variable is gone by the time the column is read; starting from 0 would make
      // that read throw out_of_range.
      list_.push_back({prefix + std::to_string(n), kind,
                       [array, n](const R& r) { return ColumnValue((r.*array)[n]); }});
    }
  }

  // The parameter type ties the kind to the field: only a std::string member compiles here, and
  // one declared in a base class of R converts implicitly.
  void AddText(std::string name, std::string R::*field) {
    Add(std::move(name), ColumnKind::Text, field);
  }
  void AddBool(std::string name, bool R::*field) {
    Add(std::move(name), ColumnKind::Boolean, field);
  }

  // The three fields of one tested kind: name_TESTS, name_TESTED, COMMENTS_name.
  void AddTestedKind(const std::string& name, bool R::*tests, bool R::*tested,
                     std::string R::*comments) {
    AddBool(name + "_TESTS", tests);
    AddBool(name + "_TESTED", tested);
    AddText("COMMENTS_" + name, comments);
  }

  // The head of every table: identity, date, technician and the digital verdicts.
  void AddHead() {
    AddText("SERIAL_NO", &R::SERIAL_NO);
    Add("DATE_FLD", ColumnKind::DateTime, &R::DATE_FLD);
    AddText("TECHNICIAN", &R::TECHNICIAN);
    AddText("BOARD_REV", &R::BOARD_REV);
    AddText("FWARE_REV", &R::FWARE_REV);
    AddBool("DIN_RESULT", &R::DIN_RESULT);
    AddText("COMMENTS_DIN", &R::COMMENTS_DIN);
    AddBool("DOT_RESULT", &R::DOT_RESULT);
    AddText("COMMENTS_DOT", &R::COMMENTS_DOT);
    AddBool("POT_RESULT", &R::POT_RESULT);
    AddText("COMMENTS_POT", &R::COMMENTS_POT);
    AddBool("POT_CNT_RESULT", &R::POT_CNT_RESULT);
    AddText("COMMENTS_POT_CNT", &R::COMMENTS_POT_CNT);
  }

  // The pulse outputs: update time and the two verdicts of each.
  void AddPulseOutputs() {
    AddNumbered("PoutTime", ColumnKind::Text, &R::PoutTime);
    AddNumbered("PoutPASS", ColumnKind::Boolean, &R::PoutPASS);
    AddNumbered("PoutCPASS", ColumnKind::Boolean, &R::PoutCPASS);
  }

  // The analog test grid: per test column k, TestK_STIM then TestK_1 .. TestK_8.
  void AddTestGrid() {
    // Both sizes come from the record's array types, so a change there changes the columns too.
    // With 8 readings each test adds 1 + 8 = 9 columns. This body is compiled only for record
    // types whose build function calls it, so TDIOConfigRecord needs no Test field.
    constexpr std::size_t tests = decltype(TAnalogConfigRecord::Test)::Size;
    constexpr std::size_t channels = decltype(TTestColumn::Reading)::Size;
    for (std::size_t k = 1; k <= tests; ++k) {
      const std::string prefix = "Test" + std::to_string(k) + "_";
      list_.push_back({prefix + "STIM", ColumnKind::Text,
                       [k](const R& r) { return ColumnValue(r.Test[k].STIM); }});
      for (std::size_t n = 1; n <= channels; ++n) {
        list_.push_back({prefix + std::to_string(n), ColumnKind::Text,
                         [k, n](const R& r) { return ColumnValue(r.Test[k].Reading[n]); }});
      }
    }
  }

  // The configuration texts: the hardware configuration and each channel's scale.
  void AddConfiguration() {
    AddText("ANALOG_CONFIG", &R::ANALOG_CONFIG);
    AddNumbered("SCALE", ColumnKind::Text, &R::SCALE);
  }

  // Moves the list out and leaves the builder without it, so this must be the last call on a
  // builder.
  ResultColumnList<R> Take() { return std::move(list_); }

 private:
  ResultColumnList<R> list_;
};

ResultColumnList<TDIOConfigRecord> BuildDIOColumns() {
  using R = TDIOConfigRecord;
  ColumnListBuilder<R> b;
  b.AddHead();
  b.AddPulseOutputs();
  b.AddNumbered("PinMaxRate", ColumnKind::Text, &R::PinMaxRate);
  b.AddNumbered("PinCountPass", ColumnKind::Boolean, &R::PinCountPass);
  b.AddNumbered("PinRatePass", ColumnKind::Boolean, &R::PinRatePass);
  return b.Take();
}

ResultColumnList<TAOTConfigRecord> BuildAOTColumns() {
  using R = TAOTConfigRecord;
  ColumnListBuilder<R> b;
  b.AddHead();
  b.AddTestedKind("VOUT", &R::VOUT_TESTS, &R::VOUT_TESTED, &R::COMMENTS_VOUT);
  b.AddTestedKind("IOUT", &R::IOUT_TESTS, &R::IOUT_TESTED, &R::COMMENTS_IOUT);
  b.AddNumbered("VOT_OFFSET", ColumnKind::Int16, &R::VOT_OFFSET);
  b.AddNumbered("VOT_SPAN", ColumnKind::UInt16, &R::VOT_SPAN);
  b.AddNumbered("IOT_OFFSET", ColumnKind::Int16, &R::IOT_OFFSET);
  b.AddNumbered("IOT_SPAN", ColumnKind::UInt16, &R::IOT_SPAN);
  b.AddTestGrid();
  b.AddPulseOutputs();
  b.AddConfiguration();
  return b.Take();
}

ResultColumnList<TAINConfigRecord> BuildAINColumns() {
  using R = TAINConfigRecord;
  ColumnListBuilder<R> b;
  b.AddHead();
  b.AddTestedKind("SE_VIN", &R::SE_VIN_TESTS, &R::SE_VIN_TESTED, &R::COMMENTS_SE_VIN);
  b.AddTestedKind("D_VIN", &R::D_VIN_TESTS, &R::D_VIN_TESTED, &R::COMMENTS_D_VIN);
  b.AddTestedKind("SE_IIN", &R::SE_IIN_TESTS, &R::SE_IIN_TESTED, &R::COMMENTS_SE_IIN);
  b.AddTestedKind("D_IIN", &R::D_IIN_TESTS, &R::D_IIN_TESTED, &R::COMMENTS_D_IIN);
  b.AddNumbered("VIN_OFFSET", ColumnKind::Int16, &R::VIN_OFFSET);
  b.AddNumbered("VIN_SPAN", ColumnKind::UInt16, &R::VIN_SPAN);
  b.AddNumbered("SE_IIN_OFFSET", ColumnKind::Int16, &R::SE_IIN_OFFSET);
  b.AddNumbered("SE_IIN_SPAN", ColumnKind::UInt16, &R::SE_IIN_SPAN);
  b.AddNumbered("D_IIN_OFFSET", ColumnKind::Int16, &R::D_IIN_OFFSET);
  b.AddNumbered("D_IIN_SPAN", ColumnKind::UInt16, &R::D_IIN_SPAN);
  b.AddTestGrid();
  b.AddPulseOutputs();
  b.AddConfiguration();
  b.AddBool("KDR_SCALING", &R::KDR_SCALING);
  return b.Take();
}

}  // namespace

// The static is initialised once, even when several threads make the first call together, and the
// returned reference stays valid until the program's statics are destroyed.
const ResultColumnList<TDIOConfigRecord>& DIOResultColumns() {
  static const auto list = BuildDIOColumns();
  return list;
}

const ResultColumnList<TAOTConfigRecord>& AOTResultColumns() {
  static const auto list = BuildAOTColumns();
  return list;
}

const ResultColumnList<TAINConfigRecord>& AINResultColumns() {
  static const auto list = BuildAINColumns();
  return list;
}

}  // namespace vyn
