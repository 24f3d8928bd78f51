#pragma once
// The register tables of one simulated module and the module's behaviour on
// them. Not thread-safe: the simulator serialises every call.
//
// Behaviour:
// - Setting blocks are written as holding registers; the guarded save command
//   (191..194) copies the block into the input registers at the same numbers,
//   so a block reads back (function 4) only once it has been saved.
//   SaveGuardWord1 stays in the command register as written; SaveGuardWord2
//   stores the block and clears the register to 0; any other word stores
//   nothing and stays as written. A command for a block the module type lacks
//   stores nothing.
// - Saving the calibration (192) also copies it into the stored calibration
//   set of the stored hardware configuration (channel 1's code, input register
//   133): on an analog input module voltage (either wiring) 143..158,
//   single-ended current 159..174, differential current 175..190; on an analog
//   output module voltage 143..158, current 159..174; a code of no
//   configuration stores no set. Storing a hardware configuration (193) loads
//   that configuration's set as the working calibration (117..132, in both
//   tables), as the module then measures or drives through other circuits.
// - Scale codes (101..108 of an analog module) that do not fit the stored
//   hardware configuration are refused: a write (function 6 or 16) that holds
//   one is answered with exception 3 (illegal data value) and takes nothing.
//   $FFFF (no range) always fits; otherwise a code fits when it is one of the
//   nine scale codes (kind $11, $01 or $02, range 1..3) and its kind matches
//   the channel's stored hardware code (input registers 133..140): $11 for a
//   voltage configuration ($1101, $1102), $01 or $02 for a current one ($0101,
//   $0102). With no configuration stored, only $FFFF fits.
// - Line settings: the module starts on its given settings, and registers 202
//   (baud / 100) and 203 ($PPSS) hold them. Written values take effect only on
//   reset(); a word there that names no setting the module can use leaves that
//   part (the baud rate, or parity and stop bits) as it was. Register 204 (the
//   output timeout) is kept as written and has no effect here.
// - Coils written are looped back to the discrete inputs.
// - Pulse-output counts (input 9..16) step toward the targets (holding 9..16),
//   one step per stored update time (units of 32 ms; 0 reaches the target at
//   once).
// - Digital I/O: pulse-input counts (input 17..24, 32 bits, high word first)
//   advance at the rates in input registers 1..4.
// - Analog input: raw (17..24) and scaled (1..8) values follow the stimulus
//   through the stored scale code and working calibration; analog output: raw
//   codes (25..32) follow the output values (holding 1..8). See AnalogScaling.h.
#include <modbus/modbus.h>

#include <array>
#include <chrono>
#include <cstdint>

#include "ModuleSimulator.h"

namespace vynsim {

struct CalibrationSet;

class ModuleModel {
 public:
  using Clock = std::chrono::steady_clock;

  // moduleType: ModuleTypeDIO, ModuleTypeAIN or ModuleTypeAOT; anything else,
  // and line settings that fail isModuleLineSetting, throw
  // std::invalid_argument. start: the time the time-driven values count from.
  explicit ModuleModel(uint16_t moduleType, const LineSettings& line = {},
                       Clock::time_point start = Clock::now());
  ~ModuleModel();
  ModuleModel(const ModuleModel&) = delete;
  ModuleModel& operator=(const ModuleModel&) = delete;

  modbus_mapping_t* mapping() { return map_; }

  // Brings the time-driven values up to now; call before answering.
  void advance(Clock::time_point now);
  // The exception code with which the module refuses a request, or 0 when it
  // takes it. Call before the tables take a write.
  uint8_t refusal(const LoggedRequest& request) const;
  // Applies the module's reaction to a write the tables have just taken.
  void applyWrite(const LoggedRequest& request);

  const LineSettings& lineSettings() const { return line_; }
  // Current settings and registers 202, 203; throws as the constructor does.
  void setLineSettings(const LineSettings& line);
  void reset();

  void setStimulus(int channel, double fractionOfRange);

  // 1-based access; numbers outside the tables read 0 and are not written.
  uint16_t inputRegister(uint16_t number) const;
  uint16_t holdingRegister(uint16_t number) const;
  bool coil(uint16_t number) const;
  bool discreteInput(uint16_t number) const;
  void setInputRegister(uint16_t number, uint16_t value);
  void setHoldingRegister(uint16_t number, uint16_t value);
  void setDiscreteInput(uint16_t number, bool on);

 private:
  void loadDefaults();
  void runSaveCommand(uint16_t commandRegister);
  bool scaleFits(uint16_t channel, uint16_t code) const;
  const CalibrationSet* storedCalibrationSet() const;
  void storeCalibrationSet();
  void loadCalibrationSet();
  void advancePulseOutputs(double seconds);
  void advancePulseInputs(double seconds);
  void updateAnalog();

  uint16_t type_;
  LineSettings line_;
  modbus_mapping_t* map_ = nullptr;
  Clock::time_point last_;
  std::array<double, 8> stimulus_{};
  std::array<double, 8> pulseOutElapsed_{};
  std::array<double, 4> pulseInFraction_{};
};

}  // namespace vynsim
