#pragma once
// "AIN Check" and "AOT Check": the live values of the analog modules, their digital
// inputs and outputs and pulse-output counts and targets; and the set-up of an analog
// module after a connect.
#include "app/common/ControlLookup.h"
#include "app/widgets/CheckSheetParts.h"

class QLineEdit;
class QPushButton;

namespace vyn {

struct TSheetContext;
class TConfigSheets;
class TPulseSheets;
class TResultsSheets;

namespace names {
extern const DigitalIONames AINCheckDigitalIO;
extern const DigitalIONames AOTCheckDigitalIO;
inline constexpr NameSeries AINScaledTexts{"StaticText", {{25, 32}, {}}};
inline constexpr NameSeries AOTScaledEdits{"Edit", {{116, 109}, {}}};
}  // namespace names

void BuildAINCheckSheet(QWidget* sheet);
void BuildAOTCheckSheet(QWidget* sheet);

class TAnalogCheckSheets {
 public:
  TAnalogCheckSheets(QWidget* ainCheckSheet, QWidget* aotCheckSheet, TSheetContext& context,
                     TConfigSheets& config, TPulseSheets& pulse, TResultsSheets& results);

  // After a connect to an analog module: today's date on its results sheet, then its
  // sheet set in place of the others.
  void SetupAINModule();
  void SetupAOTModule();

  void RefreshAINCheckSheet();  // "AIN Check" in front
  void RefreshAOTCheckSheet();  // "AOT Check" in front
  void PollAINCheckSheet();     // a tick with "AIN Check" in front
  void PollAOTCheckSheet();     // a tick with "AOT Check" in front

  // AINDigitalInputLabels, AINOutputRadios (8 x 2), AINPulseOutCountTexts,
  // AINPulseOutTargetTexts; "AINCheck_DOUTEditCheckBox", "GroupBox12", "Button3".
  DigitalIOControls AINDigitalIO;
  LabelArray AINScaledTexts;  // AIN1 .. AIN8
  // AOTDigitalInputLabels, AOTOutputRadios, AOTPulseOutCountTexts,
  // AOTPulseOutTargetTexts; "AOTCheck_DOUTEditCheckBox", "GroupBox21", "Button4".
  DigitalIOControls AOTDigitalIO;
  EditArray AOTScaledEdits;         // AOT1 .. AOT8
  QPushButton* AOTCheckCopyButton;  // "<-- Copy"
  QLineEdit* AOTCheckCopyFrom;

 private:
  TSheetContext& context_;
  TConfigSheets& config_;
  TPulseSheets& pulse_;
  TResultsSheets& results_;
};

}  // namespace vyn
