#pragma once
// The register sequences of the calibration sheets: the module's working calibration
// read into the sheet, and written back and stored with the save command.
#include <array>
#include <cstdint>
#include <optional>

#include "comms/ModuleLink.h"
#include "module/CalibrationEntries.h"
#include "module/RegisterMap.h"

namespace vyn {

// One row of the working calibration as the sheets show it.
using CalibrationRow = std::array<int32_t, AnalogChannels>;

// The spans, registers 125..132, unsigned; none when the read fails, never words
// that a failed read left behind.
std::optional<CalibrationRow> ReadCalibrationSpans(ModuleLink& link);
// The offsets, registers 117..124, signed; none when the read fails.
std::optional<CalibrationRow> ReadCalibrationOffsets(ModuleLink& link);

// Which step of a calibration save failed, in order.
enum class CalibrationSaveStep { Done, SpanWrite, OffsetWrite, SaveCommand };

// Spans from 125, offsets from 117, then the save command on 192; stops at the
// first failure. What was written before it is not taken back.
CalibrationSaveStep WriteWorkingCalibration(ModuleLink& link, const CalibrationWords& words);

}  // namespace vyn
