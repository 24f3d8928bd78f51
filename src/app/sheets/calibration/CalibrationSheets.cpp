#include "app/sheets/calibration/CalibrationSheets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/session/SheetContext.h"

namespace vyn {
namespace names {

const CalibrationSheetDesign AINCalSheet{
    "AIN",
    true,
    {"StaticText", {{17, 24}, {}}},
    {"BitBtn", {{1, 8}, {}}},
    {"Edit", {{5, 12}, {}}},
    {"Edit", {{13, 20}, {}}},
    {"BitBtn", {{9, 16}, {}}},
    {"Edit", {{21, 28}, {}}},
    {"Edit", {{29, 36}, {}}},
    {"Edit", {{37, 44}, {}}},
    {"Edit", {{45, 52}, {}}},
    "AINCalClearGridButton",
    "AINCalCalcButton",
    "AINCalSaveButton",
    "AINCalReadVYNButton",
    "AINCalDefButton",
    "SpecialScaleBut",
};

const CalibrationSheetDesign AOTCalSheet{
    "AOT",
    false,
    {"StaticText", {{5, 8}, {13, 16}}},
    {"BitBtn", {{17, 24}, {}}},
    {"Edit", {{53, 60}, {}}},
    {"Edit", {{61, 68}, {}}},
    {"BitBtn", {{25, 32}, {}}},
    {"Edit", {{69, 76}, {}}},
    {"Edit", {{77, 84}, {}}},
    {"Edit", {{85, 92}, {}}},
    {"Edit", {{93, 100}, {}}},
    "AOTCalClearGridButton",
    "AOTCalCalcButton",
    "AOTCalSaveButton",
    "AOTCalReadVYNButton",
    "AOTCalDefButton",
    nullptr,
};

}  // namespace names

CalibrationControls::CalibrationControls(const QWidget* sheet, const CalibrationSheetDesign& d)
    : LiveRawTexts(FindControls<QLabel>(sheet, d.liveRaw)),
      CopyLowButtons(FindControls<QPushButton>(sheet, d.copyLow)),
      RawLowEdits(FindControls<QLineEdit>(sheet, d.rawLow)),
      ReadingLowEdits(FindControls<QLineEdit>(sheet, d.readingLow)),
      CopyHighButtons(FindControls<QPushButton>(sheet, d.copyHigh)),
      RawHighEdits(FindControls<QLineEdit>(sheet, d.rawHigh)),
      ReadingHighEdits(FindControls<QLineEdit>(sheet, d.readingHigh)),
      SpanEdits(FindControls<QLineEdit>(sheet, d.span)),
      OffsetEdits(FindControls<QLineEdit>(sheet, d.offset)),
      ClearGridButton(FindControl<QPushButton>(sheet, d.clearGrid)),
      CalcButton(FindControl<QPushButton>(sheet, d.calculate)),
      SaveButton(FindControl<QPushButton>(sheet, d.save)),
      ReadVYNButton(FindControl<QPushButton>(sheet, d.read)),
      DefButton(FindControl<QPushButton>(sheet, d.defaults)),
      ConvertButton(d.convert ? FindControl<QPushButton>(sheet, d.convert) : nullptr) {}

TCalibrationSheets::TCalibrationSheets(QWidget* ainCalSheet, QWidget* aotCalSheet,
                                       TSheetContext& context)
    : AINCal(ainCalSheet, names::AINCalSheet),
      AOTCal(aotCalSheet, names::AOTCalSheet),
      AOTCalAllEdit(FindControl<QLineEdit>(aotCalSheet, names::AOTCalAllEdit)),
      AOTCalLowButton(FindControl<QRadioButton>(aotCalSheet, "AOTCalLowButton")),
      AOTCalHighButton(FindControl<QRadioButton>(aotCalSheet, "AOTCalHighButton")),
      context_(context) {}

// The sheets' values are shown by their own routines; until those exist the sheets
// keep their design texts.
void TCalibrationSheets::RefreshAINCalSheet() {}
void TCalibrationSheets::RefreshAOTCalSheet() {}
void TCalibrationSheets::PollAINCalSheet() {}
void TCalibrationSheets::PollAOTCalSheet() {}
void TCalibrationSheets::ReadAINCalibration() {}
void TCalibrationSheets::ReadAOTCalibration() {}
void TCalibrationSheets::ClearAINCalGrid() {}
void TCalibrationSheets::ClearAOTCalGrid() {}

}  // namespace vyn
