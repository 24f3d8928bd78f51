/*
 * Sets up a station for the results tests and gives them helpers to fill a sheet and check the
 * stored row. The constructor prepares the store, its aliases and the form, then creates the
 * tables. Connect has to follow before a test relies on what connecting sets up.
 */
#include "ResultsStation.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTableWidget>
#include <QTimer>

namespace vyn::test {

ResultsStation::ResultsStation(vynsim::SimulatorOptions options, Backend backend)
    : module(std::move(options)),
      store(TestStore::Make(backend)),
      aliases("VYN708K_DATABASES", store->AliasesFile()),
      form(NewForm("vyn708kT.exe")) {
  store->CreateTables();
}

void ResultsStation::Connect() {
  form->ConnectButtClick();
  // Without the timer no periodic poll can run between a test's own steps.
  form->ModbusTimer->stop();
}

const ResultsSheetControls& SheetOf(TResultsSheets& results, uint16_t moduleType) {
  if (moduleType == ModuleTypeDIO) return results.DIOResults;
  return moduleType == ModuleTypeAIN ? results.AINResults : results.AOTResults;
}

TConfigRecord* RecordOf(TDataModule_Results& results, uint16_t moduleType) {
  if (moduleType == ModuleTypeDIO) return results.DIORecord.get();
  if (moduleType == ModuleTypeAIN) return results.AINRecord.get();
  return results.AOTRecord.get();
}

void TickAllBut(const ResultsSheetControls& sheet, const std::vector<BoxPlace>& unticked) {
  for (const auto& row : sheet.PassBoxes)
    for (QCheckBox* box : row) box->setChecked(true);
  // Rows count from 0 but channels from 1: {1, 5} unticks index 4 of the second row.
  for (const BoxPlace& place : unticked)
    sheet.PassBoxes.at(place.row).at(place.channel - 1)->setChecked(false);
}

void SetGridColumn(QTableWidget* grid, int column, const std::vector<QString>& cells) {
  for (int row = 0; row < int(cells.size()); ++row) grid->item(row, column)->setText(cells[row]);
}

// Checks both ways: the loop reports columns nobody expected, the last line each expected value.
void ExpectRow(const QSqlRecord& row, const ExpectedRow& expected) {
  for (int i = 0; i < row.count(); ++i) {
    EXPECT_TRUE(expected.count(row.fieldName(i).toStdString()))
        << "no expected value for column " << row.fieldName(i).toStdString();
  }
  for (const auto& [column, value] : expected) ExpectColumn(row, column, value);
}

}  // namespace vyn::test
