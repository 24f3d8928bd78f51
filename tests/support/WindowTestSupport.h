#pragma once
// What the window tests share besides the rest of the test support: a results database of
// the test's own, and a main window built for a given program file name with a
// results data module of its own.
#include <memory>
#include <string>
#include <vector>

#include "MessageRecorder.h"
#include "SimulatedModule.h"
#include "TempDir.h"
#include "app/window/FormVYNConfigure.h"
#include "results/VYN_Database.h"

namespace vyn::test {

// Points the results database at a scratch folder: the embedded SQLite default
// when `available`, else an aliases file that does not know the database.
class ResultsDatabase {
 public:
  explicit ResultsDatabase(bool available = true);
  ~ResultsDatabase();

 private:
  TempDir dir_{"vyn708k-results"};
};

// The data module comes first, so that it outlives the window.
struct OwnResults {
  TDataModule_Results DataModule_Results;
};

// A main window as the program named `programFileName` builds it.
class TestForm : public OwnResults, public TForm_VYNConfigure {
 public:
  explicit TestForm(const std::string& programFileName)
      : TForm_VYNConfigure(programFileName, DataModule_Results) {}
};

std::unique_ptr<TestForm> NewForm(const std::string& programFileName = "vyn708k");

// Names of the sheets whose tabs show, in page order.
std::vector<std::string> VisibleSheets(const TForm_VYNConfigure& form);

// Selects a Connect-sheet item by its text (e.g. "Com2", "1200").
void SelectItem(TForm_VYNConfigure& form, const char* box, const char* text);

}  // namespace vyn::test
