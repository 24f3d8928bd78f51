/*
 * Binds the two calibration sheets to their controls and connects the buttons to the calibration
 * actions. Each sheet is described by a table of names, from which one control set is looked up,
 * so the same code serves both. Actions common to the sheets are wired by a shared method, the
 * others one by one in the constructor. Copy buttons work purely on screen, moving live raw texts
 * into the grid.
 */
#include "app/sheets/calibration/CalibrationSheets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/common/EventHandlers.h"
#include "app/session/ModuleSession.h"
#include "app/session/StatusPanel.h"

namespace vyn {
namespace names {

// Filled by position, and many neighbours share a type, so a swapped pair would compile and bind
// the wrong column. Entry i of each series belongs to channel i + 1: channel 3 has live text
// StaticText19, low copy button BitBtn3 and low raw entry Edit7.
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

// The live texts come in two runs: channel 4 is StaticText8 and channel 5 is StaticText13. The
// closing nullptr says that this sheet has no convert button.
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

// Looks up each control once, so the sheet must already hold them all. ConvertButton stays null
// when the design names none, as for the analog outputs; code shared by both sheets must allow for
// that.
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

namespace {

// The copy buttons beside "Copy to" / "grid": each copies its channel's live raw text,
// as the last tick showed it, into the grid entry of the same channel.
struct CopyButtonColumn {
  // Pointers to members name a column without naming a sheet, so one table serves both control
  // sets.
  std::vector<QPushButton*> CalibrationControls::*buttons;
  EditArray CalibrationControls::*into;
};
// Only the raw columns are targets; the reading entries are not filled by these buttons.
constexpr CopyButtonColumn CopyButtonColumns[] = {
    {&CalibrationControls::CopyLowButtons, &CalibrationControls::RawLowEdits},
    {&CalibrationControls::CopyHighButtons, &CalibrationControls::RawHighEdits},
};

}  // namespace

// Handlers capture this and references to the two control sets, so the object must not move or end
// while events can arrive. The session and panel are kept by reference and must outlive it too.
// The convert button is connected for the inputs only, since the output sheet has none.
TCalibrationSheets::TCalibrationSheets(QWidget* ainCalSheet, QWidget* aotCalSheet,
                                       ModuleSession& session, TStatusPanel& panel)
    : AINCal(ainCalSheet, names::AINCalSheet),
      AOTCal(aotCalSheet, names::AOTCalSheet),
      AOTCalAllEdit(FindControl<QLineEdit>(aotCalSheet, names::AOTCalAllEdit)),
      AOTCalLowButton(FindControl<QRadioButton>(aotCalSheet, "AOTCalLowButton")),
      AOTCalHighButton(FindControl<QRadioButton>(aotCalSheet, "AOTCalHighButton")),
      session_(session),
      panel_(panel) {
  WireSheet(AINCal);
  WireSheet(AOTCal);
  OnEvent(AINCal.ClearGridButton, &QPushButton::clicked, [this] { ClearAINCalGrid(); });
  OnEvent(AOTCal.ClearGridButton, &QPushButton::clicked, [this] { ClearAOTCalGrid(); });
  OnEvent(AINCal.ReadVYNButton, &QPushButton::clicked, [this] { AINCalReadVYNButtonClick(); });
  OnEvent(AOTCal.ReadVYNButton, &QPushButton::clicked, [this] { AOTCalReadVYNButtonClick(); });
  OnEvent(AINCal.DefButton, &QPushButton::clicked, [this] { SetDefaultAINCalibration(); });
  OnEvent(AOTCal.DefButton, &QPushButton::clicked, [this] { SetDefaultAOTCalibration(); });
  OnEvent(AINCal.SaveButton, &QPushButton::clicked, [this] { SaveAINCalibration(); });
  OnEvent(AOTCal.SaveButton, &QPushButton::clicked, [this] { SaveAOTCalibration(); });
  OnEvent(AINCal.ConvertButton, &QPushButton::clicked,
          [this] { ConvertAINCalibrationToFullScale(); });
  for (QRadioButton* level : {AOTCalLowButton, AOTCalHighButton}) {
    // toggled also fires for the button going off, so the check lets only the one switched on set
    // the level. Clicking a button that is already on emits nothing and leaves an edited level
    // alone. The level goes into the edit; the outputs follow at the next poll of the sheet.
    OnEvent(level, &QRadioButton::toggled, [this, level] {
      if (level->isChecked()) SetAOTCalOutputLevel();
    });
  }
}

// The calculate handler keeps a reference to the sheet after this method returns, so pass a member
// of this object, never a local.
void TCalibrationSheets::WireSheet(CalibrationControls& sheet) {
  OnEvent(sheet.CalcButton, &QPushButton::clicked, [this, &sheet] { CalculateSpanOffset(sheet); });
  for (const CopyButtonColumn& column : CopyButtonColumns) {
    const std::vector<QPushButton*>& buttons = sheet.*column.buttons;
    // The bound comes from the buttons alone, so the entries and live texts must be at least as
    // many.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      QLineEdit* into = (sheet.*column.into)[i];
      QLabel* from = sheet.LiveRawTexts[i];
      // The pointers are captured by value because the loop variables end with each pass; the text
      // is read at the click. On the input sheet i = 2 joins BitBtn3 to Edit7 in the low column
      // and BitBtn11 to Edit23 in the high one, both from StaticText19.
      OnEvent(buttons[i], &QPushButton::clicked, [into, from] { into->setText(from->text()); });
    }
  }
}

}  // namespace vyn
