#pragma once
// A test station for the results sheets: a simulated module, a results database of
// the test's own (SQLite or the PostgreSQL test server), and the production-test main
// window connected to the module, with every message it shows recorded.
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TestStore.h"
#include "WindowTestSupport.h"
#include "app/window/SheetRooms.h"

class QTableWidget;

namespace vyn::test {

// The results sheet and the record of a module type.
const ResultsSheetControls& SheetOf(TResultsSheets& results, uint16_t moduleType);
TConfigRecord* RecordOf(TDataModule_Results& results, uint16_t moduleType);

class ResultsStation {
 public:
  ResultsStation(vynsim::SimulatorOptions module, Backend backend);
  ResultsStation(uint16_t moduleType, Backend backend)
      : ResultsStation(ModuleOptions(moduleType), backend) {}

  // Connects as the Connect sheet stands; the probe's warning, if any, is recorded.
  void Connect();
  TResultsSheets& Results() { return form->Rooms().Results; }
  const ResultsSheetControls& Sheet(uint16_t moduleType) { return SheetOf(Results(), moduleType); }
  std::vector<QSqlRecord> Rows(const QString& table) { return store->Rows(table); }

  SimulatedModule module;
  std::unique_ptr<TestStore> store;
  ScopedEnv aliases;
  MessageRecorder recorder;
  std::unique_ptr<TestForm> form;
};

// Ticks every PASS/FAIL box of a sheet, then unticks the given (row, channel) boxes.
struct BoxPlace {
  int row;
  int channel;  // 1-based
};
void TickAllBut(const ResultsSheetControls& sheet, const std::vector<BoxPlace>& unticked);

// Writes a grid column from row 0 down; rows not given are left as they are.
void SetGridColumn(QTableWidget* grid, int column, const std::vector<QString>& cells);

// Column name -> expected value: QString for texts and dates, bool, or int.
using ExpectedRow = std::map<std::string, QVariant>;
// Every column of the row holds its expected value, and every expected column is there.
void ExpectRow(const QSqlRecord& row, const ExpectedRow& expected);

}  // namespace vyn::test
