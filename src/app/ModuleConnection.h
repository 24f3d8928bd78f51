#pragma once
// Connecting to a module, the module-type check, the "Module Detected" status
// panel and the poll of the sheet in front.

namespace vyn {

class TForm_VYNConfigure;

// A new port from the Connect sheet, the module-type read, the sheets of that
// type, the status panel, the Comms sheet, the poll timer and the results-database probe.
void ConnectToModule(TForm_VYNConfigure& form);

// True while the module answers with the word found at connect. A different word
// shows "Wrong module type!" beside the panel; a silent module blanks the panel.
// Loud adds a message box. A port that cannot be opened raises.
bool CheckModuleType(TForm_VYNConfigure& form, bool loud);

// With the busy cursor: the loud type check, then the module's identity.
void RefreshStatusPanel(TForm_VYNConfigure& form);

// Fills the panel for the module type found at connect; false (and
// "Error: 708K not detected") for a word of no known type.
bool ShowModuleIdentity(TForm_VYNConfigure& form);
void ShowDIOIdentity(TForm_VYNConfigure& form);
void ShowAINIdentity(TForm_VYNConfigure& form);
void ShowAOTIdentity(TForm_VYNConfigure& form);
void ShowBoardIdentity(TForm_VYNConfigure& form);
void ClearStatusPanel(TForm_VYNConfigure& form);

// One tick of the poll timer: the slave address from the Connect sheet, then, on
// a polled sheet, the quiet type check and the sheet's poll. An error stops the
// timer and then shows "Modbus error! Try connecting again.".
void PollActivePage(TForm_VYNConfigure& form);

}  // namespace vyn
