/*
 * Opens the pty pair, sets its slave side to raw 9600 baud 8N1, makes the master non-blocking, and
 * makes the link last, so that a tool following it meets a line already set up.
 */
#include "PseudoTerminal.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "SystemError.h"

namespace vynsim {
namespace {

void makeRaw(int fd) {
  termios tio{};
  if (tcgetattr(fd, &tio) != 0) throwErrno("tcgetattr on the pseudo-terminal");
  cfmakeraw(&tio);
  cfsetspeed(&tio, B9600);  // a serial port's own default, 8N1
  tio.c_cflag = (tio.c_cflag & ~CSTOPB) | CLOCAL | CREAD;
  if (tcsetattr(fd, TCSANOW, &tio) != 0) throwErrno("tcsetattr on the pseudo-terminal");
}

}  // namespace

PseudoTerminal::PseudoTerminal(const std::string& linkPath) {
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0) throwErrno("posix_openpt");
  try {
    if (grantpt(master_) != 0 || unlockpt(master_) != 0) throwErrno("grantpt/unlockpt");
    char name[128];
    if (ptsname_r(master_, name, sizeof name) != 0) throwErrno("ptsname_r");
    slaveName_ = name;
    slave_ = open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (slave_ < 0) throwErrno("opening " + slaveName_);
    makeRaw(slave_);
    int flags = fcntl(master_, F_GETFL);
    fcntl(master_, F_SETFL, flags | O_NONBLOCK);
    if (!linkPath.empty()) link_.emplace(slaveName_, linkPath);
  } catch (...) {
    // The destructor does not run for a constructor that throws, so the descriptors are closed
    // here.
    if (slave_ >= 0) close(slave_);
    close(master_);
    throw;
  }
}

PseudoTerminal::~PseudoTerminal() {
  link_.reset();  // first, so that no tool opens the link of a closing pty
  if (slave_ >= 0) {
    tcflow(slave_, TCOON);
    close(slave_);
  }
  close(master_);
}

// Flow control belongs to the terminal, not to one descriptor, so acting on slave_ also stops what
// the tool writes through its own. The destructor releases a hold still in force.
void PseudoTerminal::holdToolOutput(bool hold) { tcflow(slave_, hold ? TCOOFF : TCOON); }

}  // namespace vynsim
