#include "app/sheets/dio_check/DIOCheckSheet.h"

#include <QLabel>

#include "app/session/SheetContext.h"
#include "app/sheets/results/ResultsSheets.h"

namespace vyn {
namespace names {
namespace {
constexpr int DIOOutputNumbers[16][2] = {
    {5, 4},   {7, 6},   {9, 8},   {11, 10}, {13, 12}, {15, 14}, {17, 16}, {19, 18},
    {61, 60}, {63, 62}, {65, 64}, {67, 66}, {69, 68}, {71, 70}, {73, 72}, {75, 74},
};
const RadioTable DIOOutputRadios = TableOf(DIOOutputNumbers);
}  // namespace

const DigitalIONames DIOCheckDigitalIO{
    {"Label", {{24, 31}, {124, 117}}},
    "DOUTEditCheckBox",
    "GroupBox4",
    DIOOutputRadios,
    "DOUTSendBut",
    {"StaticText", {{33, 40}, {}}},
    {"StaticText", {{41, 48}, {}}},
    "DIOCheckEditButton",
};
}  // namespace names

TDIOCheckSheet::TDIOCheckSheet(QWidget* sheet, TSheetContext& context, TPulseSheets& pulse,
                               TResultsSheets& results)
    : DigitalIO(sheet, names::DIOCheckDigitalIO),
      DIOPulseInCountTexts(FindControls<QLabel>(sheet, names::DIOPulseInCountTexts)),
      DIOPulseInRateTexts(FindControls<QLabel>(sheet, names::DIOPulseInRateTexts)),
      context_(context),
      pulse_(pulse),
      results_(results) {}

void TDIOCheckSheet::SetupDIOModule() {
  results_.SetTodaysDate(KindDIO);
  context_.SheetSets.ShowOnlySheetSet(KindDIO);
}

// The sheet's values are shown by its own routines; until those exist the sheet
// keeps its design texts.
void TDIOCheckSheet::RefreshDIOCheckSheet() {}
void TDIOCheckSheet::PollDIOCheckSheet() {}

}  // namespace vyn
