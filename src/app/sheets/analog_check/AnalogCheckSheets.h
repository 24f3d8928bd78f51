#pragma once
// "AIN Check" and "AOT Check": the live values of the analog modules, their digital
// inputs and outputs and pulse-output counts and targets.
#include "app/common/ControlLookup.h"
#include "app/widgets/CheckSheetParts.h"

class QLineEdit;
class QPushButton;

namespace vyn {

struct ModuleSession;
class TPulseSheets;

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
  TAnalogCheckSheets(QWidget* ainCheckSheet, QWidget* aotCheckSheet, ModuleSession& session,
                     TPulseSheets& pulse);

  // A tick: digital inputs, the coils unless "Edit" is ticked, the scaled inputs (AIN)
  // or the outputs written from their edits (AOT), then the pulse-output counts and
  // targets. No result is examined.
  void PollAINCheckSheet();
  void PollAOTCheckSheet();
  // The sheet in front or the display base changed: the targets (and on "AOT Check"
  // the output edits) shown again in the current base. Nothing is read.
  void RefreshAINCheckSheet();
  void RefreshAOTCheckSheet();
  // "Send": the eight ON states to coils 1 to 8 in one request; a write the module does
  // not take says so.
  void SendAINDigitalOutputs();
  void SendAOTDigitalOutputs();
  // "<-- Copy": the text of "Copy to All" into the eight output edits; the next tick
  // writes them.
  void CopyAOTScaledValueToAll();

  // Event handlers.
  void AINCheck_DOUTEditCheckBoxClick();  // "Edit": the outputs open or close
  void AOTCheck_DOUTEditCheckBoxClick();
  void Button3Click();  // "Send" on "AIN Check"
  void Button4Click();  // "Send" on "AOT Check"
  void AOTCheckCopyButtonClick();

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
  ModuleSession& session_;
  TPulseSheets& pulse_;
};

}  // namespace vyn
