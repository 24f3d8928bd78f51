/*
 * Runs a simulator behind a link in a scratch folder and publishes its device path in an
 * environment variable. Both constructors end in the one taking options, and the destructor stops
 * the simulator before clearing the variable.
 */
#include "SimulatedModule.h"

#include <cstdlib>

namespace vyn::test {
namespace {

vynsim::SimulatorOptions WithLink(vynsim::SimulatorOptions options, const TempDir& dir) {
  // Replaces any linkPath the caller gave.
  options.linkPath = dir.File("module");
  return options;
}

}  // namespace

vynsim::SimulatorOptions ModuleOptions(uint16_t moduleType, uint8_t slaveAddress,
                                       const vynsim::LineSettings& line) {
  vynsim::SimulatorOptions options;
  options.moduleType = moduleType;
  options.slaveAddress = slaveAddress;
  options.line = line;
  return options;
}

SimulatedModule::SimulatedModule(uint16_t moduleType, uint8_t slaveAddress,
                                 const vynsim::LineSettings& line, int port)
    : SimulatedModule(ModuleOptions(moduleType, slaveAddress, line), port) {}

// dir_ is declared before sim, so the folder exists when WithLink uses it and outlasts the
// simulator. Port 1 gives VYN708K_COM1.
SimulatedModule::SimulatedModule(vynsim::SimulatorOptions options, int port)
    : dir_("vyn708k-module"),
      variable_("VYN708K_COM" + std::to_string(port)),
      sim(WithLink(std::move(options), dir_)) {
  sim.start();
  setenv(variable_.c_str(), sim.devicePath().c_str(), 1);
}

SimulatedModule::~SimulatedModule() {
  sim.stop();
  unsetenv(variable_.c_str());
}

}  // namespace vyn::test
