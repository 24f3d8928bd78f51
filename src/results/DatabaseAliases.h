#pragma once
// How the database layer finds a database by its alias ("VYN_708K_Log").
//
// The aliases file is the one named by VYN708K_DATABASES (when not empty), else
// $XDG_CONFIG_HOME/vyn708k/databases.ini (~/.config when unset). It holds one
// INI section per alias ("; comment" lines allowed), either
//
//   [VYN_708K_Log]
//   driver=QSQLITE
//   file=results.sqlite
//
// or
//
//   [VYN_708K_Log]
//   driver=QPSQL
//   host=results-server
//   port=5432
//   database=vyn_results
//   user=station7
//   ; optional, handed to the driver as it stands:
//   connect_options=sslmode=require
//
// A relative SQLite file is relative to the aliases file's folder; the file
// must exist. Passwords are never kept here, for any driver (neither as
// password= nor inside connect_options, both refused): libpq reads PostgreSQL's
// from ~/.pgpass, PGPASSFILE or a service file. With no aliases file at all, every
// alias means the embedded default: the SQLite file
// $XDG_DATA_HOME/vyn708k/<alias>.sqlite (~/.local/share when unset), created
// with the results tables when it does not exist.
#include <QString>
#include <optional>
#include <string>

namespace vyn {

struct DatabaseSettings {
  QString Driver;           // "QSQLITE" or "QPSQL"
  QString File;             // QSQLITE: absolute path of the database file
  bool CreateFile = false;  // QSQLITE: the embedded default, made when missing
  QString Host;             // QPSQL
  int Port = -1;            // QPSQL, -1 for the driver's default
  QString DatabaseName;     // QPSQL
  QString User;             // QPSQL
  QString ConnectOptions;   // QPSQL: passed to the driver as they stand
};

// The aliases file in force, or none when no file is named and the default
// place holds none.
std::optional<QString> AliasesFilePath();

// The embedded default database file for an alias.
QString DefaultDatabaseFile(const std::string& alias);

// Reads one alias from an aliases file. Throws EDatabaseError when the file
// can't be read, lacks the alias, or the alias's entries are incomplete.
DatabaseSettings ReadAlias(const QString& aliasesFile, const std::string& alias);

// The settings in force for an alias (aliases file or embedded default).
DatabaseSettings ResolveDatabaseAlias(const std::string& alias);

}  // namespace vyn
