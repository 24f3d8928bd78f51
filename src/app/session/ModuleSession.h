#pragma once
// The module session: what the sheets' routines know of the module the tool is
// connected to and of the way the window shows it. The main window owns one and hands
// it to the routines; the register operations reach the module through its link.
#include <cstdint>

#include "comms/ModuleLink.h"
#include "module/RegisterMap.h"

namespace vyn {

struct ModuleSession {
  ModuleLink Link;                         // CommPort and SlaveAddress
  uint16_t ModuleTypeCode = NoModuleType;  // the module-type word found at the last connect
  bool DisplayHex = false;                 // values shown in hexadecimal
  bool ProductionTest = false;             // from the program file's name, fixed at start
  uint8_t BrandIndex = 0;                  // brand column of the model names, fixed at start
};

}  // namespace vyn
