#pragma once
// What the three check sheets do with their digital inputs and outputs: show the
// inputs and the coils on a tick, write the outputs on "Send", and open the outputs
// for editing with "Edit". The channel count is the count of the sheet's rows (8 or 16).
// A failed read shows its inputs off and its outputs OFF; a failed "Send" says so.
#include "app/widgets/CheckSheetParts.h"
#include "comms/ModuleLink.h"

namespace vyn {

// Each input label is enabled while its input is on.
void ShowDigitalInputs(ModuleLink& link, const DigitalIOControls& io);
// While "Edit" is unticked, each output row shows its coil (ON or OFF); while it is
// ticked the coils are not read and the rows keep the operator's choice.
void ShowDigitalOutputsUnlessEditing(ModuleLink& link, const DigitalIOControls& io);
// The message of a "Send" whose write the module did not take.
inline constexpr char SendOutputsFailedMessage[] = "Error sending outputs to 708K";
// One write of the rows' ON states, DIO1 to coil 1. When the module does not take it,
// SendOutputsFailedMessage; the rows keep the operator's choice for another "Send".
void SendDigitalOutputs(ModuleLink& link, const DigitalIOControls& io);
// The pulse-output targets shown again in the display base (0 for a text that is no
// 16-bit word); nothing is read from the module.
void ShowPulseOutTargetsAgain(const DigitalIOControls& io, bool hex);
// The output group, every control in it ("Send" too) and the ON/OFF buttons enabled
// while "Edit" is ticked, disabled while it is not.
void EnableDigitalOutputEditing(const DigitalIOControls& io);

}  // namespace vyn
