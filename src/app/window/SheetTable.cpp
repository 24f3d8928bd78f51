/*
 * Keeps one row of data per sheet and four functions that read it. BuildSheets creates the pages,
 * and PlaceSheetSets then fetches each one by page number and hands it to the sheet sets, so it
 * has to run after BuildSheets on the same tab widget. RunSheetShowRoutine and PollRoutine index
 * the table directly by page. That works because row i describes the page whose enum value is i,
 * so a sheet that is added or moved needs its enum value and its row changed together.
 */
#include "app/window/SheetTable.h"

#include <QTabWidget>

#include "app/session/SheetSets.h"
#include "app/window/SheetRooms.h"

namespace vyn {

namespace {

// The triple in a row follows the module kinds: {4, 8, 6} means place 4 in the DIO set, 8 in the
// AIN set and 6 in the AOT set, while {No, 5, No} puts the sheet in the AIN set alone.
constexpr int8_t No = NotInSet;

}  // namespace

// clang-format off
const std::array<SheetRow, SheetPageCount> SheetTable = {{
  {PageConnect, "ConnectSheet", "Connect", BuildConnectSheet, {No, No, No}, false, nullptr, nullptr},
  {PageComms, "CommsSheet", "Comms", BuildCommsSheet, {4, 8, 6}, false, nullptr, nullptr},
  {PageDIOSetup, "DIOSetupSheet", "Pulse Inputs Setup", BuildDIOSetupSheet, {0, No, No}, false,
   [](TSheetRooms& r) { r.Pulse.RefreshDIOSetupSheet(); }, nullptr},
  {PagePoutSetup, "PoutSetupSheet", "Pulsed Outputs Setup", BuildPoutSetupSheet, {2, 6, 4}, false,
   nullptr, nullptr},
  {PageDIOCheck, "DIOCheckSheet", "DIO Check", BuildDIOCheckSheet, {1, No, No}, false,
   [](TSheetRooms& r) { r.DIOCheck.RefreshDIOCheckSheet(); },
   [](TSheetRooms& r) { r.DIOCheck.PollDIOCheckSheet(); }},
  {PageDIOResults, "DIOResultsSheet", "DIO Results", BuildDIOResultsSheet, {3, No, No}, true,
   nullptr, nullptr},
  {PageSingleVoltInput, "S_VinputSheet", "Single-ended Voltage input", BuildSVinputSheet,
   {No, 0, No}, false, nullptr, nullptr},
  {PageDiffVoltInput, "D_VinputSheet", "Differential Voltage input", BuildDVinputSheet,
   {No, 1, No}, false, nullptr, nullptr},
  {PageSingleCurrInput, "S_IinputSheet", "Single-ended Current Input", BuildSIinputSheet,
   {No, 2, No}, false, nullptr, nullptr},
  {PageDiffCurrInput, "D_IinputSheet", "Differential Current Input", BuildDIinputSheet,
   {No, 3, No}, false, nullptr, nullptr},
  {PageAINCal, "AINCalSheet", "AIN Calibration", BuildAINCalSheet, {No, 4, No}, true,
   [](TSheetRooms& r) { r.Calibration.RefreshAINCalSheet(); },
   [](TSheetRooms& r) { r.Calibration.PollAINCalSheet(); }},
  {PageAINCheck, "AINCheckSheet", "AIN Check", BuildAINCheckSheet, {No, 5, No}, false,
   [](TSheetRooms& r) { r.AnalogCheck.RefreshAINCheckSheet(); },
   [](TSheetRooms& r) { r.AnalogCheck.PollAINCheckSheet(); }},
  {PageAINResults, "AINResultsSheet", "AIN Results", BuildAINResultsSheet, {No, 7, No}, true,
   nullptr, nullptr},
  {PageVoltOutput, "VoutputSheet", "Voltage Output", BuildVoutputSheet, {No, No, 0}, false,
   nullptr, nullptr},
  {PageCurrOutput, "IoutputSheet", "Current Output", BuildIoutputSheet, {No, No, 1}, false,
   nullptr, nullptr},
  {PageAOTCal, "AOTCalSheet", "AOT Calibration", BuildAOTCalSheet, {No, No, 2}, true,
   [](TSheetRooms& r) { r.Calibration.RefreshAOTCalSheet(); },
   [](TSheetRooms& r) { r.Calibration.PollAOTCalSheet(); }},
  {PageAOTCheck, "AOTCheckSheet", "AOT Check", BuildAOTCheckSheet, {No, No, 3}, false,
   [](TSheetRooms& r) { r.AnalogCheck.RefreshAOTCheckSheet(); },
   [](TSheetRooms& r) { r.AnalogCheck.PollAOTCheckSheet(); }},
  {PageAOTResults, "AOTResultsSheet", "AOT Results", BuildAOTResultsSheet, {No, No, 5}, true,
   nullptr, nullptr},
}};
// clang-format on

void RunSheetShowRoutine(TSheetRooms& rooms, int page) {
  // QTabWidget gives -1 as its current index when it has no pages; such a value must not reach the
  // array index below.
  if (page < 0 || page >= SheetPageCount) return;
  if (SheetRoutine onShow = SheetTable[page].onShow) onShow(rooms);
}

// Hands the routine back without running it, so the caller can test for nullptr first. Page 4
// gives the DIO Check poll; page 0 and the out-of-range page 18 both give nullptr.
SheetRoutine PollRoutine(int page) {
  return page >= 0 && page < SheetPageCount ? SheetTable[page].poll : nullptr;
}

void BuildSheets(QTabWidget& pages) {
  for (const SheetRow& row : SheetTable) {
    // Created without a parent: addTab below makes the tab widget its owner, while the builder
    // still sees a free-standing widget.
    auto* sheet = new QWidget;
    sheet->setObjectName(QString::fromLatin1(row.name));
    row.build(sheet);
    // A tab's index is simply the order of these calls, so it equals row.page only if the tab
    // widget was empty at the start.
    pages.addTab(sheet, QString::fromLatin1(row.caption));
  }
}

void PlaceSheetSets(QTabWidget& pages, TSheetSets& sets) {
  for (const SheetRow& row : SheetTable) {
    for (int kind = 0; kind < ModuleKindCount; ++kind) {
      // Place 0 is a real place, the first in a set, so the test is against NotInSet and not
      // against zero.
      if (row.place[kind] != NotInSet) {
        // A sheet with several places, such as Comms, passes the same widget once per module kind.
        // For an index without a tab, widget() returns nullptr.
        sets.Place(kind, row.place[kind], pages.widget(row.page), row.productionOnly);
      }
    }
  }
}

}  // namespace vyn
