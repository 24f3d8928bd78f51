/*
 * Binds the three results sheets to their controls by name and runs their Saves. Constant designs
 * list the names, and ResultsSheetControls resolves them once, at construction, so each sheet must
 * be built from the same design beforehand. TResultsSheets then sets the dates and connects the
 * buttons and "ALL" boxes. All Saves pass through one template that checks the record, runs the
 * gathering steps until one fails, and appends the record if none did. Session, panel, settings,
 * data module and test windows are held by reference and must outlive the object.
 */
#include "app/sheets/results/ResultsSheets.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QPushButton>
#include <QTableWidget>

#include "app/common/BusyCursor.h"
#include "app/common/EventHandlers.h"
#include "app/common/PickerClamp.h"
#include "app/session/ModuleSession.h"
#include "app/session/ModuleSettings.h"
#include "app/session/ModuleTypeCheck.h"
#include "app/session/StatusPanel.h"
#include "app/sheets/results/ResultsGathering.h"
#include "app/widgets/ResultsGridCells.h"
#include "app/widgets/SheetWidgets.h"
#include "module/Messages.h"
#include "results/VYN_Database.h"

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
// Entry i is the "ALL" box of row i in the pass rows, so both arrays must keep the same order:
// CheckBox90 at index 2 governs CheckBox82 to CheckBox89.
constexpr int DIOPassAll[6] = {100, 99, 90, 81, 109, 110};
// The pair gives the first and last box number, channel 1 first, and may count down: in the second
// row channel 1 is CheckBox18 and channel 8 is CheckBox11. Reversing a pair would store ticks
// under the wrong channels.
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

// The two null names leave TestButton and ResultsGrid null on this sheet, so code shared by all
// sheets must not use them unchecked.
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

// The outer index is the position in the design. The gathering steps address rows by fixed index,
// so reordering a design's rows changes which record fields they fill.
CheckBoxGrid FindPassBoxes(const QWidget* sheet, std::span<const names::NameSeries> rows) {
  CheckBoxGrid grid;
  for (const names::NameSeries& row : rows) grid.push_back(FindControls<QCheckBox>(sheet, row));
  return grid;
}

// Keeps the order of the numbers given, because SetPassFailColumn uses a box's index here as its
// row index in PassBoxes.
CheckBoxArray FindAllBoxes(const QWidget* sheet, std::span<const int> numbers) {
  CheckBoxArray boxes;
  for (int number : numbers)
    boxes.push_back(FindControl<QCheckBox>(sheet, names::CheckBoxName(number)));
  return boxes;
}

// A null name means that the sheet has no such control, and no lookup is made for it.
template <class Control>
Control* FindOptional(const QWidget* sheet, const char* name) {
  return name ? FindControl<Control>(sheet, name) : nullptr;
}

// Every box of the "ALL" box's row takes its tick, channel 1 first.
void SetPassFailColumn(const ResultsSheetControls& sheet, const QObject* sender) {
  // The sender is matched by pointer, and its index selects the row. The copying goes one way:
  // changing a single box later leaves the "ALL" box as it is, because only the "ALL" boxes are
  // connected to this.
  for (std::size_t row = 0; row < sheet.PassAllBoxes.size(); ++row) {
    const QCheckBox* all = sheet.PassAllBoxes[row];
    if (all != sender) continue;
    for (QCheckBox* box : sheet.PassBoxes.at(row)) box->setChecked(all->isChecked());
    return;
  }
}

// The Save of a results sheet: with the busy cursor, the sheet's gathering steps in
// order and then the record's append; the confirmation once the row is in. A gathering
// step that fails has said why, and nothing is appended.
template <class Record, class Gathering>
void SaveResults(Record* record, Gathering gather) {
  // Checked before the gathering starts, so without a record the module is neither read nor the
  // panel refreshed.
  if (record == nullptr) {
    ShowMessage(NoResultsRecordMessage);
    return;
  }
  bool saved = false;
  {
    // The inner scope destroys the BusyCursor object before the confirmation is shown.
    BusyCursor busy;
    // SaveToDatabase runs only after a successful gathering. A false from either one suppresses
    // the confirmation.
    saved = gather(*record) && record->SaveToDatabase();
  }
  if (saved) ShowMessage("Results saved to database");
}

// An analog sheet's Save: the identity is the panel's as it stood before the Save; the
// configuration texts are those that the refresh at its end shows.
template <class Record>
void SaveAnalogResults(ModuleSession& session, TStatusPanel& panel,
                       const ResultsSheetControls& sheet, Record* record,
                       bool (*collectTestResults)(const ResultsSheetControls&, ModuleLink&,
                                                  Record&)) {
  // The && chain fixes the order and stops at the first failure. CollectConfiguration has to stay
  // last because it refreshes the panel whose identity labels the first step reads. The lambda
  // captures by reference, which holds because SaveResults calls it before returning.
  SaveResults(record, [&](Record& gathered) {
    ModuleLink& link = session.Link;
    return CollectHeaderAndDigitalResults(sheet, panel, gathered) &&
           CollectPulseOutputResults(sheet, link, gathered) &&
           collectTestResults(sheet, link, gathered) &&
           CollectConfiguration(session, panel, gathered);
  });
}

}  // namespace

// The pointers are not owned here; the controls must stay alive for as long as this object is
// used.
ResultsSheetControls::ResultsSheetControls(const QWidget* sheet, const ResultsSheetDesign& design)
    : PassBoxes(FindPassBoxes(sheet, design.passRows)),
      PassAllBoxes(FindAllBoxes(sheet, design.passAllBoxes)),
      DateBox(FindControl<QDateEdit>(sheet, design.dateBox)),
      SaveButton(FindControl<QPushButton>(sheet, design.saveButton)),
      TestButton(FindOptional<QPushButton>(sheet, design.testButton)),
      ResultsGrid(FindOptional<QTableWidget>(sheet, design.resultsGrid)) {}

TResultsSheets::TResultsSheets(QWidget* dioResultsSheet, QWidget* ainResultsSheet,
                               QWidget* aotResultsSheet, ModuleSession& session,
                               TStatusPanel& panel, ModuleSettings& settings,
                               TDataModule_Results& dataModule, QDialog& testAINsWindow,
                               QDialog& testAOTsWindow)
    : DIOResults(dioResultsSheet, names::DIOResultsSheet),
      AINResults(ainResultsSheet, names::AINResultsSheet),
      AOTResults(aotResultsSheet, names::AOTResultsSheet),
      session_(session),
      panel_(panel),
      settings_(settings),
      dataModule_(dataModule),
      testAINsWindow_(testAINsWindow),
      testAOTsWindow_(testAOTsWindow) {
  // Relies on the module kinds being numbered from 0 without gaps. The controls were resolved in
  // the initializer list, so DateBox can be used here.
  for (int kind = 0; kind < ModuleKindCount; ++kind) SetTodaysDate(kind);
  for (int kind = 0; kind < ModuleKindCount; ++kind) ClampPickerTimeOnChange(OfKind(kind).DateBox);
  ConnectEvents();
}

void TResultsSheets::ConnectEvents() {
  const struct {
    const ResultsSheetControls& sheet;
    void (TResultsSheets::*setColumn)(const QObject*);
  } allBoxes[] = {
      {DIOResults, &TResultsSheets::SetDIOPassFailColumn},
      {AINResults, &TResultsSheets::SetAINPassFailColumn},
      {AOTResults, &TResultsSheets::SetAOTPassFailColumn},
  };
  // The lambda copies setColumn and box, since the local table is gone by the time a box is
  // toggled. The toggled signal also fires when code changes the tick, not just on a click.
  for (const auto& [sheet, setColumn] : allBoxes) {
    for (QCheckBox* box : sheet.PassAllBoxes)
      OnEvent(box, &QCheckBox::toggled, [this, setColumn, box] { (this->*setColumn)(box); });
  }
  OnEvent(DIOResults.SaveButton, &QPushButton::clicked, [this] { Button1Click(); });
  OnEvent(AINResults.SaveButton, &QPushButton::clicked, [this] { k(); });
  OnEvent(AOTResults.SaveButton, &QPushButton::clicked, [this] { Button_DBResultsSaveClick(); });
  // Only the analog sheets are connected here, as TestButton is null on "DIO Results".
  OnEvent(AINResults.TestButton, &QPushButton::clicked, [this] { AINResultsTestButtonClick(); });
  OnEvent(AOTResults.TestButton, &QPushButton::clicked, [this] { AOTResultsTestButtonClick(); });
}

void TResultsSheets::SetTodaysDate(int kind) {
  OfKind(kind).DateBox->setDate(QDate::currentDate());
}

void TResultsSheets::WriteAINResultsHeaderColumn() {
  QStringList captions{QStringLiteral("Type"), QStringLiteral("Stimulus")};
  captions << sheets::ChannelCaptions("AIN", AnalogChannels);
  // The caption's index is its grid row: AIN1 stands at index 2, after "Type" and "Stimulus", so
  // channel n lands in row n + 1.
  for (int row = 0; row < captions.size(); ++row)
    ResultsGridCell(AINResults.ResultsGrid, row, 0)->setText(captions[row]);
}

void TResultsSheets::SetDIOPassFailColumn(const QObject* sender) {
  SetPassFailColumn(DIOResults, sender);
}
void TResultsSheets::SetAINPassFailColumn(const QObject* sender) {
  SetPassFailColumn(AINResults, sender);
}
void TResultsSheets::SetAOTPassFailColumn(const QObject* sender) {
  SetPassFailColumn(AOTResults, sender);
}

// The type check comes first because this Save has no CollectConfiguration step, where the analog
// sheets do theirs. The data module keeps ownership of the record; get() passes null while there
// is none.
void TResultsSheets::SaveDIOResults() {
  SaveResults(dataModule_.DIORecord.get(), [this](TDIOConfigRecord& record) {
    ModuleLink& link = session_.Link;
    return CheckModuleType(session_, panel_, true) &&
           CollectHeaderAndDigitalResults(DIOResults, panel_, record) &&
           CollectDIOPulseInputResults(DIOResults, link, settings_, record) &&
           CollectPulseOutputResults(DIOResults, link, record);
  });
}

// The record pointer and the collecting function must name the same record type, so pairing this
// sheet's record with the AOT function would not compile.
void TResultsSheets::SaveAINResults() {
  SaveAnalogResults(session_, panel_, AINResults, dataModule_.AINRecord.get(),
                    CollectAINAnalogTestResults);
}

void TResultsSheets::SaveAOTResults() {
  SaveAnalogResults(session_, panel_, AOTResults, dataModule_.AOTRecord.get(),
                    CollectAOTAnalogTestResults);
}

void TResultsSheets::Button1Click() { SaveDIOResults(); }
void TResultsSheets::k() { SaveAINResults(); }
void TResultsSheets::Button_DBResultsSaveClick() { SaveAOTResults(); }
// exec() returns only when the window is closed. The same dialog object is opened each time, so it
// is not rebuilt between tests.
void TResultsSheets::AINResultsTestButtonClick() { testAINsWindow_.exec(); }
void TResultsSheets::AOTResultsTestButtonClick() { testAOTsWindow_.exec(); }

// Any number other than KindDIO and KindAIN yields the AOT sheet, so a wrong kind is not reported.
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
