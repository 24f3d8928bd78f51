#pragma once
// What the tool keeps of the connected module's stored settings between operations:
// read at connect and by the configuration sheets, used when the module's
// configuration, scales, pulse rates and results are written.
#include <cstdint>
#include <vector>

#include "comms/VYN_Modbus.h"
#include "module/RegisterMap.h"

namespace vyn {

struct ModuleSettings {
  TWordArrayDynamic HardwareConfigWords = TWordArrayDynamic(AnalogChannels);  // 133..140
  TWordArrayDynamic ChannelScaleWords = TWordArrayDynamic(AnalogChannels);    // 101..108
  // True while the last read of the scales (at connect or by "Read from module")
  // answered, or a save has written them since. After a failed read a sheet's empty
  // rows stand for scales the module did not report, not for "not set".
  bool ChannelScalesRead = false;
  uint16_t CommonHardwareConfig = 0;  // the code of all eight channels, 0 when they differ
  std::vector<int32_t> PulseInputMaxRates = std::vector<int32_t>(PulseInputChannels);  // 101..104
  // True while PulseInputMaxRates holds what the module reported at the last read of
  // the rates; false before the first read, after a failed one and after a failed save.
  bool PulseInputMaxRatesRead = false;
};

}  // namespace vyn
