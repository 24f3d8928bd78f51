/*
 * Translates between LineSettings and the kernel's termios2 flags, and passes the result to an
 * open descriptor. Small helpers map data bits and parity in both directions, one set for reading
 * the device and one for writing it. ApplyLineSettings fetches the device's termios2, makes it
 * raw, sets the speed, then the control flags, and writes everything back in one call. No state is
 * kept between calls.
 */
#include "comms/SerialLine.h"

// termios2 and BOTHER come from the kernel's headers, which clash with
// <termios.h>; this file therefore uses the ioctls directly.
#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace vyn {
namespace {

struct StandardRate {
  uint32_t rate;
  uint32_t code;
};

constexpr StandardRate StandardRates[] = {{1200, B1200},   {2400, B2400},     {4800, B4800},
                                          {9600, B9600},   {19200, B19200},   {38400, B38400},
                                          {57600, B57600}, {115200, B115200}, {230400, B230400}};

uint32_t DataBitsFlag(int dataBits) {
  switch (dataBits) {
    case 5:
      return CS5;
    case 6:
      return CS6;
    case 7:
      return CS7;
    default:
      return CS8;
  }
}

// CS5 to CS8 are values of one field rather than separate bits, so the field is isolated with
// CSIZE before it is compared.
int DataBitsOf(tcflag_t cflag) {
  switch (cflag & CSIZE) {
    case CS5:
      return 5;
    case CS6:
      return 6;
    case CS7:
      return 7;
    default:
      return 8;
  }
}

// CMSPAR makes the parity bit a constant, and PARODD then selects mark instead of space. A code
// above 4 gives no parity.
tcflag_t ParityFlags(uint8_t parity) {
  switch (parity) {
    case 1:
      return PARENB | PARODD;
    case 2:
      return PARENB;
    case 3:
      return PARENB | CMSPAR | PARODD;
    case 4:
      return PARENB | CMSPAR;
    default:
      return 0;
  }
}

// PARENB is tested first because the other two bits mean nothing while parity is off.
uint8_t ParityOf(tcflag_t cflag) {
  if (!(cflag & PARENB)) return 0;
  const bool odd = cflag & PARODD;
  if (cflag & CMSPAR) return odd ? 3 : 4;
  return odd ? 1 : 2;
}

void MakeRaw(termios2& t) {
  t.c_iflag &=
      ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY | INPCK);
  t.c_oflag &= ~OPOST;
  t.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  // With both values zero, a read returns at once with whatever has arrived, possibly nothing, so
  // any waiting is up to the reader.
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
}

}  // namespace

// Each index is judged on its own, so one out of range does not stop the others. Starting from 8
// data bits, index 3 gives 7 and index 5 leaves 8.
LineSettings SettingsForIndexes(LineSettings driver, uint8_t baudRateIndex, uint8_t parityIndex,
                                uint8_t stopBitsIndex, uint8_t dataBitsIndex) {
  if (baudRateIndex < BaudRateTable.size()) driver.baudRate = BaudRateTable[baudRateIndex];
  if (parityIndex <= HighestParityCode) driver.parity = parityIndex;
  if (stopBitsIndex <= 1) driver.stopBits = stopBitsIndex + 1;
  if (dataBitsIndex >= 1 && dataBitsIndex <= 4) driver.dataBits = dataBitsIndex + 4;
  return driver;
}

uint32_t ControlFlagsFor(uint32_t cflag, const LineSettings& settings) {
  cflag = (cflag & ~CSIZE) | DataBitsFlag(settings.dataBits);
  cflag = (cflag & ~(PARENB | PARODD | CMSPAR)) | ParityFlags(settings.parity);
  cflag = settings.stopBits == 2 ? (cflag | CSTOPB) : (cflag & ~CSTOPB);
  cflag = settings.ctsFlowControl ? (cflag | CRTSCTS) : (cflag & ~CRTSCTS);
  return cflag | CLOCAL | CREAD;
}

// 9600 gives {B9600, 9600} and 14400 gives {BOTHER, 14400}; under BOTHER the kernel takes the rate
// from the speed fields.
BaudEncoding EncodeBaudRate(uint32_t rate) {
  for (const StandardRate& standard : StandardRates) {
    if (standard.rate == rate) return {standard.code, rate};
  }
  return {BOTHER, rate};
}

bool ReadLineSettings(int fd, LineSettings& settings) {
  termios2 t{};
  if (ioctl(fd, TCGETS2, &t) != 0) return false;
  settings.baudRate = t.c_ospeed;
  settings.dataBits = DataBitsOf(t.c_cflag);
  settings.parity = ParityOf(t.c_cflag);
  settings.stopBits = (t.c_cflag & CSTOPB) ? 2 : 1;
  settings.ctsFlowControl = t.c_cflag & CRTSCTS;
  return true;
}

bool ApplyLineSettings(int fd, const LineSettings& settings) {
  termios2 t{};
  // Starting from the device's own values preserves the flags and control characters that are not
  // changed below.
  if (ioctl(fd, TCGETS2, &t) != 0) return false;
  MakeRaw(t);
  const BaudEncoding baud = EncodeBaudRate(settings.baudRate);
  t.c_cflag &= ~(CBAUD | (CBAUD << IBSHIFT));  // the input rate follows the output rate
  // The old code had to be cleared first, since OR-ing two speed codes would form a third one.
  t.c_cflag |= baud.speedCode;
  t.c_ispeed = t.c_ospeed = baud.speed;
  t.c_cflag = ControlFlagsFor(t.c_cflag, settings);
  return ioctl(fd, TCSETS2, &t) == 0;
}

void FlushOutput(int fd) { ioctl(fd, TCFLSH, TCOFLUSH); }

void FlushInput(int fd) { ioctl(fd, TCFLSH, TCIFLUSH); }

int OutputQueueBytes(int fd) {
  int queued = 0;
  if (ioctl(fd, TIOCOUTQ, &queued) != 0) return 0;
  return queued;
}

}  // namespace vyn
