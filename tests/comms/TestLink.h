#pragma once
// A module link aimed at a device: COM1 resolves to it through VYN708K_COM1,
// at 9600 baud, 8 data bits, no parity, one stop bit.
#include <cstdlib>
#include <memory>
#include <string>

#include "comms/ModuleLink.h"

namespace vyntest {

inline std::unique_ptr<vyn::TQJComm> PortOn(const std::string& device) {
  setenv("VYN708K_COM1", device.c_str(), 1);
  auto port = std::make_unique<vyn::TQJComm>();
  port->PortIndex = 0;
  port->BaudRateIndex = 3;
  port->DataBitsIndex = 4;
  return port;
}

inline vyn::ModuleLink LinkTo(const std::string& device, uint8_t slave = 100) {
  vyn::ModuleLink link;
  link.CommPort = PortOn(device);
  link.SlaveAddress = slave;
  return link;
}

// A path in a scratch folder of the test's own (the file is not created); the folder
// goes when the test ends.
std::string TempPath(const std::string& stem);

}  // namespace vyntest
