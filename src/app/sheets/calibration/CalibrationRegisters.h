#pragma once
// The register sequences of the calibration sheets: the module's working calibration
// read into the sheet, and written back and stored with the save command.
#include <array>
#include <cstdint>

#include "comms/ModuleLink.h"
#include "module/CalibrationEntries.h"
#include "module/RegisterMap.h"

namespace vyn {

struct WorkingCalibration {
  std::array<uint16_t, AnalogChannels> spans{};   // registers 125..132
  std::array<int16_t, AnalogChannels> offsets{};  // registers 117..124, signed
};

// Spans, then offsets, each into a buffer of its own that starts at 0: a read that
// fails leaves zeros, never the words of the other read. The results are not examined.
WorkingCalibration ReadWorkingCalibration(ModuleLink& link);

// Which step of a calibration save failed, in order.
enum class CalibrationSaveStep { Done, SpanWrite, OffsetWrite, SaveCommand };

// Spans from 125, offsets from 117, then the save command on 192; stops at the
// first failure. What was written before it is not taken back.
CalibrationSaveStep WriteWorkingCalibration(ModuleLink& link, const CalibrationWords& words);

}  // namespace vyn
