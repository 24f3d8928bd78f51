/*
 * Builds a new SQLite file from the schema statements under a scratch name, then gives it its
 * final name with a hard link. A file that is already there is accepted without a look at its
 * contents.
 */
#include "results/EmbeddedDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QUuid>
#include <filesystem>
#include <system_error>

#include "results/DatabaseLayer.h"
#include "results/ResultsSchema.h"

namespace vyn {
namespace {

[[noreturn]] void Fail(const QString& text) { throw EDatabaseError(text.toStdString()); }

// Runs the schema in one transaction on a fresh SQLite file; returns an error text or "".
QString CreateTables(const QString& file) {
  const QString connection = "vyn_results_create_" + QUuid::createUuid().toString(QUuid::Id128);
  QString error;
  {
    // The query and the handle must both be gone before removeDatabase, hence the inner block.
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
    db.setDatabaseName(file);
    if (!db.open()) {
      error = db.lastError().text();
    } else {
      QSqlQuery q(db);
      db.transaction();
      for (const auto& statement : ResultsSchemaStatements()) {
        if (!q.exec(QString::fromStdString(statement))) {
          error = q.lastError().text();
          break;
        }
      }
      // Ends the last statement so that it can't hold up the commit. After an error there is no
      // commit, and closing the connection rolls the transaction back.
      q.finish();
      if (error.isEmpty() && !db.commit()) error = db.lastError().text();
      db.close();
    }
  }
  QSqlDatabase::removeDatabase(connection);
  return error;
}

}  // namespace

void EnsureEmbeddedDatabase(const QString& file) {
  if (QFileInfo::exists(file)) return;
  const QString dir = QFileInfo(file).absolutePath();
  if (!QDir().mkpath(dir)) Fail("cannot make the folder " + dir);

  // The scratch file shares the target's folder because a hard link can't cross file systems. Its
  // destructor removes only the scratch name; the linked file stays.
  QTemporaryFile scratch(dir + "/.vyn708k-new-XXXXXX.sqlite");
  if (!scratch.open()) Fail("cannot make a file in " + dir + ": " + scratch.errorString());
  scratch.close();
  if (const QString error = CreateTables(scratch.fileName()); !error.isEmpty()) {
    Fail("cannot create the results tables in " + file + ": " + error);
  }
  std::error_code ec;
  std::filesystem::create_hard_link(scratch.fileName().toStdString(), file.toStdString(), ec);
  // Unlike a rename, a link never replaces an existing file, so file_exists means that another
  // process finished first and its file is kept.
  if (ec && ec != std::errc::file_exists) {
    Fail("cannot create " + file + ": " + QString::fromStdString(ec.message()));
  }
}

}  // namespace vyn
