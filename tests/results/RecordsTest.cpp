// Result records: Clear, the 1-based field arrays, and the date-time values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "FilledRecords.h"
#include "results/ColumnValues.h"
#include "results/DataRecords.h"
#include "results/ResultColumns.h"

namespace vyn {
namespace {

// These are the columns that Clear is expected to reset; the check below holds all others to their
// old values.
bool IsIdentityColumn(const std::string& name) {
  return name == "SERIAL_NO" || name == "DATE_FLD" || name == "TECHNICIAN" || name == "BOARD_REV";
}

// Every column's value before and after Clear on a record with every field
// filled: only the identity fields change.
template <class Record>
void ExpectClearResetsOnlyIdentity(const test::RecordKind& kind,
                                   const ResultColumnList<Record>& columns) {
  SCOPED_TRACE(kind.Name);
  test::ExpectedRow unused;
  const auto made = kind.MakeFilled(unused);
  // MakeFilled answers a base pointer. The cast to a reference throws std::bad_cast if the kind
  // and the column list belong to different record types.
  Record record = dynamic_cast<const Record&>(*made);
  record.TECHNICIAN = "T";  // never written by the sheets, but Clear must reset it too
  // With true here, a Clear that wrongly wrote false would show as a change. The constexpr
  // condition keeps the line out of the other two record types.
  if constexpr (std::is_same_v<Record, TAINConfigRecord>) record.KDR_SCALING = true;
  const Record before = record;
  record.Clear();
  for (const auto& column : columns) {
    const ColumnValue now = column.Value(record);
    if (IsIdentityColumn(column.Name)) {
      // Guards the next check: had the filled value equalled the starting value, a Clear that did
      // nothing would pass.
      EXPECT_NE(column.Value(before), column.Value(Record{})) << column.Name << " was not filled";
      EXPECT_EQ(now, column.Value(Record{})) << column.Name << " is not reset";
    } else {
      EXPECT_EQ(now, column.Value(before)) << column.Name << " changed";
    }
  }
}

TEST(Records, ClearResetsOnlySerialDateTechnicianAndBoardRevision) {
  ExpectClearResetsOnlyIdentity(test::DIOKind(), DIOResultColumns());
  ExpectClearResetsOnlyIdentity(test::AOTKind(), AOTResultColumns());
  ExpectClearResetsOnlyIdentity(test::AINKind(), AINResultColumns());
}

// A plain TConfigRecord answers false even with no data module assigned to it.
TEST(Records, BaseRecordSavesNothing) {
  TConfigRecord record;
  EXPECT_FALSE(record.SaveToDatabase());
}

TEST(Records, FieldArraysAreNumberedFromOne) {
  TAINConfigRecord record;
  record.VIN_SPAN[1] = 1;
  record.VIN_SPAN[8] = 8;
  // The column list itself counts from zero, so VIN_SPAN1 at index 33 is its 34th column, while
  // the field array starts at 1 and refuses both 0 and 9.
  EXPECT_EQ(AINResultColumns()[33].Name, "VIN_SPAN1");
  EXPECT_EQ(AINResultColumns()[33].Value(record), ColumnValue(uint16_t{1}));
  EXPECT_THROW(record.VIN_SPAN[0], std::out_of_range);
  EXPECT_THROW(record.VIN_SPAN[9], std::out_of_range);
  EXPECT_THROW(record.Test[13], std::out_of_range);
}

struct DayCountCase {
  double Days;
  const char* Text;
};

// Day 0 is midnight on 1899-12-30, so 1.5 is one day and twelve hours later. The case just below
// 2.0 falls short by 0.0000000001 day, about 0.009 ms, which is less than the text's milliseconds
// can show.
TEST(ColumnValues, DayCountBecomesTheTimestampOfThatDay) {
  const DayCountCase cases[] = {
      {0.0, "1899-12-30 00:00:00.000"},
      {1.5, "1899-12-31 12:00:00.000"},
      {-1.25, "1899-12-29 06:00:00.000"},  // negative counts keep the fraction as time of day
      {46012.75, "2025-12-21 18:00:00.000"},
      {45351.0, "2024-02-29 00:00:00.000"},
      {2.0 - 0.0000000001, "1900-01-01 00:00:00.000"},  // rounds up to the next midnight
      {-693593.0, "0001-01-01 00:00:00.000"},
      {2958465.5, "9999-12-31 12:00:00.000"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DayCountToTimestampText(c.Days).toStdString(), c.Text) << c.Days;
}

// The finite limits lie right beside accepted values: -693594 is the day before 0001-01-01, and
// 2958466 is the midnight that ends 9999-12-31.
TEST(ColumnValues, DayCountOutsideTheCalendarIsRefused) {
  for (double days : {std::numeric_limits<double>::quiet_NaN(),
                      std::numeric_limits<double>::infinity(), -693594.0, 2958466.0, 1e300}) {
    EXPECT_THROW(DayCountToTimestampText(days), std::invalid_argument) << days;
  }
}

// The same bits 0xFFFF must arrive as -1 from a signed word and as 65535 from an unsigned one, so
// the two types can't share one conversion through uint16_t.
TEST(ColumnValues, WordsKeepTheirSignedness) {
  EXPECT_EQ(ToDatabaseValue(static_cast<int16_t>(0x8000)).toInt(), -32768);
  EXPECT_EQ(ToDatabaseValue(static_cast<int16_t>(0xFFFF)).toInt(), -1);
  EXPECT_EQ(ToDatabaseValue(static_cast<uint16_t>(0xFFFF)).toInt(), 65535);
  EXPECT_FALSE(ToDatabaseValue(std::string()).toString().isNull())
      << "an empty text must not become NULL";
}

}  // namespace
}  // namespace vyn
