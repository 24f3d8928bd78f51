#include "ToolLine.h"

// termios2 lives in the kernel's header, which clashes with <termios.h>.
#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace vynsim {

std::optional<ToolLine> readToolLine(int masterFd) {
  termios2 t{};
  if (ioctl(masterFd, TCGETS2, &t) != 0) return std::nullopt;
  return ToolLine{t.c_ospeed, (t.c_cflag & CSTOPB) ? 2 : 1};
}

}  // namespace vynsim
