#pragma once
// What the tool keeps of the connected module's stored settings between operations:
// read at connect and by the configuration sheets, used when the module's
// configuration, scales, pulse rates and results are written.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "comms/VYN_Modbus.h"
#include "module/RegisterMap.h"

namespace vyn {

struct ModuleSettings {
  TWordArrayDynamic HardwareConfigWords = TWordArrayDynamic(AnalogChannels);  // 133..140
  TWordArrayDynamic ChannelScaleWords = TWordArrayDynamic(AnalogChannels);    // 101..108
  uint16_t CommonHardwareConfig = 0;  // the code of all eight channels, 0 when they differ
  std::vector<int32_t> PulseInputMaxRates = std::vector<int32_t>(PulseInputChannels);  // 101..104
  // True while PulseInputMaxRates holds what the module reported at the last read of
  // the rates; false before the first read, after a failed one and after a failed save.
  bool PulseInputMaxRatesRead = false;
};

// Input registers 101..104 into PulseInputMaxRates, DIO1 first. A failed read keeps the
// array as it was and marks the rates unread.
inline bool ReadMaxRateWords(ModuleLink& link, ModuleSettings& settings) {
  uint16_t words[PulseInputChannels] = {};
  settings.PulseInputMaxRatesRead =
      ReadInputRegisters(link, RegMaxPulseRates, PulseInputChannels, words);
  if (settings.PulseInputMaxRatesRead)
    std::copy(std::begin(words), std::end(words), settings.PulseInputMaxRates.begin());
  return settings.PulseInputMaxRatesRead;
}

}  // namespace vyn
