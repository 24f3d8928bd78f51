// Saving records and probing the results database, on SQLite and on PostgreSQL.
#include <gtest/gtest.h>

#include <QSqlRecord>

#include "FilledRecords.h"
#include "TestStore.h"
#include "module/Messages.h"
#include "results/VYN_Database.h"

namespace vyn::test {
namespace {

// The complete list of messages after one failed save; comparing whole lists also catches a
// message shown twice.
const std::vector<std::string> DatabaseMessage{"Unable to connect to database!"};

// Runs each test once per backend, with a fresh database and a module that finds it through the
// aliases variable.
class ResultsStore : public ::testing::TestWithParam<Backend> {
 protected:
  // The store comes first because it writes the aliases file that the variable then names.
  // Skipping here also keeps the test body from running with a null store_.
  void SetUp() override {
    if (const auto reason = TestStore::Unavailable(GetParam()); !reason.empty())
      GTEST_SKIP() << reason;
    store_ = TestStore::Make(GetParam());
    aliases_ = std::make_unique<ScopedEnv>("VYN708K_DATABASES", store_->AliasesFile());
  }

  // Holds after a save or a probe whether it succeeded or failed: no connection or table stays
  // open between operations.
  void ExpectEverythingClosed() {
    const TDataModule_Results& m = results_.Module;
    EXPECT_FALSE(m.VYN_Database.Connected());
    EXPECT_FALSE(m.VYN_Table.Active());
    EXPECT_FALSE(m.AOT_Table.Active());
    EXPECT_FALSE(m.DIO_Table.Active());
  }

  std::unique_ptr<TestStore> store_;
  // Destroyed before store_, so the variable stops naming the aliases file before that file's
  // folder is removed.
  std::unique_ptr<ScopedEnv> aliases_;
  ResultsModuleForTest results_;  // last: closed before the store goes
};

const RecordKind* Kinds[] = {&DIOKind(), &AOTKind(), &AINKind()};

// Each table gets a column the library doesn't know. It must stay NULL, and the save must still
// succeed with it there.
TEST_P(ResultsStore, SaveSetsEveryColumnOfItsListAndNothingElse) {
  std::vector<QString> extraColumns;
  for (const RecordKind* kind : Kinds) {
    extraColumns.push_back("ALTER TABLE " + QuotedIdentifier(kind->Table) +
                           " ADD COLUMN \"NOT_OURS\" TEXT");
  }
  store_->CreateTables(extraColumns);
  for (const RecordKind* kind : Kinds) {
    SCOPED_TRACE(kind->Name);
    ExpectedRow expected;
    auto record = results_.Adopt(kind->MakeFilled(expected));
    // The expected row is spelt out by hand; this count shows that it leaves no column out, so the
    // loop below can't pass by checking too little.
    ASSERT_EQ(expected.size(), kind->ColumnCount);
    EXPECT_TRUE(record->SaveToDatabase());
    const auto rows = store_->Rows(kind->Table);
    ASSERT_EQ(rows.size(), 1u);
    for (const auto& [column, value] : expected) ExpectColumn(rows[0], column, value);
    EXPECT_TRUE(rows[0].value("NOT_OURS").isNull());
    ExpectEverythingClosed();
  }
  EXPECT_TRUE(results_.Messages.empty());
}

// Nothing is assigned between making and saving. Texts must be stored as empty rather than NULL,
// which ExpectColumn refuses, and a date-time of day count 0 appears as 1899-12-30.
TEST_P(ResultsStore, RecordSavedRightAfterItWasMadeStoresStartingValues) {
  store_->CreateTables();
  for (const RecordKind* kind : Kinds) {
    SCOPED_TRACE(kind->Name);
    EXPECT_TRUE(results_.Adopt(kind->MakeEmpty())->SaveToDatabase());
    const auto rows = store_->Rows(kind->Table);
    ASSERT_EQ(rows.size(), 1u);
    for (const auto& [column, type] : kind->Columns) {
      switch (type) {
        case ColumnKind::Text:
          ExpectColumn(rows[0], column, QString(""));
          break;
        case ColumnKind::DateTime:
          ExpectColumn(rows[0], column, QString("1899-12-30 00:00:00.000"));
          break;
        case ColumnKind::Boolean:
          ExpectColumn(rows[0], column, false);
          break;
        // The remaining kinds are numbers, and they start at zero.
        default:
          ExpectColumn(rows[0], column, 0);
      }
    }
  }
}

// Saving the same object twice must insert twice, not update the first row.
TEST_P(ResultsStore, EverySaveAppendsOneMoreRow) {
  store_->CreateTables();
  ExpectedRow expected;
  auto record = results_.Adopt(AINKind().MakeFilled(expected));
  EXPECT_TRUE(record->SaveToDatabase());
  EXPECT_TRUE(record->SaveToDatabase());
  const auto rows = store_->Rows(AINKind().Table);
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& row : rows) ExpectColumn(row, "Test12_8", expected["Test12_8"]);
}

struct MissingColumn {
  const RecordKind& Kind;
  QString Column;
};

// A single absent column has to fail the entire save: one message, no partial row, everything
// closed. Each of the three tables lacks a different column.
TEST_P(ResultsStore, MissingColumnEndsTheSaveWithTheMessageAndNoRow) {
  const MissingColumn cases[] = {
      {DIOKind(), "PinRatePass4"}, {AINKind(), "KDR_SCALING"}, {AOTKind(), "COMMENTS_IOUT"}};
  std::vector<QString> drops;
  for (const auto& c : cases) {
    drops.push_back("ALTER TABLE " + QuotedIdentifier(c.Kind.Table) + " DROP COLUMN " +
                    QuotedIdentifier(c.Column));
  }
  store_->CreateTables(drops);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Kind.Name);
    // The module is shared by the cases, so the messages are cleared for each to be compared with
    // exactly one.
    results_.Messages.clear();
    ExpectedRow expected;
    EXPECT_FALSE(results_.Adopt(c.Kind.MakeFilled(expected))->SaveToDatabase());
    EXPECT_EQ(results_.Messages, DatabaseMessage);
    EXPECT_TRUE(store_->Rows(c.Kind.Table).empty());
    ExpectEverythingClosed();
  }
}

// Field names are matched to columns without regard to case. The quotes in the renames matter on
// PostgreSQL, which folds unquoted names to lower case.
TEST_P(ResultsStore, ColumnNameInOtherLettersTakesTheValue) {
  store_->CreateTables(
      {"ALTER TABLE \"VYN-708K-11-Log\" RENAME COLUMN \"SERIAL_NO\" TO \"serial_no\"",
       "ALTER TABLE \"VYN-708K-11-Log\" RENAME COLUMN \"PoutPASS3\" TO \"POUTpass3\""});
  ExpectedRow expected;
  EXPECT_TRUE(results_.Adopt(DIOKind().MakeFilled(expected))->SaveToDatabase());
  const auto rows = store_->Rows(DIOKind().Table);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].value("serial_no").toString(), expected["SERIAL_NO"].toString());
  EXPECT_EQ(rows[0].value("POUTpass3").toBool(), expected["PoutPASS3"].toBool());
}

// The record that failed to save is saved again unchanged, which shows that a failure neither
// spoils it nor blocks later saves.
TEST_P(ResultsStore, SaveWhileUnreachableAddsNothingAndWorksOnceBack) {
  store_->CreateTables();
  ExpectedRow expected;
  auto record = results_.Adopt(AOTKind().MakeFilled(expected));
  store_->SetReachable(false);
  EXPECT_FALSE(record->SaveToDatabase());
  EXPECT_EQ(results_.Messages, DatabaseMessage);
  ExpectEverythingClosed();
  // The table is read only once the database is back. On SQLite, a read while the file is moved
  // away would create a new empty file under the old name, and the move back would then fail.
  store_->SetReachable(true);
  EXPECT_TRUE(store_->Rows(AOTKind().Table).empty());
  EXPECT_TRUE(record->SaveToDatabase());
  const auto rows = store_->Rows(AOTKind().Table);
  ASSERT_EQ(rows.size(), 1u);
  ExpectColumn(rows[0], "VOT_OFFSET1", -32768);
  // Still the one message from the failed save; the successful one added none.
  EXPECT_EQ(results_.Messages.size(), 1u);
}

// A second successful probe replaces the records, so values set after the first are gone.
TEST_P(ResultsStore, ProbeMakesNewEmptyRecordsAndClosesEverything) {
  store_->CreateTables();
  ASSERT_TRUE(results_.Module.ProbeResultsDatabase());
  ExpectEverythingClosed();
  ASSERT_TRUE(results_.Module.AINRecord && results_.Module.AOTRecord && results_.Module.DIORecord);
  results_.Module.AINRecord->FWARE_REV = "01.05";
  results_.Module.DIORecord->PinRatePass[4] = true;
  ASSERT_TRUE(results_.Module.ProbeResultsDatabase());
  EXPECT_EQ(results_.Module.AINRecord->FWARE_REV, "");
  EXPECT_FALSE(results_.Module.DIORecord->PinRatePass[4]);
  EXPECT_TRUE(results_.Messages.empty());
}

// Covers both kinds of failure: before a first success there are no records at all, and after one
// the earlier records survive with their contents and can still be saved.
TEST_P(ResultsStore, FailedProbeKeepsTheRecordsAsTheyWere) {
  store_->CreateTables();
  store_->SetReachable(false);
  EXPECT_FALSE(results_.Module.ProbeResultsDatabase());
  EXPECT_FALSE(results_.Module.AINRecord || results_.Module.AOTRecord || results_.Module.DIORecord)
      << "no records before a probe succeeds";
  ExpectEverythingClosed();
  store_->SetReachable(true);

  ASSERT_TRUE(results_.Module.ProbeResultsDatabase());
  results_.Module.AOTRecord->SERIAL_NO = "kept";
  // Dropping this table makes the probe fail, but the analog output table is a different one, so
  // the save at the end still works.
  store_->Exec("DROP TABLE \"VYN-708K-Log\"");
  EXPECT_FALSE(results_.Module.ProbeResultsDatabase());
  ExpectEverythingClosed();
  EXPECT_TRUE(results_.Messages.empty()) << "the probe shows nothing itself";
  ASSERT_TRUE(results_.Module.AOTRecord);
  EXPECT_EQ(results_.Module.AOTRecord->SERIAL_NO, "kept");
  EXPECT_TRUE(results_.Module.AOTRecord->SaveToDatabase());
  EXPECT_EQ(store_->Rows(AOTKind().Table).size(), 1u);
}

// The probe succeeds without the digital table, so its absence first shows when a digital record
// is saved. The failure must not stop the analog input record from saving afterwards.
TEST_P(ResultsStore, MissingDigitalTableShowsOnlyAtItsSave) {
  store_->CreateTables({"DROP TABLE \"VYN-708K-11-Log\""});
  ASSERT_TRUE(results_.Module.ProbeResultsDatabase());
  EXPECT_FALSE(results_.Module.DIORecord->SaveToDatabase());
  EXPECT_EQ(results_.Messages, DatabaseMessage);
  ExpectEverythingClosed();
  EXPECT_TRUE(results_.Module.AINRecord->SaveToDatabase());
  EXPECT_EQ(store_->Rows(AINKind().Table).size(), 1u);
}

// Drives TTable directly, below the records. A refused field or Post leaves the appended row
// pending, so correcting the bad value is enough to post it.
TEST_P(ResultsStore, RefusedPostLeavesNoPartOfTheRow) {
  store_->CreateTables({"CREATE TABLE \"Checked\" (\"A\" TEXT, \"B\" INTEGER CHECK (\"B\" < 10))"});
  TDatabase database(ResultsDatabaseName);
  TTable table(database, "Checked");
  EXPECT_THROW(table.SetActive(true), EDatabaseError) << "needs the database connected";
  database.SetConnected(true);
  table.SetActive(true);
  table.Append();
  table.SetField("a", QString("x"));
  // The table has no column C. The error must not discard the value already set for A.
  EXPECT_THROW(table.SetField("C", 1), EDatabaseError);
  table.SetField("B", 20);
  // 20 breaks the rule that B is below 10, so the server refuses the row; the 5 set below meets
  // it.
  EXPECT_THROW(table.Post(), EDatabaseError);
  EXPECT_TRUE(store_->Rows("Checked").empty());
  table.SetField("b", 5);
  table.Post();
  // Disconnecting the database closes its open tables too.
  database.SetConnected(false);
  EXPECT_FALSE(table.Active());
  const auto rows = store_->Rows("Checked");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].value("A").toString(), "x");
  EXPECT_EQ(rows[0].value("B").toInt(), 5);
}

TEST_P(ResultsStore, TwoProcessesAppendingAtOnceLoseNoRow) {
  store_->CreateTables();
  constexpr int rowsEach = 40;
  // The helper's ASSERT only returns from the helper itself; this wrapper makes such a failure end
  // the test as well.
  ASSERT_NO_FATAL_FAILURE(RunTwoAppendingStations(rowsEach));
  std::map<QString, int> perStation;
  for (const auto& row : store_->Rows(AINKind().Table))
    ++perStation[row.value("SERIAL_NO").toString()];
  // 80 rows in total. Comparing the complete map also catches a row stored under any other serial
  // number.
  EXPECT_EQ(perStation, (std::map<QString, int>{{"station0", rowsEach}, {"station1", rowsEach}}));
}

INSTANTIATE_TEST_SUITE_P(Backends, ResultsStore,
                         ::testing::Values(Backend::SQLite, Backend::PostgreSQL),
                         [](const auto& info) { return BackendName(info.param); });

// Another session holding a lock on a results table: the probe and the save
// wait for it only so long, fail as any failed save does, and work once the
// lock is gone.
struct LockCase {
  // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
  // underscores.
  const char* Name;
  // Pasted into the LOCK TABLE statement, so it must be spelt as PostgreSQL spells the mode.
  const char* Mode;
  bool ProbeWaits;  // the probe's read needs a lock that this one excludes
};

// Makes GoogleTest print the name in its output instead of the struct's raw bytes.
void PrintTo(const LockCase& c, std::ostream* os) { *os << c.Name; }

// ACCESS EXCLUSIVE shuts out even plain reads, so probe and save both fail. SHARE lets reads
// through but excludes the lock an INSERT takes, so only the save fails.
const LockCase LockCases[] = {
    {"AccessExclusive", "ACCESS EXCLUSIVE", true},
    {"ShareAsACreateIndexTakes", "SHARE", false},
};

// PostgreSQL only, since the cases are that server's table lock modes.
class LockedTable : public ::testing::TestWithParam<LockCase> {
 protected:
  void SetUp() override {
    if (const auto reason = TestStore::Unavailable(Backend::PostgreSQL); !reason.empty())
      GTEST_SKIP() << reason;
    store_ = TestStore::Make(Backend::PostgreSQL);
    aliases_ = std::make_unique<ScopedEnv>("VYN708K_DATABASES", store_->AliasesFile());
  }

  std::unique_ptr<TestStore> store_;
  std::unique_ptr<ScopedEnv> aliases_;
  ResultsModuleForTest results_;
};

TEST_P(LockedTable, ProbeAndSaveGiveUpAndSucceedOnceTheLockIsGone) {
  store_->CreateTables();
  ExpectedRow expected;
  auto record = results_.Adopt(AINKind().MakeFilled(expected));
  // Held until the commit below; should the tool wait for ever, the server ends
  // the holding session after a minute and the tool's statements then succeed.
  store_->Exec("SET idle_in_transaction_session_timeout = '60s'");
  // Exec reuses one connection, so the transaction and its lock last across calls until COMMIT.
  store_->Exec("BEGIN");
  store_->Exec(QString("LOCK TABLE \"VYN-708K-Log\" IN %1 MODE").arg(GetParam().Mode));

  EXPECT_EQ(results_.Module.ProbeResultsDatabase(), !GetParam().ProbeWaits);
  EXPECT_FALSE(record->SaveToDatabase());
  // One message even where the probe failed too, because a failing probe shows none.
  EXPECT_EQ(results_.Messages, DatabaseMessage);
  EXPECT_FALSE(results_.Module.VYN_Database.Connected());

  store_->Exec("COMMIT");
  EXPECT_TRUE(store_->Rows(AINKind().Table).empty()) << "nothing of the failed save";
  EXPECT_TRUE(results_.Module.ProbeResultsDatabase());
  EXPECT_TRUE(record->SaveToDatabase());
  EXPECT_EQ(store_->Rows(AINKind().Table).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Locks, LockedTable, ::testing::ValuesIn(LockCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace vyn::test
