#pragma once
// What the tool has set on its end of the pseudo-terminal: the master end reads
// the settings of the slave end. The kernel keeps the baud rate (also rates
// with no B-constant, through termios2) and the stop bits, but clears the
// parity flag and forces 8 data bits, so only those two can be read back.
#include <optional>

namespace vynsim {

struct ToolLine {
  unsigned baudRate = 0;
  int stopBits = 1;
};

// The slave end's settings through the master descriptor; empty on failure.
std::optional<ToolLine> readToolLine(int masterFd);

}  // namespace vynsim
