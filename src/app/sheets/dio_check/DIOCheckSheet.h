#pragma once
// "DIO Check": the live inputs and outputs of a digital I/O module, its pulse-input
// counts and rates and its pulse-output counts and targets.
#include "app/common/ControlLookup.h"
#include "app/widgets/CheckSheetParts.h"

namespace vyn {

struct ModuleSession;
class TPulseSheets;

namespace names {
extern const DigitalIONames DIOCheckDigitalIO;
inline constexpr NameSeries DIOPulseInCountTexts{"StaticText", {{1, 4}, {}}};
inline constexpr NameSeries DIOPulseInRateTexts{"StaticText", {{9, 12}, {}}};
}  // namespace names

void BuildDIOCheckSheet(QWidget* sheet);

class TDIOCheckSheet {
 public:
  TDIOCheckSheet(QWidget* sheet, ModuleSession& session, TPulseSheets& pulse);

  // "DIO Check" in front or the display base changed: the targets shown again in the
  // current base; the other boxes change at the next tick.
  void RefreshDIOCheckSheet();
  // A tick with "DIO Check" in front: inputs, outputs (unless "Edit" is ticked),
  // pulse-input counts and rates, pulse-output counts and targets.
  void PollDIOCheckSheet();
  // "Send": the sixteen outputs as the buttons show them, in one request; a write the
  // module does not take says so.
  void SendDIODigitalOutputs();
  // "Edit": the output buttons and "Send" enabled while it is ticked.
  void DOUTEditCheckBoxClick();

  // DIODigitalInputLabels, DIOOutputRadios (16 x 2), DIOPulseOutCountTexts,
  // DIOPulseOutTargetTexts, "DOUTEditCheckBox", "GroupBox4", "DOUTSendBut".
  DigitalIOControls DigitalIO;
  LabelArray DIOPulseInCountTexts;  // DIO1 .. DIO4
  LabelArray DIOPulseInRateTexts;   // DIO1 .. DIO4

 private:
  ModuleSession& session_;
  TPulseSheets& pulse_;
};

}  // namespace vyn
