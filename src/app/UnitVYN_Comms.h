#pragma once
// The module's communication settings on the Comms sheet.

namespace vyn {

class TForm_VYNConfigure;

// After a good connect: the Comms sheet takes the settings the tool connected
// with, and the module's Modbus output timeout (register 204) fills its picker;
// when that read fails the picker and its two labels are hidden.
void ReadCommsSettings(TForm_VYNConfigure& form);

}  // namespace vyn
