/*
 * Reads the output rate through termios2; asm/termbits.h clashes with termios.h in one source
 * file.
 */
#include "Termios2Speed.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace vyntest {

// Returns 0 when the ioctl fails, as on a descriptor that is no terminal.
uint32_t KernelOutputSpeed(int fd) {
  termios2 t{};
  if (ioctl(fd, TCGETS2, &t) != 0) return 0;
  return t.c_ospeed;
}

uint32_t BotherSpeedCode() { return BOTHER; }

}  // namespace vyntest
