/*
 * Wraps one Qt SQL connection and the tables used over it. Connecting turns the alias into
 * settings, makes the embedded file if asked, then opens a connection registered with Qt under a
 * name unique to the object. Each table enters itself in its database's list by raw pointer, so
 * that disconnecting can close it; a database must therefore outlive its tables. An open table
 * knows its column names, gathers one row in memory through Append and SetField, and sends nothing
 * to the database before Post.
 */
#include "results/DatabaseLayer.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <QUuid>
#include <algorithm>

#include "results/DatabaseAliases.h"
#include "results/EmbeddedDatabase.h"

namespace vyn {
namespace {

constexpr int SqliteBusyTimeoutMs = 10'000;  // another station's write in progress
constexpr int PostgresConnectTimeoutS = 10;
// Every statement of a PostgreSQL session, and every lock it waits for (a table
// that another session has locked), ends within the same bound.
constexpr int PostgresStatementTimeoutMs = 10'000;

[[noreturn]] void Fail(const QString& text) { throw EDatabaseError(text.toStdString()); }

void Configure(QSqlDatabase& db, const DatabaseSettings& s) {
  if (s.Driver == "QSQLITE") {
    // mode=rw: an aliased file that is missing is an error, not a new empty database.
    db.setDatabaseName(QUrl::fromLocalFile(s.File).toString(QUrl::FullyEncoded) + "?mode=rw");
    // Without QSQLITE_OPEN_URI the driver would take the whole "file:...?mode=rw" text as a plain
    // file name.
    db.setConnectOptions("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=" +
                         QString::number(SqliteBusyTimeoutMs));
  } else {
    db.setHostName(s.Host);
    if (s.Port > 0) db.setPort(s.Port);
    db.setDatabaseName(s.DatabaseName);
    db.setUserName(s.User);
    QString options = "connect_timeout=" + QString::number(PostgresConnectTimeoutS);
    // Qt separates options with ';', so an alias with sslmode=require gives
    // "connect_timeout=10;sslmode=require".
    if (!s.ConnectOptions.isEmpty()) options += ';' + s.ConnectOptions;
    db.setConnectOptions(options);
  }
}

// Applies the session's own settings once the connection is open; "" or the error.
QString StartSession(QSqlDatabase& db, const DatabaseSettings& s) {
  // SQLite needs nothing here: its wait is already bounded by the busy timeout among the connect
  // options.
  if (s.Driver != "QPSQL") return {};
  QSqlQuery query(db);
  const QString bound = QString::number(PostgresStatementTimeoutMs);
  // PostgreSQL reads a bare number for these settings as milliseconds, so 10000 means 10 s.
  for (const char* setting : {"statement_timeout", "lock_timeout"}) {
    if (!query.exec(QString("SET %1 = %2").arg(setting, bound))) return query.lastError().text();
  }
  return {};
}

}  // namespace

// Inner quotes are doubled before the outer pair is added, so a"b becomes "a""b". Table names such
// as VYN-708K-Log need the quotes, since SQL would read the bare hyphens as minus signs.
QString QuotedIdentifier(const QString& name) {
  QString inner = name;
  inner.replace(QLatin1String("\""), QLatin1String("\"\""));
  return QLatin1Char('"') + inner + QLatin1Char('"');
}

// ---- TDatabase ----

TDatabase::TDatabase(std::string databaseName)
    : databaseName_(std::move(databaseName)),
      connectionName_("vyn_results_" + QUuid::createUuid().toString(QUuid::Id128)) {}

TDatabase::~TDatabase() { Disconnect(); }

void TDatabase::SetConnected(bool connected) {
  // Asking for the present state does nothing, so a second connect can't register the connection
  // name again.
  if (connected == connected_) return;
  if (connected) {
    Connect();
  } else {
    Disconnect();
  }
}

QSqlDatabase TDatabase::Connection() const {
  if (!connected_) Fail("database " + QString::fromStdString(databaseName_) + " is not connected");
  // The false keeps Qt from opening a closed connection by itself. The result is a handle on the
  // shared connection; callers must let go of it before Disconnect removes the name.
  return QSqlDatabase::database(connectionName_, false);
}

void TDatabase::Connect() {
  // Both calls may throw, and they run before anything is registered with Qt, so there is nothing
  // to undo then.
  const DatabaseSettings settings = ResolveDatabaseAlias(databaseName_);
  if (settings.CreateFile) EnsureEmbeddedDatabase(settings.File);
  QString error;
  {
    // The handle lives in this inner block because Qt wants no handle left when removeDatabase
    // runs. The error text is carried out of the block, and the throw waits until the name is
    // removed, so a later connect can register it afresh.
    QSqlDatabase db = QSqlDatabase::addDatabase(settings.Driver, connectionName_);
    if (!db.isValid()) {
      error = "the database driver " + settings.Driver + " is not available";
    } else {
      Configure(db, settings);
      if (!db.open()) {
        error = db.lastError().text();
      } else {
        error = StartSession(db, settings);
        if (!error.isEmpty()) db.close();
      }
    }
  }
  if (!error.isEmpty()) {
    QSqlDatabase::removeDatabase(connectionName_);
    Fail("cannot connect to database " + QString::fromStdString(databaseName_) + ": " + error);
  }
  connected_ = true;
}

void TDatabase::Disconnect() {
  // Closing a table only clears its memory and leaves tables_ unchanged, so this loop is sound
  // even when the database was not connected.
  for (TTable* table : tables_) table->SetActive(false);
  if (!connected_) return;
  // The temporary handle ends with this statement, before the name is removed on the next.
  QSqlDatabase::database(connectionName_, false).close();
  QSqlDatabase::removeDatabase(connectionName_);
  connected_ = false;
}

// ---- TTable ----

TTable::TTable(TDatabase& database, std::string tableName)
    : database_(database), tableName_(std::move(tableName)) {
  database_.tables_.push_back(this);
}

// Leaves the database's list, so a later Disconnect doesn't reach a destroyed table.
TTable::~TTable() { std::erase(database_.tables_, this); }

void TTable::SetActive(bool active) {
  if (active == active_) return;
  // The old row and columns go before the query is tried, so a failed open leaves the table
  // inactive and empty.
  appending_ = false;
  row_.clear();
  columns_.clear();
  if (!active) {
    active_ = false;
    return;
  }
  const QString table = QString::fromStdString(tableName_);
  QSqlQuery query(database_.Connection());
  // The condition is never true, so no row is fetched, yet the result still describes the columns.
  // The query also fails here if the table is missing, rather than at the first Post.
  if (!query.exec("SELECT * FROM " + QuotedIdentifier(table) + " WHERE 1 = 0")) {
    Fail("cannot open table " + table + ": " + query.lastError().text());
  }
  const QSqlRecord record = query.record();
  for (int i = 0; i < record.count(); ++i) columns_.push_back(record.fieldName(i));
  active_ = true;
}

void TTable::Append() {
  RequireActive("append to");
  row_.clear();
  appending_ = true;
}

void TTable::SetField(const std::string& columnName, const QVariant& value) {
  RequireActive("set a column of");
  if (!appending_) Fail("no row appended to table " + QString::fromStdString(tableName_));
  const QString& column = FindColumn(columnName);
  auto same = [&](const auto& entry) { return entry.first == column; };
  // Entries are kept under the database's own spelling, so setting "serial_no" and then
  // "SERIAL_NO" changes one entry instead of naming the column twice in the INSERT.
  if (auto it = std::find_if(row_.begin(), row_.end(), same); it != row_.end()) {
    it->second = value;
  } else {
    row_.emplace_back(column, value);
  }
}

void TTable::Post() {
  RequireActive("post to");
  if (!appending_) Fail("no row appended to table " + QString::fromStdString(tableName_));
  QSqlQuery query(database_.Connection());
  if (!query.prepare(InsertStatement())) {
    // A failure here or in exec leaves the row in place: Post may be tried again, while Append or
    // closing the table drops it.
    Fail("cannot post to table " + QString::fromStdString(tableName_) + ": " +
         query.lastError().text());
  }
  // Values bind by position, so this loop must run over row_ in the same order as InsertStatement.
  for (const auto& [column, value] : row_) query.addBindValue(value);
  if (!query.exec()) {
    Fail("cannot post to table " + QString::fromStdString(tableName_) + ": " +
         query.lastError().text());
  }
  appending_ = false;
  row_.clear();
}

void TTable::RequireActive(const char* operation) const {
  if (!active_) {
    Fail(QString("cannot ") + operation + " table " + QString::fromStdString(tableName_) +
         ": it is not open");
  }
}

const QString& TTable::FindColumn(const std::string& columnName) const {
  const QString name = QString::fromStdString(columnName);
  // An exact match wins over one that differs in case, since quoted names in PostgreSQL may differ
  // by case alone. The reference returned points into columns_ and ends when the table is closed.
  auto exact = std::find(columns_.begin(), columns_.end(), name);
  if (exact != columns_.end()) return *exact;
  auto anyCase = std::find_if(columns_.begin(), columns_.end(), [&](const QString& c) {
    return c.compare(name, Qt::CaseInsensitive) == 0;
  });
  if (anyCase == columns_.end()) {
    Fail("table " + QString::fromStdString(tableName_) + " has no column " + name);
  }
  return *anyCase;
}

QString TTable::InsertStatement() const {
  const QString table = QuotedIdentifier(QString::fromStdString(tableName_));
  // A row with no column set can't use the form below, as an empty column list is not valid SQL;
  // this form fills every column with its default.
  if (row_.empty()) return "INSERT INTO " + table + " DEFAULT VALUES";
  QStringList columns;
  QStringList marks;
  for (const auto& entry : row_) {
    columns << QuotedIdentifier(entry.first);
    marks << "?";
  }
  return "INSERT INTO " + table + " (" + columns.join(", ") + ") VALUES (" + marks.join(", ") + ")";
}

}  // namespace vyn
