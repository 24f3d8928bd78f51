#pragma once
// What every register operation needs to reach the module: the port object and
// the module's slave address, set at connect; and where the coil read reports
// its Modbus status.
#include <cstdint>
#include <memory>
#include <string>

#include "comms/QJCOMM.h"

namespace vyn {

// The main window's Modbus status label, as the coil read sees it.
struct ModbusInfoSink {
  virtual ~ModbusInfoSink() = default;
  virtual void SetModbusInfo(const std::string& caption) = 0;
};

struct ModuleLink {
  std::unique_ptr<TQJComm> CommPort;
  uint8_t SlaveAddress = 100;
  ModbusInfoSink* ModbusInfo = nullptr;  // may be absent
};

}  // namespace vyn
