#pragma once
// Storing settings in the module: blocks of holding registers written one after the
// other, then the guarded save command that stores them. Each caller gives its blocks
// and its messages as data; the first step that fails is named and stops the rest.
#include <cstdint>
#include <initializer_list>

#include "comms/VYN_Modbus.h"

namespace vyn {

struct ModuleSession;
struct TStatusPanel;

// One block written with function 16 from register `first`, and the message shown
// when the module does not take it.
struct RegisterBlockWrite {
  uint16_t first;
  const TWordArrayDynamic& words;
  const char* failure;
};

struct ModuleSave {
  bool typeCheck;  // the loud module-type check before anything is written
  std::initializer_list<RegisterBlockWrite> writes;
  uint16_t saveCommand;     // the register of the save command, 191 to 194
  const char* saveFailure;  // shown when the save command fails
};

// With the busy cursor: the module-type check when asked (it shows its own message),
// each write in order, then the save command. The message of a failed step is shown
// once the cursor is back; what was written before it is not taken back. True when
// the module stored everything.
bool SaveToModule(ModuleSession& session, TStatusPanel& panel, const ModuleSave& save);

}  // namespace vyn
