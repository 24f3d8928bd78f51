/*
 * Gives the application tests their surroundings: a message recorder, a simulated module on a
 * serial link, a scratch results database and helpers for the form. The simulator and database
 * fixtures steer the program through environment variables, which belong to the whole process, so
 * two fixtures of one kind must not be alive together.
 */
#include "AppTestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <cstdlib>
#include <stdexcept>

#include "results/VYN_Database.h"

namespace vyn::testing_support {

// The handler holds this object's address, so the recorder must stay in place until its destructor
// puts the previous handler back. Nested recorders have to end in reverse order.
MessageRecorder::MessageRecorder()
    : previous_(SetMessageHandler([this](const std::string& text) { messages.push_back(text); })) {}

MessageRecorder::~MessageRecorder() { SetMessageHandler(previous_); }

namespace {
vynsim::SimulatorOptions Options(uint16_t moduleType, uint8_t slaveAddress,
                                 const vynsim::LineSettings& line, const QString& link) {
  vynsim::SimulatorOptions options;
  options.moduleType = moduleType;
  options.slaveAddress = slaveAddress;
  options.line = line;
  options.linkPath = link.toStdString();
  return options;
}
}  // namespace

// The object's address and the process id in the link name keep test programs that run side by
// side from using the same link.
SimulatedModule::SimulatedModule(uint16_t moduleType, uint8_t slaveAddress,
                                 const vynsim::LineSettings& line)
    : sim(Options(moduleType, slaveAddress, line,
                  QDir::tempPath() + "/vyn-com1-" +
                      QString::number(reinterpret_cast<quintptr>(this), 16) + "-" +
                      QString::number(getpid()))) {
  sim.start();
  setenv("VYN708K_COM1", sim.devicePath().c_str(), 1);
}

SimulatedModule::~SimulatedModule() {
  sim.stop();
  unsetenv("VYN708K_COM1");
}

ResultsDatabase::ResultsDatabase(bool available) {
  // Both XDG folders are moved into the scratch folder, so a run neither reads the user's aliases
  // file nor writes to the user's data.
  if (!dir_.isValid()) throw std::runtime_error("no scratch folder for the results database");
  const QString root = dir_.path();
  setenv("XDG_DATA_HOME", (root + "/data").toLocal8Bit().constData(), 1);
  setenv("XDG_CONFIG_HOME", (root + "/config").toLocal8Bit().constData(), 1);
  if (available) {
    // With no aliases file named and none in the scratch config folder, the alias falls to the
    // embedded default, created on the first connect.
    unsetenv("VYN708K_DATABASES");
  } else {
    const QString aliases = root + "/databases.ini";
    QFile file(aliases);
    file.open(QIODevice::WriteOnly);
    // The file is readable but lacks the alias the program asks for, so connecting raises
    // EDatabaseError instead of falling back to the embedded default.
    file.write("[Some_Other_Database]\ndriver=QSQLITE\n");
    file.close();
    setenv("VYN708K_DATABASES", aliases.toLocal8Bit().constData(), 1);
  }
  DataModule_Results = std::make_unique<TDataModule_Results>();
}

ResultsDatabase::~ResultsDatabase() {
  // The data module goes first, while the variables still point at the scratch folder.
  DataModule_Results.reset();
  for (const char* name : {"VYN708K_DATABASES", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
    unsetenv(name);
  }
}

std::unique_ptr<TForm_VYNConfigure> NewForm(const std::string& programFileName) {
  return std::make_unique<TForm_VYNConfigure>(programFileName);
}

std::vector<std::string> VisibleSheets(const TForm_VYNConfigure& form) {
  std::vector<std::string> names;
  for (int page = 0; page < form.PageControl_VYN->count(); ++page) {
    if (form.PageControl_VYN->isTabVisible(page)) {
      // Gives object names in tab order, not the captions shown to the user.
      names.push_back(form.PageControl_VYN->widget(page)->objectName().toStdString());
    }
  }
  return names;
}

void SelectItem(TForm_VYNConfigure& form, const char* box, const char* text) {
  auto* combo = form.Sheet<QComboBox>(box);
  const int index = combo->findText(QString::fromLatin1(text));
  // An unknown item stops the test here; passing -1 on would quietly clear the selection.
  if (index < 0) throw std::logic_error(std::string(box) + " has no item " + text);
  combo->setCurrentIndex(index);
}

}  // namespace vyn::testing_support
