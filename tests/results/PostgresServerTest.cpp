// A results server that stops between two saves and comes back: a PostgreSQL
// server of this test's own, made by scripts/postgres-test-server.sh.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

#include "TestStore.h"
#include "module/Messages.h"
#include "results/DatabaseAliases.h"
#include "results/VYN_Database.h"

namespace vyn::test {
namespace {

// One run of the server script; answers its standard output.
QString RunScript(const QString& command, const QString& state = {}) {
  // The state path travels in the child's environment only, so the test's own environment stays as
  // it was. The start command is run without one, because the path first appears in its output.
  QProcess script;
  if (!state.isEmpty()) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VYN708K_PG_STATE", state);
    script.setProcessEnvironment(env);
  }
  script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  script.start(POSTGRES_TEST_SERVER, {command});
  // A script that fails to start or runs past two minutes counts as failed, just like one with a
  // non-zero exit code.
  if (!script.waitForFinished(120'000) || script.exitCode() != 0) {
    throw std::runtime_error("postgres-test-server.sh " + command.toStdString() + " failed");
  }
  return QString::fromLocal8Bit(script.readAllStandardOutput());
}

// The value of "export NAME='value'" in start's output.
QString Exported(const QString& exports, const QString& name) {
  for (const QString& line : exports.split(u'\n')) {
    const QString prefix = "export " + name + "='";
    if (line.startsWith(prefix) && line.endsWith(u'\''))
      return line.mid(prefix.size(), line.size() - prefix.size() - 1);
  }
  throw std::runtime_error("start did not export " + name.toStdString());
}

class OwnServer {
 public:
  OwnServer() {
    const QString exports = RunScript("start");
    state_ = Exported(exports, "VYN708K_PG_STATE");
    aliases_ = Exported(exports, "VYN708K_PG_DATABASES");
  }
  // An exception leaving a destructor would end the whole test program, so a failing stop is
  // swallowed.
  ~OwnServer() {
    try {
      RunScript("stop", state_);
    } catch (const std::exception&) {
    }
  }
  void Pause() { RunScript("pause", state_); }
  void Resume() { RunScript("resume", state_); }
  const QString& Aliases() const { return aliases_; }

 private:
  QString state_;
  QString aliases_;
};

// Counts over a connection of its own, so the answer doesn't depend on the module under test. It
// stays -1 when the query fails, which can't be mistaken for an empty table.
int CountRows(const QString& aliases, const QString& serial) {
  const DatabaseSettings s = ReadAlias(aliases, ResultsDatabaseName);
  const QString connection = QUuid::createUuid().toString();
  int count = -1;
  {
    // The database handle and the query live in this inner block because Qt wants no copy of a
    // connection left when removeDatabase is called on it.
    QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", connection);
    db.setHostName(s.Host);
    db.setPort(s.Port);
    db.setDatabaseName(s.DatabaseName);
    db.setUserName(s.User);
    EXPECT_TRUE(db.open());
    QSqlQuery q(db);
    q.prepare("SELECT COUNT(*) FROM \"VYN-708K-Log\" WHERE \"SERIAL_NO\" = ?");
    q.addBindValue(serial);
    if (q.exec() && q.next()) count = q.value(0).toInt();
  }
  QSqlDatabase::removeDatabase(connection);
  return count;
}

TEST(PostgresServer, StoppedBetweenTwoSavesThenBack) {
  if (const auto reason = TestStore::Unavailable(Backend::PostgreSQL); !reason.empty())
    GTEST_SKIP() << reason;
  // Declared first and so destroyed last: the module goes, then the variable is restored, and only
  // then does the server stop.
  OwnServer server;
  ScopedEnv aliases("VYN708K_DATABASES", server.Aliases());
  ResultsModuleForTest results;

  // The probe makes AINRecord, so it has to succeed before the record is filled below.
  ASSERT_TRUE(results.Module.ProbeResultsDatabase())
      << "the server's tables come from db/schema.sql";
  results.Module.AINRecord->SERIAL_NO = "0000BEEF";
  EXPECT_TRUE(results.Module.AINRecord->SaveToDatabase());
  server.Pause();
  EXPECT_FALSE(results.Module.AINRecord->SaveToDatabase());
  EXPECT_EQ(results.Messages, std::vector<std::string>{"Unable to connect to database!"});
  // The failed save leaves the connection closed, so the save after Resume must connect afresh.
  EXPECT_FALSE(results.Module.VYN_Database.Connected());
  server.Resume();
  EXPECT_TRUE(results.Module.AINRecord->SaveToDatabase());
  // Three saves were tried and the one during the pause failed, hence two rows.
  EXPECT_EQ(CountRows(server.Aliases(), "0000BEEF"), 2);
}

}  // namespace
}  // namespace vyn::test
