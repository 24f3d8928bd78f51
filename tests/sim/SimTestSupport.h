#pragma once
// Shared pieces of the simulator tests: a Modbus RTU master from libmodbus, a peer
// written elsewhere, on a simulated module of the shared test support.
#include <gtest/gtest.h>
#include <modbus/modbus.h>

#include <memory>
#include <string>

#include "ModuleSimulator.h"
#include "SimulatedModule.h"
#include "TempDir.h"

namespace vynsim::test {

using vyn::test::TempDir;

struct ModbusDeleter {
  void operator()(modbus_t* ctx) const {
    modbus_close(ctx);
    modbus_free(ctx);
  }
};
using Master = std::unique_ptr<modbus_t, ModbusDeleter>;

// A libmodbus master on the device, talking to the given slave address, with
// a short answer timeout so that a silent module costs little.
inline Master connectMaster(const std::string& device, int slave = 100, int timeoutMs = 300) {
  Master m(modbus_new_rtu(device.c_str(), 9600, 'N', 8, 1));
  if (!m) throw std::runtime_error("modbus_new_rtu failed");
  modbus_set_slave(m.get(), slave);
  modbus_set_response_timeout(m.get(), 0, static_cast<uint32_t>(timeoutMs) * 1000);
  if (modbus_connect(m.get()) != 0) throw std::runtime_error("modbus_connect failed");
  return m;
}

inline SimulatorOptions optionsFor(uint16_t moduleType, std::string linkPath = {},
                                   unsigned pacingBaud = 0) {
  SimulatorOptions o;
  o.moduleType = moduleType;
  o.linkPath = std::move(linkPath);
  o.pacingBaud = pacingBaud;
  return o;
}

// A running simulator on a link of its own, and a master connected to it.
class SimulatorTest : public ::testing::Test {
 protected:
  void startSimulator(SimulatorOptions options = {}) {
    module = std::make_unique<vyn::test::SimulatedModule>(options);
    sim = &module->sim;
    master = connectMaster(sim->devicePath(), options.slaveAddress);
  }

  uint16_t readInput(int number) {
    uint16_t v = 0;
    EXPECT_EQ(modbus_read_input_registers(master.get(), number - 1, 1, &v), 1)
        << "input " << number;
    return v;
  }
  uint16_t readHolding(int number) {
    uint16_t v = 0;
    EXPECT_EQ(modbus_read_registers(master.get(), number - 1, 1, &v), 1) << "holding " << number;
    return v;
  }
  void writeHolding(int number, uint16_t value) {
    EXPECT_EQ(modbus_write_register(master.get(), number - 1, value), 1) << "holding " << number;
  }

  std::unique_ptr<vyn::test::SimulatedModule> module;
  ModuleSimulator* sim = nullptr;
  Master master;
};

}  // namespace vynsim::test
