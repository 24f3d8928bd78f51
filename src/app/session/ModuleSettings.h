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
  uint16_t CommonHardwareConfig = 0;  // the code of all eight channels, 0 when they differ
  std::vector<int32_t> PulseInputMaxRates = std::vector<int32_t>(PulseInputChannels);
};

}  // namespace vyn
