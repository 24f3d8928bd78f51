#pragma once
// The serial settings the tool offers, by index: the items of the baud-rate, parity
// and stop-bits lists of the Connect and Comms sheets, and what the port takes.
#include <array>
#include <cstdint>

namespace vyn {

constexpr std::array<uint32_t, 11> BaudRateTable = {1200,  2400,  4800,  9600,  14400, 19200,
                                                    28800, 38400, 57600, 76800, 115200};
constexpr int DefaultBaudRateIndex = 3;  // 9600

constexpr std::array<const char*, 3> ParityNames = {"None", "Odd", "Even"};
constexpr std::array<const char*, 2> StopBitsNames = {"1", "2"};

}  // namespace vyn
