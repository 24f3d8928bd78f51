#include "app/sheets/pulse/PulseSheets.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/common/PickerClamp.h"
#include "app/session/SheetContext.h"

namespace vyn {

TPulseSheets::TPulseSheets(QWidget* dioSetupSheet, QWidget* poutSetupSheet, TSheetContext& context)
    : DIOMaxRateEdits(FindControls<QLineEdit>(dioSetupSheet, names::DIOMaxRateEdits)),
      DIODiv10Boxes(FindControls<QCheckBox>(dioSetupSheet, names::DIODiv10Boxes)),
      PulseOutTimePickers(FindControls<QDateTimeEdit>(poutSetupSheet, names::PulseOutTimePickers)),
      DIOSetupReadVYNButton(FindControl<QPushButton>(dioSetupSheet, "DIOSetupReadVYNButton")),
      DIOSetupSaveButton(FindControl<QPushButton>(dioSetupSheet, "DIOSetupSaveButton")),
      PoutSetupReadVYNButton(FindControl<QPushButton>(poutSetupSheet, "PoutSetupReadVYNButton")),
      PoutSetupSaveButton(FindControl<QPushButton>(poutSetupSheet, "PoutSetupSaveButton")),
      context_(context) {
  for (QDateTimeEdit* picker : PulseOutTimePickers) picker->setTime(QTime(0, 0));
  ClampPickerTimeOnChange(PulseOutTimePickers);
}

// The sheets' values are shown by their own routines; until those exist the sheets
// keep their design texts.
void TPulseSheets::RefreshDIOSetupSheet() {}
void TPulseSheets::ReadPulseOutUpdateTimes() {}
void TPulseSheets::ShowPulseOutCounts(const LabelArray&) {}
void TPulseSheets::ShowPulseOutTargets(const LabelArray&) {}

}  // namespace vyn
