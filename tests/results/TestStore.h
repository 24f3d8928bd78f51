#pragma once
// A results database of its own for one test, on SQLite (a file in a
// temporary folder) or on the PostgreSQL test server (a schema of its own in
// the server's database), reached through an aliases file of its own.
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "MessageRecorder.h"
#include "TempDir.h"
#include "module/Messages.h"
#include "results/VYN_Database.h"

namespace vyn::test {

enum class Backend { SQLite, PostgreSQL };
std::string BackendName(Backend backend);
inline void PrintTo(Backend backend, std::ostream* out) { *out << BackendName(backend); }

// Sets an environment variable for the life of the object, then restores it.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const QString& value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  bool hadValue_;
  QByteArray oldValue_;
};

class TestStore {
 public:
  // Why the backend can't be used here, or "" when it can.
  static std::string Unavailable(Backend backend);
  static std::unique_ptr<TestStore> Make(Backend backend);
  virtual ~TestStore();

  // Creates the results tables from the schema, then applies the changes.
  void CreateTables(const std::vector<QString>& changes = {});
  // Runs SQL on the test's own connection; throws on failure.
  void Exec(const QString& sql);
  std::vector<QSqlRecord> Rows(const QString& table);
  const QString& AliasesFile() const { return aliasesFile_; }
  // Makes the database unreachable for the tool, or reachable again.
  virtual void SetReachable(bool reachable) = 0;

 protected:
  TestStore();
  virtual void WriteAliases(bool reachable) = 0;
  virtual QSqlDatabase OpenAdmin() = 0;
  QSqlDatabase Admin();

  TempDir dir_{"vyn708k-store"};
  QString FileInDir(const char* name) const { return QString::fromStdString(dir_.File(name)); }
  QString aliasesFile_;
  QString connection_;
};

// Runs two worker processes at once, as two stations, each appending rowsEach
// analog input rows through the results store, and checks that both ended well.
void RunTwoAppendingStations(int rowsEach);

// A results data module of the test's own, with the messages shown recorded for the
// life of the object.
class ResultsModuleForTest {
 public:
  ResultsModuleForTest() = default;
  ResultsModuleForTest(const ResultsModuleForTest&) = delete;
  ResultsModuleForTest& operator=(const ResultsModuleForTest&) = delete;

  // A record made by a test, saved through Module.
  template <class Record>
  std::unique_ptr<Record> Adopt(std::unique_ptr<Record> record) {
    record->DataModule = &Module;
    return record;
  }

  MessageRecorder recorder;
  std::vector<std::string>& Messages = recorder.messages;
  TDataModule_Results Module;
};

// The column's value as text, a date-time as "yyyy-MM-dd hh:mm:ss.zzz".
QString AsText(const QVariant& value);

// The row's column holds `expected`: a bool, an int, or a text (a date-time as AsText
// writes it); a missing or NULL column fails.
void ExpectColumn(const QSqlRecord& row, const std::string& column, const QVariant& expected);

}  // namespace vyn::test
