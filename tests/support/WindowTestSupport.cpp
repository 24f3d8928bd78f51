/*
 * Prepares the surroundings of a window test and drives the window's controls. ResultsDatabase
 * works only through environment variables, which are shared by the whole process, so two of them
 * alive at once would overwrite each other's settings.
 */
#include "WindowTestSupport.h"

#include <QComboBox>
#include <QTabWidget>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace vyn::test {

ResultsDatabase::ResultsDatabase(bool available) {
  setenv("XDG_DATA_HOME", dir_.File("data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", dir_.File("config").c_str(), 1);
  if (available) {
    unsetenv("VYN708K_DATABASES");
  } else {
    // The file names only an unrelated database, so a lookup of the results database in it finds
    // no entry.
    const std::string aliases = dir_.File("databases.ini");
    std::ofstream(aliases) << "[Some_Other_Database]\ndriver=QSQLITE\n";
    setenv("VYN708K_DATABASES", aliases.c_str(), 1);
  }
}

ResultsDatabase::~ResultsDatabase() {
  // Clears the variables rather than restoring earlier values.
  for (const char* name : {"VYN708K_DATABASES", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
    unsetenv(name);
  }
}

std::unique_ptr<TestForm> NewForm(const std::string& programFileName) {
  return std::make_unique<TestForm>(programFileName);
}

std::vector<std::string> VisibleSheets(const TForm_VYNConfigure& form) {
  std::vector<std::string> names;
  for (int page = 0; page < form.PageControl_VYN->count(); ++page) {
    if (form.PageControl_VYN->isTabVisible(page)) {
      names.push_back(form.PageControl_VYN->widget(page)->objectName().toStdString());
    }
  }
  return names;
}

void SelectItem(TForm_VYNConfigure& form, const char* box, const char* text) {
  auto* combo = form.Sheet<QComboBox>(box);
  const int index = combo->findText(QString::fromLatin1(text));
  // findText gives -1 for a missing text; passing that on would silently clear the selection, so
  // the test stops here.
  if (index < 0) throw std::logic_error(std::string(box) + " has no item " + text);
  combo->setCurrentIndex(index);
}

}  // namespace vyn::test
