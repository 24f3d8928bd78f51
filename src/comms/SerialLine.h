#pragma once
// The terminal layer under TQJComm: the line settings of an open serial device
// (through termios2, so that every rate of the table can be set, 14400, 28800
// and 76800 included), flushing of the driver's buffers and its output queue.
#include <cstdint>

#include "module/SerialSettings.h"

namespace vyn {

// Parity codes of a port: 0 none, 1 odd, 2 even, 3 mark, 4 space.
constexpr uint8_t HighestParityCode = 4;

struct LineSettings {
  uint32_t baudRate = 9600;  // bits per second
  int dataBits = 8;          // 5 to 8
  uint8_t parity = 0;        // a parity code
  int stopBits = 1;          // 1 or 2
  bool ctsFlowControl = false;
};

// How a rate is written into termios2: the speed-code bits of c_cflag, and the
// rate for c_ispeed/c_ospeed. Rates without a B-constant use BOTHER.
struct BaudEncoding {
  uint32_t speedCode = 0;
  uint32_t speed = 0;
};
BaudEncoding EncodeBaudRate(uint32_t rate);

// The settings a port's indexes select, starting from the driver's: a
// baud-rate index into BaudRateTable, a parity code, 0/1 for one/two stop bits
// and 1 to 4 for 5 to 8 data bits. An index out of range (and data-bits index
// 0, 4 bits, which no terminal offers) keeps the driver's setting.
LineSettings SettingsForIndexes(LineSettings driver, uint8_t baudRateIndex, uint8_t parityIndex,
                                uint8_t stopBitsIndex, uint8_t dataBitsIndex);

// The termios c_cflag that carries settings, from the flags the device has:
// size, parity, stop bits and CTS flow control replaced, receiver on, modem
// lines ignored; the speed bits are left to the caller.
uint32_t ControlFlagsFor(uint32_t cflag, const LineSettings& settings);

// Reads the device's current settings; false when it is not a terminal.
bool ReadLineSettings(int fd, LineSettings& settings);

// Puts the device in raw mode (no echo, no line editing, no translation, no
// software flow control, receiver on, modem lines ignored) with the settings
// given; false when the driver refuses them.
bool ApplyLineSettings(int fd, const LineSettings& settings);

void FlushOutput(int fd);  // discards output not yet sent
void FlushInput(int fd);   // discards input not yet read

// Bytes written but not yet sent on the wire (0 when the driver cannot tell).
int OutputQueueBytes(int fd);

}  // namespace vyn
