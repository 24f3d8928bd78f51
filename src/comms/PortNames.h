#pragma once
// Port names of the tool ("COM1" to "COM4") and the device each one opens.
#include <cstdint>
#include <string>

namespace vyn {

// "COM" followed by the 0-based port index + 1: "COM1" for index 0.
std::string PortNameOf(uint8_t portIndex);

// The device behind a port name: for "COMn" the device named by the environment
// variable VYN708K_COMn when it is set and not empty, else /dev/ttyS(n-1).
// Any other name is taken as a device path as it stands.
std::string ResolvePortDevice(const std::string& portName);

}  // namespace vyn
