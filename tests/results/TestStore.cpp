/*
 * Gives each test a private results database and the means to inspect it from outside the library
 * under test. A store writes an aliases file that leads the library to the database, while the
 * store's own SQL runs over a separate, lazily opened connection that Exec and Rows share. The two
 * backends differ in how they isolate a test and how they cut the library off: SQLite moves its
 * file away, PostgreSQL rewrites the aliases with a dead port. The aliases file takes effect once
 * ScopedEnv has put its path in the environment, which child processes inherit.
 */
#include "TestStore.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QUuid>
#include <stdexcept>

#include "results/DatabaseAliases.h"
#include "results/ResultsSchema.h"
#include "results/VYN_Database.h"

namespace vyn::test {
namespace {

// Names an aliases file that describes the running test server. PostgresStore reads the host,
// port, database and user from it.
constexpr const char* PostgresServerVariable = "VYN708K_PG_DATABASES";

// Truncates, so a later WriteAliases replaces the old settings. The temporary stream flushes at
// the end of its statement, before the file closes.
void WriteFile(const QString& path, const QString& text) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw std::runtime_error("cannot write " + path.toStdString());
  QTextStream(&file) << text;
}

// A local port with nothing listening on it: bound once, then released.
int DeadPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays zero, which asks the system to choose a free one; getsockname then reads back
  // which it was. Once the socket is closed, connecting there is refused.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

class SqliteStore : public TestStore {
 public:
  SqliteStore() : file_(FileInDir("results.sqlite")) { WriteAliases(true); }

  void SetReachable(bool reachable) override {
    // The tool opens an aliased file only when it exists: move it away and back.
    QSqlDatabase::database(connection_, false).close();
    const QString away = file_ + ".away";
    // QFile::rename doesn't overwrite and fails on a missing source, so calls must alternate:
    // making the store reachable when it already is throws.
    if (!(reachable ? QFile::rename(away, file_) : QFile::rename(file_, away))) {
      throw std::runtime_error("cannot move the database file");
    }
  }

 protected:
  // The flag is ignored because reachability depends on where the file is, not on the aliases. The
  // entry is a bare file name, and the database lies in the same folder as the aliases file.
  void WriteAliases(bool) override {
    WriteFile(aliasesFile_, "[VYN_708K_Log]\ndriver=QSQLITE\nfile=results.sqlite\n");
  }

  // Only registers the connection. Admin opens it, and reopens it after SetReachable has closed
  // it.
  QSqlDatabase OpenAdmin() override {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection_);
    db.setDatabaseName(file_);
    return db;
  }

 private:
  QString file_;
};

class PostgresStore : public TestStore {
 public:
  PostgresStore()
      : server_(ReadAlias(qEnvironmentVariable(PostgresServerVariable), ResultsDatabaseName)),
        schema_("t_" + QUuid::createUuid().toString(QUuid::Id128)) {
    // The schema has a random name, so tests sharing the server's database don't see each other's
    // tables. The name is a letter, an underscore and hex digits, and so needs no quotes in the
    // connection options.
    Exec("CREATE SCHEMA " + QuotedIdentifier(schema_));
    Exec("SET search_path TO " + QuotedIdentifier(schema_));
    WriteAliases(true);
  }

  // Runs before the base destructor, while the connection still exists. CASCADE takes the tables
  // along, and a failure is swallowed because a destructor must not throw.
  ~PostgresStore() override {
    try {
      Exec("DROP SCHEMA " + QuotedIdentifier(schema_) + " CASCADE");
    } catch (const std::exception&) {
    }
  }

  // Only the library's route is cut: the store's own connection stays up and can still run SQL.
  void SetReachable(bool reachable) override { WriteAliases(reachable); }

 protected:
  void WriteAliases(bool reachable) override {
    const int port = reachable ? server_.Port : DeadPort();
    WriteFile(aliasesFile_,
              QString("[VYN_708K_Log]\ndriver=QPSQL\nhost=%1\nport=%2\ndatabase=%3\nuser=%4\n"
                      "connect_options=options=-csearch_path=%5\n")
                  .arg(server_.Host)
                  .arg(port)
                  .arg(server_.DatabaseName, server_.User, schema_));
  }

  QSqlDatabase OpenAdmin() override {
    QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", connection_);
    db.setHostName(server_.Host);
    db.setPort(server_.Port);
    db.setDatabaseName(server_.DatabaseName);
    db.setUserName(server_.User);
    // Gives this connection the same search path as the aliases file gives the library, so
    // unqualified table names mean the same tables to both.
    db.setConnectOptions("options=-csearch_path=" + schema_);
    return db;
  }

 private:
  DatabaseSettings server_;
  QString schema_;
};

}  // namespace

std::string BackendName(Backend backend) {
  return backend == Backend::SQLite ? "SQLite" : "PostgreSQL";
}

ScopedEnv::ScopedEnv(const char* name, const QString& value)
    : name_(name), hadValue_(qEnvironmentVariableIsSet(name)), oldValue_(qgetenv(name)) {
  // A null string removes the variable, while an empty but non-null one sets it to empty. The old
  // value was already read in the initialiser list.
  if (value.isNull()) {
    qunsetenv(name);
  } else {
    qputenv(name, value.toLocal8Bit());
  }
}

ScopedEnv::~ScopedEnv() {
  // The flag keeps a variable that was unset from coming back as set but empty.
  if (hadValue_) {
    qputenv(name_.c_str(), oldValue_);
  } else {
    qunsetenv(name_.c_str());
  }
}

std::string TestStore::Unavailable(Backend backend) {
  if (backend == Backend::PostgreSQL && qEnvironmentVariableIsEmpty(PostgresServerVariable)) {
    return std::string(PostgresServerVariable) +
           " is not set: start a server with eval \"$(scripts/postgres-test-server.sh start)\"";
  }
  return {};
}

std::unique_ptr<TestStore> TestStore::Make(Backend backend) {
  if (backend == Backend::SQLite) return std::make_unique<SqliteStore>();
  return std::make_unique<PostgresStore>();
}

// dir_ is declared before aliasesFile_, so the folder exists when FileInDir is called here. The
// random connection name keeps stores apart in Qt's process-wide list.
TestStore::TestStore()
    : aliasesFile_(FileInDir("databases.ini")),
      connection_("test_store_" + QUuid::createUuid().toString(QUuid::Id128)) {}

TestStore::~TestStore() {
  // The temporary handle is gone by the end of this statement, so removeDatabase finds no copy in
  // use.
  QSqlDatabase::database(connection_, false).close();
  QSqlDatabase::removeDatabase(connection_);
}

QSqlDatabase TestStore::Admin() {
  // Passing false stops Qt from opening the connection by itself, so a failure is reported below
  // with its error text.
  QSqlDatabase db = QSqlDatabase::contains(connection_) ? QSqlDatabase::database(connection_, false)
                                                        : OpenAdmin();
  if (!db.isOpen() && !db.open())
    throw std::runtime_error("test connection: " + db.lastError().text().toStdString());
  return db;
}

void TestStore::Exec(const QString& sql) {
  QSqlQuery query(Admin());
  if (!query.exec(sql)) {
    throw std::runtime_error(sql.left(80).toStdString() + ": " +
                             query.lastError().text().toStdString());
  }
}

void TestStore::CreateTables(const std::vector<QString>& changes) {
  // The tables must exist before the changes, which alter or drop them, are applied in the order
  // given.
  for (const auto& statement : ResultsSchemaStatements()) Exec(QString::fromStdString(statement));
  for (const auto& change : changes) Exec(change);
}

std::vector<QSqlRecord> TestStore::Rows(const QString& table) {
  QSqlQuery query(Admin());
  if (!query.exec("SELECT * FROM " + QuotedIdentifier(table))) {
    throw std::runtime_error("reading " + table.toStdString() + ": " +
                             query.lastError().text().toStdString());
  }
  std::vector<QSqlRecord> rows;
  while (query.next()) rows.push_back(query.record());
  return rows;
}

void RunTwoAppendingStations(int rowsEach) {
  QProcess workers[2];
  // Both workers are started before either is waited for, so that their appends overlap.
  for (int i = 0; i < 2; ++i) {
    workers[i].setProcessChannelMode(QProcess::ForwardedErrorChannel);
    workers[i].start(RESULTS_APPEND_WORKER,
                     {QString("station%1").arg(i), QString::number(rowsEach)});
  }
  for (auto& worker : workers) {
    ASSERT_TRUE(worker.waitForFinished(120'000));
    EXPECT_EQ(worker.exitCode(), 0);
  }
}

// The assertions stop at a missing or NULL column, which would otherwise convert to false, 0 or an
// empty text and could match. The expected value's type picks the comparison, so a boolean that
// the driver returns as 1 still equals true.
void ExpectColumn(const QSqlRecord& row, const std::string& column, const QVariant& expected) {
  const QString name = QString::fromStdString(column);
  ASSERT_TRUE(row.contains(name)) << column;
  const QVariant actual = row.value(name);
  ASSERT_FALSE(actual.isNull()) << column << " is NULL";
  switch (expected.typeId()) {
    case QMetaType::Bool:
      EXPECT_EQ(actual.toBool(), expected.toBool()) << column;
      break;
    case QMetaType::Int:
      EXPECT_EQ(actual.toInt(), expected.toInt()) << column;
      break;
    default:
      EXPECT_EQ(AsText(actual).toStdString(), expected.toString().toStdString()) << column;
  }
}

QString AsText(const QVariant& value) {
  // Drivers may return a date-time as QDateTime or as text; formatting the first kind lets both be
  // compared with one expected string.
  if (value.typeId() == QMetaType::QDateTime)
    return value.toDateTime().toString(u"yyyy-MM-dd hh:mm:ss.zzz");
  return value.toString();
}

}  // namespace vyn::test
