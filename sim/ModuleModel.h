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
//   set of the stored hardware configuration.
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

class ModuleModel {
 public:
  using Clock = std::chrono::steady_clock;

  // moduleType: ModuleTypeDIO, ModuleTypeAIN or ModuleTypeAOT; anything else
  // throws std::invalid_argument.
  explicit ModuleModel(uint16_t moduleType);
  ~ModuleModel();
  ModuleModel(const ModuleModel&) = delete;
  ModuleModel& operator=(const ModuleModel&) = delete;

  modbus_mapping_t* mapping() { return map_; }

  // Brings the time-driven values up to now; call before answering.
  void advance(Clock::time_point now);
  // Applies the module's reaction to a write the tables have just taken.
  void applyWrite(const LoggedRequest& request);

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
  void storeCalibrationSet();
  void advancePulseOutputs(double seconds);
  void advancePulseInputs(double seconds);
  void updateAnalog();

  uint16_t type_;
  modbus_mapping_t* map_ = nullptr;
  Clock::time_point last_;
  std::array<double, 8> stimulus_{};
  std::array<double, 8> pulseOutElapsed_{};
  std::array<double, 4> pulseInFraction_{};
};

}  // namespace vynsim
