// The column lists against the tables' layout, and the schema against the lists.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <algorithm>
#include <set>

#include "FilledRecords.h"
#include "results/DatabaseLayer.h"
#include "results/ResultsSchema.h"

namespace vyn::test {
namespace {

// The functions return references to statics built on their first call, so these pointers stay
// valid for the whole run.
const RecordKind* Kinds[] = {&DIOKind(), &AOTKind(), &AINKind()};

TEST(ColumnLists, HaveTheirColumnCountAndNoNameTwice) {
  for (const RecordKind* kind : Kinds) {
    // The count is written out by hand next to each list, so a column that is dropped or added by
    // accident shows up here.
    EXPECT_EQ(kind->Columns.size(), kind->ColumnCount) << kind->Name;
    // Names are folded to upper case because SQLite treats column names that differ only in case
    // as the same column. A repeated name leaves the set smaller than the list.
    std::set<QString> names;
    for (const auto& [name, _] : kind->Columns)
      names.insert(QString::fromStdString(name).toUpper());
    EXPECT_EQ(names.size(), kind->Columns.size()) << kind->Name << ": a name repeats";
  }
}

struct Place {
  const RecordKind& Kind;
  std::size_t Order;  // 1-based, the order in which a save sets the columns
  std::string Name;
  ColumnKind Type;
};

// Samples the edges of each block, so a missing or misplaced block shifts a later entry. A test
// block takes nine columns, the stimulus and eight readings. In the AOT list Test1_STIM is column
// 52, so Test3_5 is 52 + 2 x 9 + 5 = 75.
TEST(ColumnLists, PutEachBlockInItsPlaceWithItsKind) {
  const Place places[] = {
      {DIOKind(), 1, "SERIAL_NO", ColumnKind::Text},
      {DIOKind(), 2, "DATE_FLD", ColumnKind::DateTime},
      {DIOKind(), 13, "COMMENTS_POT_CNT", ColumnKind::Text},
      {DIOKind(), 14, "PoutTime1", ColumnKind::Text},
      {DIOKind(), 37, "PoutCPASS8", ColumnKind::Boolean},
      {DIOKind(), 38, "PinMaxRate1", ColumnKind::Text},
      {DIOKind(), 49, "PinRatePass4", ColumnKind::Boolean},
      {AOTKind(), 14, "VOUT_TESTS", ColumnKind::Boolean},
      {AOTKind(), 19, "COMMENTS_IOUT", ColumnKind::Text},
      {AOTKind(), 20, "VOT_OFFSET1", ColumnKind::Int16},
      {AOTKind(), 28, "VOT_SPAN1", ColumnKind::UInt16},
      {AOTKind(), 51, "IOT_SPAN8", ColumnKind::UInt16},
      {AOTKind(), 52, "Test1_STIM", ColumnKind::Text},
      {AOTKind(), 75, "Test3_5", ColumnKind::Text},
      {AOTKind(), 159, "Test12_8", ColumnKind::Text},
      {AOTKind(), 160, "PoutTime1", ColumnKind::Text},
      {AOTKind(), 184, "ANALOG_CONFIG", ColumnKind::Text},
      {AOTKind(), 192, "SCALE8", ColumnKind::Text},
      {AINKind(), 16, "COMMENTS_SE_VIN", ColumnKind::Text},
      {AINKind(), 25, "COMMENTS_D_IIN", ColumnKind::Text},
      {AINKind(), 26, "VIN_OFFSET1", ColumnKind::Int16},
      {AINKind(), 34, "VIN_SPAN1", ColumnKind::UInt16},
      {AINKind(), 42, "SE_IIN_OFFSET1", ColumnKind::Int16},
      {AINKind(), 73, "D_IIN_SPAN8", ColumnKind::UInt16},
      {AINKind(), 74, "Test1_STIM", ColumnKind::Text},
      {AINKind(), 85, "Test2_2", ColumnKind::Text},
      {AINKind(), 181, "Test12_8", ColumnKind::Text},
      {AINKind(), 182, "PoutTime1", ColumnKind::Text},
      {AINKind(), 205, "PoutCPASS8", ColumnKind::Boolean},
      {AINKind(), 206, "ANALOG_CONFIG", ColumnKind::Text},
      {AINKind(), 215, "KDR_SCALING", ColumnKind::Boolean},
  };
  for (const Place& p : places) {
    // Must be fatal, because the next line indexes the list with this position.
    ASSERT_LE(p.Order, p.Kind.Columns.size());
    const auto& [name, type] = p.Kind.Columns[p.Order - 1];
    EXPECT_EQ(name, p.Name) << p.Kind.Name << " column " << p.Order;
    EXPECT_EQ(type, p.Type) << p.Kind.Name << " " << p.Name;
  }
}

// Compares in both directions, so a column only in the table fails as much as one only in the
// list. Sets ignore order, which the test above covers.
TEST(ColumnLists, SchemaTablesHoldExactlyTheListedColumns) {
  const QString connection = QUuid::createUuid().toString();
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
    // An in-memory database lasts as long as its connection, so the schema and the queries have to
    // share this one.
    db.setDatabaseName(":memory:");
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    for (const auto& statement : ResultsSchemaStatements()) {
      ASSERT_TRUE(q.exec(QString::fromStdString(statement))) << statement;
    }
    for (const RecordKind* kind : Kinds) {
      // The tables are empty, but the result's record still carries the column names.
      ASSERT_TRUE(q.exec("SELECT * FROM " + QuotedIdentifier(kind->Table))) << kind->Name;
      std::set<std::string> inTable;
      for (int i = 0; i < q.record().count(); ++i)
        inTable.insert(q.record().fieldName(i).toStdString());
      std::set<std::string> listed;
      for (const auto& [name, _] : kind->Columns) listed.insert(name);
      EXPECT_EQ(inTable, listed) << kind->Name;
    }
  }
  // The inner block has destroyed the query and database objects by now, as Qt requires before a
  // connection is removed.
  QSqlDatabase::removeDatabase(connection);
}

// A semicolon inside a comment does not end a statement. Blanks around a statement are trimmed,
// and the empty remainder after the last semicolon yields no entry.
TEST(ResultsSchema, SplitsStatementsAndDropsComments) {
  EXPECT_EQ(
      SplitSqlStatements("-- a; comment\nCREATE TABLE \"a\" (x TEXT); -- b;\n\n  SELECT 1 ;  "),
      (std::vector<std::string>{"CREATE TABLE \"a\" (x TEXT)", "SELECT 1"}));
}

}  // namespace
}  // namespace vyn::test
