#pragma once
// "Pulse Inputs Setup" (maximum rates of the pulse inputs DIO1 to DIO4) and "Pulsed
// Outputs Setup" (update times of the pulse outputs DIO1 to DIO8).
#include <QDateTimeEdit>
#include <vector>

#include "app/common/ControlLookup.h"

class QPushButton;

namespace vyn {

struct TSheetContext;

namespace names {
inline constexpr NameSeries DIOMaxRateEdits{"Edit", {{1, 4}, {}}};
inline constexpr NameSeries DIODiv10Boxes{"CheckBox_DIOPulseDiv10_", {{1, 4}, {}}};
inline constexpr NameSeries PulseOutTimePickers{"DateTimePicker_DIO", {{1, 8}, {}}};
}  // namespace names

void BuildDIOSetupSheet(QWidget* sheet);
void BuildPoutSetupSheet(QWidget* sheet);

class TPulseSheets {
 public:
  TPulseSheets(QWidget* dioSetupSheet, QWidget* poutSetupSheet, TSheetContext& context);

  void RefreshDIOSetupSheet();  // "Pulse Inputs Setup" in front
  // The stored update times of the eight pulse outputs into the pickers.
  void ReadPulseOutUpdateTimes();
  // A check sheet's pulse-output counts and targets, read from the module.
  void ShowPulseOutCounts(const LabelArray& countTexts);
  void ShowPulseOutTargets(const LabelArray& targetTexts);

  EditArray DIOMaxRateEdits;                        // DIO1 .. DIO4
  CheckBoxArray DIODiv10Boxes;                      // "Div 10" of DIO1 .. DIO4
  std::vector<QDateTimeEdit*> PulseOutTimePickers;  // DIO1 .. DIO8, mm:ss
  QPushButton* DIOSetupReadVYNButton;
  QPushButton* DIOSetupSaveButton;
  QPushButton* PoutSetupReadVYNButton;
  QPushButton* PoutSetupSaveButton;

 private:
  TSheetContext& context_;
};

}  // namespace vyn
