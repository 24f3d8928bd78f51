/*
 * Reads the module's working spans and offsets, eight registers per request, through one helper
 * that takes the first register and the signedness.
 */
#include "app/sheets/calibration/CalibrationRegisters.h"

#include "comms/VYN_Modbus.h"

namespace vyn {

namespace {

// Eight registers from `first`, each word taken as signed or unsigned.
std::optional<CalibrationRow> ReadCalibrationRow(ModuleLink& link, uint16_t first,
                                                 bool signedWords) {
  std::array<uint16_t, AnalogChannels> words{};
  if (!ReadInputRegisters(link, first, AnalogChannels, words.data())) return std::nullopt;
  CalibrationRow row{};
  for (int i = 0; i < AnalogChannels; ++i) {
    // Both branches widen to int, so the word 0xFFFE becomes -2 in an offset row but 65534 in a
    // span row.
    row[i] = signedWords ? static_cast<int16_t>(words[i]) : words[i];
  }
  return row;
}

}  // namespace

std::optional<CalibrationRow> ReadCalibrationSpans(ModuleLink& link) {
  return ReadCalibrationRow(link, RegCalSpans, false);
}

std::optional<CalibrationRow> ReadCalibrationOffsets(ModuleLink& link) {
  return ReadCalibrationRow(link, RegCalOffsets, true);
}

}  // namespace vyn
