#pragma once
// The results sheets "DIO Results", "AIN Results" and "AOT Results" (production-test
// mode only): the PASS/FAIL grid with its "ALL" row, the test date, "Save", and on the
// analog sheets the grid of analog test results with "Test Analogs". One design per
// sheet builds it and fills its controls.
#include <span>

#include "app/common/ControlLookup.h"

class QDateEdit;
class QDialog;
class QObject;
class QPushButton;
class QTableWidget;

namespace vyn {

class TDataModule_Results;
struct ModuleSession;
struct ModuleSettings;
struct TStatusPanel;

struct ResultsSheetDesign {
  std::span<const names::NameSeries> passRows;  // one row of boxes per result kind
  std::span<const int> passAllBoxes;            // the "ALL" box of each row, CheckBoxN
  const char* dateBox;                          // "Date"
  const char* saveButton;                       // "Save"
  const char* testButton;                       // "Test Analogs"; nullptr on "DIO Results"
  const char* resultsGrid;                      // "Analog test results"; nullptr likewise
};

namespace names {
extern const ResultsSheetDesign DIOResultsSheet;
extern const ResultsSheetDesign AINResultsSheet;
extern const ResultsSheetDesign AOTResultsSheet;
}  // namespace names

void BuildDIOResultsSheet(QWidget* sheet);
void BuildAINResultsSheet(QWidget* sheet);
void BuildAOTResultsSheet(QWidget* sheet);

// The controls of one results sheet.
struct ResultsSheetControls {
  ResultsSheetControls(const QWidget* sheet, const ResultsSheetDesign& design);

  CheckBoxGrid PassBoxes;      // [result kind][channel]
  CheckBoxArray PassAllBoxes;  // [result kind]
  QDateEdit* DateBox;
  QPushButton* SaveButton;
  QPushButton* TestButton;    // nullptr on "DIO Results"
  QTableWidget* ResultsGrid;  // nullptr on "DIO Results"
};

// The three results sheets: the "ALL" boxes, the test date, "Test Analogs" and the Save
// of each sheet, which gathers the sheet's entries, the status panel's texts and what it
// reads from the module into the record of its module type and appends it as one row.
class TResultsSheets {
 public:
  // The records are those of `dataModule`; "Test Analogs" opens `testAINsWindow` or
  // `testAOTsWindow`, modal.
  TResultsSheets(QWidget* dioResultsSheet, QWidget* ainResultsSheet, QWidget* aotResultsSheet,
                 ModuleSession& session, TStatusPanel& panel, ModuleSettings& settings,
                 TDataModule_Results& dataModule, QDialog& testAINsWindow, QDialog& testAOTsWindow);

  // The results date of a module kind's sheet becomes today's date.
  void SetTodaysDate(int kind);
  // The header column of the analog input results grid: "Type", "Stimulus", "AIN1" to
  // "AIN8" in rows 0 to 9; the last row and every other cell are left as they are.
  void WriteAINResultsHeaderColumn();

  // An "ALL" box was clicked: every box of its row takes its tick. A sender that is no
  // "ALL" box of the sheet changes nothing.
  void SetDIOPassFailColumn(const QObject* sender);
  void SetAINPassFailColumn(const QObject* sender);
  void SetAOTPassFailColumn(const QObject* sender);

  // The Save of each sheet. Without a record (no connect has opened the results
  // database) it says so and reads and stores nothing; a failed read of the module, or
  // a module that is gone or of another type (checked first on "DIO Results", at the
  // status refresh on the analog sheets), appends no row.
  void SaveDIOResults();
  void SaveAINResults();
  void SaveAOTResults();

  // Event handlers.
  void Button1Click();               // "Save" on "DIO Results"
  void k();                          // "Save" on "AIN Results" (AINResultsSaveDBBut)
  void Button_DBResultsSaveClick();  // "Save" on "AOT Results"
  void AINResultsTestButtonClick();  // "Test Analogs": the input test window, modal
  void AOTResultsTestButtonClick();  // "Test Analogs": the output test window, modal

  ResultsSheetControls DIOResults;  // DIOPassBoxes, DIOPassAllBoxes, DIOResultsDateBox, ...
  ResultsSheetControls AINResults;  // AINPassBoxes, AINPassAllBoxes, AINResultsGrid, ...
  ResultsSheetControls AOTResults;  // AOTPassBoxes, AOTPassAllBoxes, AOTResultsGrid, ...

 private:
  ResultsSheetControls& OfKind(int kind);
  void ConnectEvents();
  ModuleSession& session_;
  TStatusPanel& panel_;
  ModuleSettings& settings_;
  TDataModule_Results& dataModule_;
  QDialog& testAINsWindow_;
  QDialog& testAOTsWindow_;
};

}  // namespace vyn
