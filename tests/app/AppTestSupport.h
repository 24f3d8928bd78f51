#pragma once
// What the window tests share: a recorder of the operator's messages, a simulated
// module on a pseudo-terminal linked as COM1, a results database of the test's
// own, and a main window built for a given program file name.
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "ModuleSimulator.h"
#include "app/FormVYNConfigure.h"
#include "module/Messages.h"

namespace vyn::testing_support {

// Records every message shown while it lives.
class MessageRecorder {
 public:
  MessageRecorder();
  ~MessageRecorder();
  std::vector<std::string> messages;

 private:
  MessageHandler previous_;
};

// A module of the given type, served on a pty that COM1 resolves to. It answers
// only a tool set to its line settings (9600 baud, 1 stop bit by default).
class SimulatedModule {
 public:
  explicit SimulatedModule(uint16_t moduleType = 0x0201, uint8_t slaveAddress = 100,
                           const vynsim::LineSettings& line = {});
  ~SimulatedModule();
  vynsim::ModuleSimulator sim;
};

// Points the results database at a scratch folder: the embedded SQLite default
// when `available`, else an aliases file that does not know the database.
class ResultsDatabase {
 public:
  explicit ResultsDatabase(bool available = true);
  ~ResultsDatabase();

 private:
  QTemporaryDir dir_;
};

// A main window as the program named `programFileName` builds it.
std::unique_ptr<TForm_VYNConfigure> NewForm(const std::string& programFileName = "vyn708k");

// Names of the sheets whose tabs show, in page order.
std::vector<std::string> VisibleSheets(const TForm_VYNConfigure& form);

// Selects a Connect-sheet item by its text (e.g. "Com2", "1200").
void SelectItem(TForm_VYNConfigure& form, const char* box, const char* text);

}  // namespace vyn::testing_support
