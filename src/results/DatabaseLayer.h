#pragma once
// The database layer of the results store, over Qt SQL: a database component
// found by its alias and connected or disconnected by setting its state, and
// table components opened and closed by setting theirs, which append one row,
// set its columns by name (without regard to case) and post it in one
// statement. Every failure is raised as EDatabaseError. No wait is unbounded:
// a connect, a statement or a lock that another session holds ends within
// 10 s, on SQLite (its busy wait) and on PostgreSQL (the session's timeouts).
#include <QString>
#include <QVariant>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class QSqlDatabase;

namespace vyn {

class EDatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TTable;

class TDatabase {
 public:
  explicit TDatabase(std::string databaseName);
  ~TDatabase();
  TDatabase(const TDatabase&) = delete;
  TDatabase& operator=(const TDatabase&) = delete;

  const std::string& DatabaseName() const { return databaseName_; }
  bool Connected() const { return connected_; }
  // Connecting resolves the alias and opens the connection; disconnecting
  // first closes every table of this database and never fails.
  void SetConnected(bool connected);

  // The open connection; raises when not connected.
  QSqlDatabase Connection() const;

 private:
  friend class TTable;
  void Connect();
  void Disconnect();

  std::string databaseName_;
  QString connectionName_;
  bool connected_ = false;
  std::vector<TTable*> tables_;
};

class TTable {
 public:
  TTable(TDatabase& database, std::string tableName);
  ~TTable();
  TTable(const TTable&) = delete;
  TTable& operator=(const TTable&) = delete;

  const std::string& TableName() const { return tableName_; }
  bool Active() const { return active_; }
  // Opening needs the database connected and the table present; closing drops
  // a row that was appended but not posted, and never fails.
  void SetActive(bool active);

  // Starts a new, empty row (dropping one not yet posted).
  void Append();
  // Sets a column of the new row; the name matches without regard to case.
  void SetField(const std::string& columnName, const QVariant& value);
  // Inserts the new row in one statement: it is stored whole or not at all.
  void Post();

  // The table's column names as the database spells them (while active).
  const std::vector<QString>& ColumnNames() const { return columns_; }

 private:
  void RequireActive(const char* operation) const;
  const QString& FindColumn(const std::string& columnName) const;
  QString InsertStatement() const;

  TDatabase& database_;
  std::string tableName_;
  bool active_ = false;
  std::vector<QString> columns_;
  bool appending_ = false;
  std::vector<std::pair<QString, QVariant>> row_;
};

// A quoted SQL identifier: "name" with inner double quotes doubled.
QString QuotedIdentifier(const QString& name);

}  // namespace vyn
