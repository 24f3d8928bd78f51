#pragma once
// The register reads of the calibration sheets: the module's working calibration.
#include <array>
#include <cstdint>
#include <optional>

#include "comms/ModuleLink.h"
#include "module/RegisterMap.h"

namespace vyn {

// One row of the working calibration as the sheets show it.
using CalibrationRow = std::array<int32_t, AnalogChannels>;

// The spans, registers 125..132, unsigned; none when the read fails, never words
// that a failed read left behind.
std::optional<CalibrationRow> ReadCalibrationSpans(ModuleLink& link);
// The offsets, registers 117..124, signed; none when the read fails.
std::optional<CalibrationRow> ReadCalibrationOffsets(ModuleLink& link);

}  // namespace vyn
