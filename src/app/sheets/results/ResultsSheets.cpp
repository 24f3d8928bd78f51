#include "app/sheets/results/ResultsSheets.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QPushButton>
#include <QTableWidget>

#include "app/session/SheetContext.h"

namespace vyn {
namespace names {
namespace {

// Rows of the PASS/FAIL grid: digital inputs, digital outputs, pulsed outputs, pulsed
// out counts, and on "DIO Results" pulse-input counts and pulse-input rates.
constexpr NameSeries DIOPassRows[6] = {
    {"CheckBox", {{108, 101}, {126, 119}}}, {"CheckBox", {{91, 98}, {127, 134}}},
    {"CheckBox", {{82, 89}, {}}},           {"CheckBox", {{73, 80}, {}}},
    {"CheckBox", {{118, 115}, {}}},         {"CheckBox", {{114, 111}, {}}},
};
constexpr int DIOPassAll[6] = {100, 99, 90, 81, 109, 110};
constexpr NameSeries AINPassRows[4] = {
    {"CheckBox", {{1, 8}, {}}},
    {"CheckBox", {{18, 11}, {}}},
    {"CheckBox", {{27, 20}, {}}},
    {"CheckBox", {{36, 29}, {}}},
};
constexpr int AINPassAll[4] = {9, 10, 19, 28};
constexpr NameSeries AOTPassRows[4] = {
    {"CheckBox", {{72, 65}, {}}},
    {"CheckBox", {{55, 62}, {}}},
    {"CheckBox", {{46, 53}, {}}},
    {"CheckBox", {{37, 44}, {}}},
};
constexpr int AOTPassAll[4] = {64, 63, 54, 45};

}  // namespace

const ResultsSheetDesign DIOResultsSheet{DIOPassRows, DIOPassAll, "DIOResultsDateBox",
                                         "Button1",   nullptr,    nullptr};
const ResultsSheetDesign AINResultsSheet{
    AINPassRows,     AINPassAll, "AINResultsDateBox", "AINResultsSaveDBBut", "AINResultsTestButton",
    "AINResultsGrid"};
const ResultsSheetDesign AOTResultsSheet{AOTPassRows,
                                         AOTPassAll,
                                         "AOTResultsDateBox",
                                         "Button_DBResultsSave",
                                         "AOTResultsTestButton",
                                         "AOTResultsGrid"};
}  // namespace names

namespace {

CheckBoxGrid FindPassBoxes(const QWidget* sheet, std::span<const names::NameSeries> rows) {
  CheckBoxGrid grid;
  for (const names::NameSeries& row : rows) grid.push_back(FindControls<QCheckBox>(sheet, row));
  return grid;
}

CheckBoxArray FindAllBoxes(const QWidget* sheet, std::span<const int> numbers) {
  CheckBoxArray boxes;
  for (int number : numbers)
    boxes.push_back(FindControl<QCheckBox>(sheet, names::CheckBoxName(number)));
  return boxes;
}

template <class Control>
Control* FindOptional(const QWidget* sheet, const char* name) {
  return name ? FindControl<Control>(sheet, name) : nullptr;
}

}  // namespace

ResultsSheetControls::ResultsSheetControls(const QWidget* sheet, const ResultsSheetDesign& design)
    : PassBoxes(FindPassBoxes(sheet, design.passRows)),
      PassAllBoxes(FindAllBoxes(sheet, design.passAllBoxes)),
      DateBox(FindControl<QDateEdit>(sheet, design.dateBox)),
      SaveButton(FindControl<QPushButton>(sheet, design.saveButton)),
      TestButton(FindOptional<QPushButton>(sheet, design.testButton)),
      ResultsGrid(FindOptional<QTableWidget>(sheet, design.resultsGrid)) {}

TResultsSheets::TResultsSheets(QWidget* dioResultsSheet, QWidget* ainResultsSheet,
                               QWidget* aotResultsSheet, TSheetContext& context,
                               TProgramWindows& windows)
    : DIOResults(dioResultsSheet, names::DIOResultsSheet),
      AINResults(ainResultsSheet, names::AINResultsSheet),
      AOTResults(aotResultsSheet, names::AOTResultsSheet),
      context_(context),
      windows_(windows) {
  for (int kind = 0; kind < ModuleKindCount; ++kind) SetTodaysDate(kind);
}

void TResultsSheets::SetTodaysDate(int kind) {
  OfKind(kind).DateBox->setDate(QDate::currentDate());
}

ResultsSheetControls& TResultsSheets::OfKind(int kind) {
  switch (kind) {
    case KindDIO:
      return DIOResults;
    case KindAIN:
      return AINResults;
    default:
      return AOTResults;
  }
}

}  // namespace vyn
