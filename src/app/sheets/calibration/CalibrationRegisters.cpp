/*
 * Moves the span and offset words of a module between its registers and memory, one block of
 * AnalogChannels registers at a time, and reports a save as the step at which it stopped.
 */
#include "app/sheets/calibration/CalibrationRegisters.h"

#include "comms/VYN_Modbus.h"

namespace vyn {

WorkingCalibration ReadWorkingCalibration(ModuleLink& link) {
  WorkingCalibration calibration;
  ReadInputRegisters(link, RegCalSpans, AnalogChannels, calibration.spans.data());
  std::array<uint16_t, AnalogChannels> offsetWords{};
  ReadInputRegisters(link, RegCalOffsets, AnalogChannels, offsetWords.data());
  for (int i = 0; i < AnalogChannels; ++i) {
    // Registers carry offsets as unsigned words, so the cast restores the sign: 65535 becomes -1.
    calibration.offsets[i] = static_cast<int16_t>(offsetWords[i]);
  }
  return calibration;
}

CalibrationSaveStep WriteWorkingCalibration(ModuleLink& link, const CalibrationWords& words) {
  if (!WriteRegisters(link, RegCalSpans, AnalogChannels, words.spans)) {
    return CalibrationSaveStep::SpanWrite;
  }
  if (!WriteRegisters(link, RegCalOffsets, AnalogChannels, words.offsets)) {
    return CalibrationSaveStep::OffsetWrite;
  }
  // Reached only after both blocks were written, so the module is not told to store a half-written
  // calibration.
  if (!ExecuteSaveCommand(link, CmdSaveCalibration)) return CalibrationSaveStep::SaveCommand;
  return CalibrationSaveStep::Done;
}

}  // namespace vyn
