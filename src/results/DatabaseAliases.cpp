#include "results/DatabaseAliases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <map>

#include "results/DatabaseLayer.h"

namespace vyn {
namespace {

QString EnvPath(const char* name) { return QDir::fromNativeSeparators(qEnvironmentVariable(name)); }

// An XDG base directory: the variable when it is an absolute path, else the fallback under home.
QString XdgDir(const char* variable, const QString& fallbackUnderHome) {
  const QString dir = EnvPath(variable);
  if (!dir.isEmpty() && QDir::isAbsolutePath(dir)) return dir;
  return QDir::homePath() + u'/' + fallbackUnderHome;
}

[[noreturn]] void Fail(const QString& text) { throw EDatabaseError(text.toStdString()); }

// Whether the driver's connect options (separated by ";" or, as libpq reads
// them, by spaces) hand it a password.
bool NamesPassword(const QString& connectOptions) {
  static const QRegularExpression separators(QStringLiteral("[;\\s]+"));
  for (const QString& option : connectOptions.split(separators, Qt::SkipEmptyParts)) {
    if (option.section(u'=', 0, 0).trimmed().compare(u"password", Qt::CaseInsensitive) == 0)
      return true;
  }
  return false;
}

// The entries of one section of an INI file: "key=value" lines under
// "[section]", names and keys without regard to case, ";" or "#" lines as comments.
// Read afresh at every connect, so an edited file takes effect at once.
using Section = std::map<QString, QString>;

std::optional<Section> ReadSection(QFile& file, const QString& wanted) {
  std::optional<Section> found;
  bool inWanted = false;
  QTextStream in(&file);
  for (QString line; in.readLineInto(&line);) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
    if (line.startsWith(u'[') && line.endsWith(u']')) {
      inWanted = line.mid(1, line.size() - 2).trimmed().compare(wanted, Qt::CaseInsensitive) == 0;
      if (inWanted && !found) found.emplace();
      continue;
    }
    const auto equals = line.indexOf(u'=');
    if (inWanted && equals > 0)
      (*found)[line.left(equals).trimmed().toLower()] = line.mid(equals + 1).trimmed();
  }
  return found;
}

QString Entry(const Section& section, const QString& key) {
  const auto it = section.find(key);
  return it == section.end() ? QString() : it->second;
}

QString Required(const Section& section, const QString& key, const QString& where) {
  QString value = Entry(section, key);
  if (value.isEmpty()) Fail(where + ": no " + key + " given");
  return value;
}

}  // namespace

std::optional<QString> AliasesFilePath() {
  // An empty variable names no file, as for the XDG variables.
  if (const QString named = EnvPath("VYN708K_DATABASES"); !named.isEmpty()) return named;
  const QString path = XdgDir("XDG_CONFIG_HOME", ".config") + "/vyn708k/databases.ini";
  if (QFileInfo::exists(path)) return path;
  return std::nullopt;
}

QString DefaultDatabaseFile(const std::string& alias) {
  return XdgDir("XDG_DATA_HOME", ".local/share") + "/vyn708k/" + QString::fromStdString(alias) +
         ".sqlite";
}

DatabaseSettings ReadAlias(const QString& aliasesFile, const std::string& alias) {
  const QFileInfo info(aliasesFile);
  if (!info.isFile() || !info.isReadable()) Fail("aliases file " + aliasesFile + " cannot be read");
  QFile file(aliasesFile);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    Fail("aliases file " + aliasesFile + " cannot be read");
  const QString name = QString::fromStdString(alias);
  const std::optional<Section> found = ReadSection(file, name);
  if (!found) Fail("unknown database alias " + name + " in " + aliasesFile);
  const Section& ini = *found;
  const QString where = aliasesFile + " [" + name + "]";

  // Whatever the driver: a password never belongs in this file.
  if (ini.count("password") || NamesPassword(Entry(ini, "connect_options"))) {
    Fail(where +
         ": passwords are not read from the aliases file; put them in ~/.pgpass or PGPASSFILE");
  }
  DatabaseSettings s;
  s.Driver = Required(ini, "driver", where).toUpper();
  if (s.Driver == "QSQLITE") {
    const QString file = Required(ini, "file", where);
    s.File = QDir::cleanPath(info.absoluteDir().absoluteFilePath(QDir::fromNativeSeparators(file)));
  } else if (s.Driver == "QPSQL") {
    s.ConnectOptions = Entry(ini, "connect_options");
    s.Host = Entry(ini, "host");
    s.DatabaseName = Required(ini, "database", where);
    s.User = Entry(ini, "user");
    if (const QString port = Entry(ini, "port"); !port.isEmpty()) {
      bool ok = false;
      s.Port = port.toInt(&ok);
      if (!ok || s.Port < 1 || s.Port > 65535)
        Fail(where + ": port " + port + " is not a port number");
    }
  } else {
    Fail(where + ": driver " + s.Driver + " is not supported (QSQLITE or QPSQL)");
  }
  return s;
}

DatabaseSettings ResolveDatabaseAlias(const std::string& alias) {
  if (const auto file = AliasesFilePath()) return ReadAlias(*file, alias);
  DatabaseSettings s;
  s.Driver = "QSQLITE";
  s.File = DefaultDatabaseFile(alias);
  s.CreateFile = true;
  return s;
}

}  // namespace vyn
