#include "app/sheets/analog_check/AnalogCheckSheets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/session/SheetContext.h"
#include "app/sheets/results/ResultsSheets.h"

namespace vyn {
namespace names {
namespace {
constexpr int AINOutputNumbers[8][2] = {
    {45, 44}, {47, 46}, {49, 48}, {51, 50}, {53, 52}, {55, 54}, {57, 56}, {59, 58},
};
constexpr int AOTOutputNumbers[8][2] = {
    {189, 188}, {191, 190}, {193, 192}, {195, 194}, {197, 196}, {199, 198}, {201, 200}, {203, 202},
};
const RadioTable AINOutputRadios = TableOf(AINOutputNumbers);
const RadioTable AOTOutputRadios = TableOf(AOTOutputNumbers);
}  // namespace

const DigitalIONames AINCheckDigitalIO{
    {"Label", {{92, 99}, {}}},
    "AINCheck_DOUTEditCheckBox",
    "GroupBox12",
    AINOutputRadios,
    "Button3",
    {"StaticText", {{65, 72}, {}}},
    {"StaticText", {{73, 80}, {}}},
    "AINCheckEditButton",
};
const DigitalIONames AOTCheckDigitalIO{
    {"Label", {{221, 228}, {}}},
    "AOTCheck_DOUTEditCheckBox",
    "GroupBox21",
    AOTOutputRadios,
    "Button4",
    {"StaticText", {{49, 56}, {}}},
    {"StaticText", {{57, 64}, {}}},
    "AOTCheckEditButton",
};
}  // namespace names

TAnalogCheckSheets::TAnalogCheckSheets(QWidget* ainCheckSheet, QWidget* aotCheckSheet,
                                       TSheetContext& context, TConfigSheets& config,
                                       TPulseSheets& pulse, TResultsSheets& results)
    : AINDigitalIO(ainCheckSheet, names::AINCheckDigitalIO),
      AINScaledTexts(FindControls<QLabel>(ainCheckSheet, names::AINScaledTexts)),
      AOTDigitalIO(aotCheckSheet, names::AOTCheckDigitalIO),
      AOTScaledEdits(FindControls<QLineEdit>(aotCheckSheet, names::AOTScaledEdits)),
      AOTCheckCopyButton(FindControl<QPushButton>(aotCheckSheet, "AOTCheckCopyButton")),
      AOTCheckCopyFrom(FindControl<QLineEdit>(aotCheckSheet, "AOTCheckCopyFrom")),
      context_(context),
      config_(config),
      pulse_(pulse),
      results_(results) {}

void TAnalogCheckSheets::SetupAINModule() {
  results_.SetTodaysDate(KindAIN);
  context_.SheetSets.ShowOnlySheetSet(KindAIN);
}

void TAnalogCheckSheets::SetupAOTModule() {
  results_.SetTodaysDate(KindAOT);
  context_.SheetSets.ShowOnlySheetSet(KindAOT);
}

// The sheets' values are shown by their own routines; until those exist the sheets
// keep their design texts.
void TAnalogCheckSheets::RefreshAINCheckSheet() {}
void TAnalogCheckSheets::RefreshAOTCheckSheet() {}
void TAnalogCheckSheets::PollAINCheckSheet() {}
void TAnalogCheckSheets::PollAOTCheckSheet() {}

}  // namespace vyn
