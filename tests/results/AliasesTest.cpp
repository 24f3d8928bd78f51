// How the results database is found: the aliases file or the embedded default.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

#include "TempDir.h"
#include "TestStore.h"
#include "module/Messages.h"
#include "results/DatabaseAliases.h"
#include "results/ResultsSchema.h"
#include "results/VYN_Database.h"

namespace vyn::test {
namespace {

// Creates the folder first, since opening a file for writing does not. A failed assertion leaves
// only this helper, and the calling test goes on. The text reaches the disk when the file object
// is destroyed on return.
void WriteText(const QString& path, const QByteArray& text) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

// Runs SQL on a SQLite file; answers the first column of the last row.
QVariant QuerySqlite(const QString& file, const std::vector<QString>& statements) {
  // A fresh name keeps this connection apart from others in the process, because Qt replaces an
  // existing connection when a name is used again.
  const QString connection = QUuid::createUuid().toString();
  QVariant last;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
    db.setDatabaseName(file);
    // Opening an absent SQLite file creates it, which the tests use to build station databases;
    // the folder must exist by then.
    EXPECT_TRUE(db.open());
    QSqlQuery q(db);
    for (const auto& sql : statements) {
      EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
      while (q.next()) last = q.value(0);
    }
  }
  // Done after the inner block, because the database and query objects must be gone before Qt can
  // drop a connection that is no longer in use.
  QSqlDatabase::removeDatabase(connection);
  return last;
}

int RowCount(const QString& file, const QString& table) {
  return QuerySqlite(file, {"SELECT COUNT(*) FROM " + QuotedIdentifier(table)}).toInt();
}

// Gives each test its own folder and points the environment variables for home, configuration and
// data into it, so the user's own databases are not involved. The member order matters: the folder
// must exist before the variables take paths from it. Destruction runs in reverse, so the results
// module goes first, while folder and variables are still in place.
class Aliases : public ::testing::Test {
 protected:
  QString Path(const QString& relative) const {
    return QString::fromStdString(dir_.File(relative.toStdString()));
  }

  // Characters that must survive the file name's way into an SQLite URI.
  TempDir dir_{"results 50% #?"};
  ScopedEnv home_{"HOME", Path("home")};
  ScopedEnv config_{"XDG_CONFIG_HOME", Path("config")};
  ScopedEnv data_{"XDG_DATA_HOME", Path("data")};
  ScopedEnv named_{"VYN708K_DATABASES", QString()};
  ResultsModuleForTest results_;
};

TEST_F(Aliases, WithoutAliasesFileTheDefaultFileIsMadeWithTheTables) {
  const QString file = Path("data/vyn708k/VYN_708K_Log.sqlite");
  ASSERT_TRUE(results_.Module.ProbeResultsDatabase());
  ASSERT_TRUE(QFile::exists(file));
  // One table for each of the three record types.
  EXPECT_EQ(QuerySqlite(file, {"SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'"}).toInt(),
            3);
  EXPECT_TRUE(results_.Module.DIORecord->SaveToDatabase());
  ASSERT_TRUE(results_.Module.ProbeResultsDatabase()) << "the existing file is used as it is";
  EXPECT_TRUE(results_.Module.DIORecord->SaveToDatabase());
  // Two rows, one from each side of the second probe, show that probing again did not replace the
  // file.
  EXPECT_EQ(RowCount(file, DIOResultsTableName), 2);
  // Hidden files are listed too, so a leftover whose name begins with a dot would also be found.
  EXPECT_EQ(QDir(Path("data/vyn708k")).entryList(QDir::Files | QDir::Hidden),
            QStringList{"VYN_708K_Log.sqlite"})
      << "no scratch file is left behind";
}

TEST_F(Aliases, UnsetOrEmptyVariablesFallBackToTheHomeFolders) {
  // These locals override the fixture's variables for this test. A null QString and an empty one
  // are different values in Qt, which lets the test cover both the unset and the empty variable.
  ScopedEnv noConfig("XDG_CONFIG_HOME", QString());
  ScopedEnv noData("XDG_DATA_HOME", QString());
  ScopedEnv emptyNamed("VYN708K_DATABASES", QString(""));  // names no file
  ASSERT_TRUE(results_.Module.ProbeResultsDatabase());
  EXPECT_TRUE(QFile::exists(Path("home/.local/share/vyn708k/VYN_708K_Log.sqlite")));

  // An aliases file in ~/.config takes over from the default.
  WriteText(Path("home/.config/vyn708k/databases.ini"),
            "[VYN_708K_Log]\ndriver=QSQLITE\nfile=station.sqlite\n");
  // The default file made above still exists, so the probe can fail only if the new aliases file
  // was read. Unlike the default, an aliased file is not created when absent.
  EXPECT_FALSE(results_.Module.ProbeResultsDatabase()) << "the aliased file does not exist";
}

// Also shows that other sections are passed over and that the driver name may be written in lower
// case.
TEST_F(Aliases, AliasesFileNamesTheFileRelativeToItsFolder) {
  const QString file = Path("config/vyn708k/station.sqlite");
  WriteText(Path("config/vyn708k/databases.ini"),
            "; results of this station\n[Other]\ndriver=QPSQL\ndatabase=x\n"
            "[VYN_708K_Log]\ndriver=qsqlite\nfile=station.sqlite\n");
  std::vector<QString> schema;
  for (const auto& s : ResultsSchemaStatements()) schema.push_back(QString::fromStdString(s));
  // Builds the aliased database by hand, because a probe would not make it. The folder is there
  // already, since the aliases file was written into it.
  QuerySqlite(file, schema);
  ASSERT_TRUE(results_.Module.ProbeResultsDatabase());
  EXPECT_TRUE(results_.Module.AOTRecord->SaveToDatabase());
  EXPECT_EQ(RowCount(file, AOTResultsTableName), 1);
  // With an alias in force the default file must not appear beside it.
  EXPECT_FALSE(QFile::exists(Path("data/vyn708k/VYN_708K_Log.sqlite")));
}

struct RefusedAliases {
  const char* Case;
  QByteArray Text;        // the aliases file's content
  bool RefusedOnReading;  // refused by the file's own content, before any connect is tried
};

// The cases split by where they fail. A wrong section, driver or port (70000 is above 65535) is
// refused while reading, whereas an absent file or a server that does not answer is found only on
// connecting. The probe must report either kind by returning false, not by throwing.
TEST_F(Aliases, AliasesTheEngineCannotUseMakeTheProbeFail) {
  const RefusedAliases cases[] = {
      {"name missing", "[VYN_708K_Logs]\ndriver=QSQLITE\nfile=a.sqlite\n", true},
      {"file missing", "[VYN_708K_Log]\ndriver=QSQLITE\nfile=absent.sqlite\n", false},
      {"no file given", "[VYN_708K_Log]\ndriver=QSQLITE\n", true},
      {"unknown driver", "[VYN_708K_Log]\ndriver=QODBC\nfile=a.sqlite\n", true},
      {"bad port", "[VYN_708K_Log]\ndriver=QPSQL\nhost=127.0.0.1\nport=70000\ndatabase=r\n", true},
      {"nothing listening", "[VYN_708K_Log]\ndriver=QPSQL\nhost=127.0.0.1\nport=1\ndatabase=r\n",
       false},
  };
  const QString aliases = Path("named/databases.ini");
  ScopedEnv named("VYN708K_DATABASES", aliases);
  for (const auto& c : cases) {
    WriteText(aliases, c.Text);
    if (c.RefusedOnReading) {
      EXPECT_THROW(ReadAlias(aliases, ResultsDatabaseName), EDatabaseError) << c.Case;
    } else {
      EXPECT_NO_THROW(ReadAlias(aliases, ResultsDatabaseName)) << c.Case;
    }
    EXPECT_FALSE(results_.Module.ProbeResultsDatabase()) << c.Case;
    EXPECT_FALSE(results_.Module.VYN_Database.Connected()) << c.Case;
  }
  // A variable that names a missing file must fail as well and not fall back to the default, which
  // the last file check confirms.
  QFile::remove(aliases);
  EXPECT_FALSE(results_.Module.ProbeResultsDatabase())
      << "a named aliases file that does not exist";
  EXPECT_FALSE(results_.Module.AINRecord) << "no probe succeeded";
  // The aliases file itself was just removed, so any file left here would be a database created by
  // a failed probe.
  EXPECT_EQ(QDir(Path("named")).entryList(QDir::Files), QStringList{})
      << "no database file was made";
  EXPECT_FALSE(QFile::exists(Path("data/vyn708k/VYN_708K_Log.sqlite")));
  EXPECT_TRUE(results_.Messages.empty());
}

// A password never belongs in the aliases file, whatever the driver: the same
// refusal for an SQLite alias whose database is there and usable.
TEST_F(Aliases, PasswordInTheAliasesFileIsRefusedForEveryDriver) {
  const QString aliases = Path("named/databases.ini");
  ScopedEnv named("VYN708K_DATABASES", aliases);
  WriteText(aliases, "[VYN_708K_Log]\ndriver=QSQLITE\nfile=station.sqlite\n");
  std::vector<QString> schema;
  for (const auto& s : ResultsSchemaStatements()) schema.push_back(QString::fromStdString(s));
  QuerySqlite(Path("named/station.sqlite"), schema);
  // Sets the baseline: the same alias works without a password entry, so the SQLite refusals below
  // come from that entry alone.
  ASSERT_TRUE(results_.Module.ProbeResultsDatabase()) << "the SQLite alias itself is usable";

  // The key is matched whatever its case, an empty value counts as much as a filled one, and the
  // driver's options are searched too.
  const std::pair<const char*, QByteArray> cases[] = {
      {"PostgreSQL, password kept",
       "[VYN_708K_Log]\ndriver=QPSQL\nhost=127.0.0.1\ndatabase=r\nuser=u\npassword=secret\n"},
      {"PostgreSQL, password in the driver's options",
       "[VYN_708K_Log]\ndriver=QPSQL\nhost=127.0.0.1\ndatabase=r\nconnect_options=sslmode=disable "
       "PassWord=secret\n"},
      {"SQLite, password kept",
       "[VYN_708K_Log]\ndriver=QSQLITE\nfile=station.sqlite\npassword=secret\n"},
      {"SQLite, empty password",
       "[VYN_708K_Log]\ndriver=QSQLITE\nfile=station.sqlite\nPassword=\n"},
      {"SQLite, password in the driver's options",
       "[VYN_708K_Log]\ndriver=QSQLITE\nfile=station.sqlite\nconnect_options=password=secret\n"},
  };
  const std::string refusal =
      aliases.toStdString() +
      " [VYN_708K_Log]: passwords are not read from the aliases file; put them in ~/.pgpass or "
      "PGPASSFILE";
  for (const auto& [name, text] : cases) {
    WriteText(aliases, text);
    try {
      ReadAlias(aliases, ResultsDatabaseName);
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << name << ": taken";
    } catch (const EDatabaseError& error) {
      // The expected side is a std::string, so the texts are compared and not the pointers.
      EXPECT_EQ(error.what(), refusal) << name;
    }
    EXPECT_FALSE(results_.Module.ProbeResultsDatabase()) << name;
  }
  EXPECT_TRUE(results_.Messages.empty());
}

TEST_F(Aliases, TwoProcessesStartingWithoutDatabaseShareOneNewFile) {
  constexpr int rowsEach = 20;
  // A fatal failure inside a helper ends only the helper, so this wrapper is needed to stop the
  // test before it counts rows.
  ASSERT_NO_FATAL_FAILURE(RunTwoAppendingStations(rowsEach));
  // Both stations save 20 rows, so 40 must be present; fewer would mean that rows of one were
  // lost, for instance by its file being replaced.
  EXPECT_EQ(RowCount(Path("data/vyn708k/VYN_708K_Log.sqlite"), AINResultsTableName), 2 * rowsEach);
}

}  // namespace
}  // namespace vyn::test
