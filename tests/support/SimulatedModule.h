#pragma once
// A simulated module on a pseudo-terminal of its own, bound for its life to one of the
// tool's port names: COMn resolves to its device through VYN708K_COMn.
#include <string>

#include "ModuleSimulator.h"
#include "TempDir.h"
#include "module/RegisterMap.h"

namespace vyn::test {

class SimulatedModule {
 public:
  // A module of the given type and address; it answers only a tool set to its line
  // settings (9600 baud, 1 stop bit unless given).
  explicit SimulatedModule(uint16_t moduleType = ModuleTypeAIN, uint8_t slaveAddress = 100,
                           const vynsim::LineSettings& line = {}, int port = 1);
  explicit SimulatedModule(vynsim::SimulatorOptions options, int port = 1);
  ~SimulatedModule();
  SimulatedModule(const SimulatedModule&) = delete;
  SimulatedModule& operator=(const SimulatedModule&) = delete;

  std::string Device() const { return sim.devicePath(); }

 private:
  TempDir dir_;
  std::string variable_;

 public:
  vynsim::ModuleSimulator sim;
};

// The options of a module of the given type, address and line settings.
vynsim::SimulatorOptions ModuleOptions(uint16_t moduleType, uint8_t slaveAddress = 100,
                                       const vynsim::LineSettings& line = {});

}  // namespace vyn::test
