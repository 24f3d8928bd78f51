#include "comms/QJCOMM.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "comms/PortNames.h"
#include "comms/SerialLine.h"

namespace vyn {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

std::function<void()>& BeepHook() {
  static std::function<void()> hook;
  return hook;
}

// Waits until fd is ready for events or the deadline passes; false on timeout.
bool WaitFor(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    const auto left = deadline - Clock::now();
    if (left <= Clock::duration::zero()) return false;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    const timespec timeout{static_cast<time_t>(ns / 1000000000),
                           static_cast<long>(ns % 1000000000)};
    pollfd entry{fd, events, 0};
    const int ready = ppoll(&entry, 1, &timeout, nullptr);
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
  }
}

// Waits until the driver has sent every byte written, or the deadline passes.
bool WaitUntilSent(int fd, Clock::time_point deadline) {
  while (OutputQueueBytes(fd) > 0) {
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(milliseconds(1));
  }
  return true;
}

}  // namespace

void SetMessageBeepHook(std::function<void()> hook) { BeepHook() = std::move(hook); }

void MessageBeep() {
  if (BeepHook()) {
    BeepHook()();
  } else {
    std::fputc('\a', stderr);
  }
}

TQJComm::~TQJComm() {
  // A port left open would keep its lock until the program ends.
  if (IsOpen()) ReleaseHandle();
}

std::string TQJComm::PortName() const { return PortNameOf(PortIndex); }

void TQJComm::Log(const std::string& message) {
  if (Debugger) Debugger->Log(message);
}

bool TQJComm::Open() {
  const std::string port = PortName();
  Debugger = std::make_unique<TCommsDebugger>(LogFileName);
  Log("Preparing to open port : " + port);
  if (IsOpen()) {
    Log(port + " : Port is already open.");
    throw EPortAlreadyOpen(port + "- The port is already open.");
  }

  Log(port + " : Creating comms file handle.");
  const std::string device = ResolvePortDevice(port);
  const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 || flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (fd >= 0) ::close(fd);
    Log(port + " : Invalid handle returned. Port could already be in use.");
    throw EOpeningPortError(port + "- This port may be already in use or not present.");
  }
  if (!isatty(fd)) {
    ::close(fd);
    Log(port + " : Handle returned does not point a a comms file.");
    throw ECommsError(port + "- Handle is not a communications port handle.");
  }
  ioctl(fd, TIOCEXCL);  // keeps other users' opens out as well (root passes it)
  Handle = fd;
  ConfigureLine(port);
  Log(port + " : Opening Port");
  return true;
}

// Applies the line settings; a setting the driver refuses leaves the port with
// what it has, and an index out of range keeps the driver's setting.
void TQJComm::ConfigureLine(const std::string& port) {
  Log(port + " : Getting comm state.");
  LineSettings line;
  ReadLineSettings(Handle, line);
  line.ctsFlowControl = true;
  ApplyLineSettings(Handle, line);
  Log(port + " : Getting comm properties.");
  Log(port + " : Getting comm mask.");
  Log(port + " : Getting comm timeouts.");
  Log(port + " : Setting comm timeouts.");  // the timing lives in Read and Write
  line = SettingsForIndexes(line, BaudRateIndex, ParityIndex, StopBitsIndex, DataBitsIndex);
  Log(port + " : Setting data bits = " + std::to_string(DataBitsIndex + 4));
  Log(port + " : Setting baud rate = " + std::to_string(line.baudRate));
  Log(port + " : Setting parity = " + std::to_string(ParityIndex) +
      " (0=none, 1=odd, 2=even, 3=mark, 4=space).");
  Log(port + " : Setting stop bits = " + std::to_string(StopBitsIndex) +
      " (0=1sb, 1=1.5sb, 2=2sb).");
  Log(port + " : Setting com state");
  ApplyLineSettings(Handle, line);
  Line = line;
}

void TQJComm::ReleaseHandle() {
  ioctl(Handle, TIOCNXCL);  // the exclusive flag outlives this descriptor otherwise
  ::close(Handle);          // also drops the lock
  Handle = -1;
}

void TQJComm::Close() {
  Log("Closing the communications port.");
  if (IsOpen()) ReleaseHandle();
  Debugger.reset();
}

void TQJComm::Purge() {
  if (!IsOpen()) return;
  FlushOutput(Handle);
  FlushInput(Handle);
}

bool TQJComm::Write(const uint8_t* frame, int count) {
  if (!IsOpen() || count < 0) return false;
  const auto deadline =
      Clock::now() + milliseconds(WriteTotalTimeoutMultiplier * count + WriteTotalTimeoutConstant);
  int written = 0;
  bool sent = true;
  while (written < count) {
    const ssize_t n = ::write(Handle, frame + written, static_cast<size_t>(count - written));
    if (n > 0) {
      written += static_cast<int>(n);
    } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
      sent = false;
      break;
    } else if (!WaitFor(Handle, POLLOUT, deadline)) {
      sent = false;  // flow control held the line past the deadline
      break;
    }
  }
  // Flushing at once would throw away bytes that the driver has not sent yet;
  // once they are all on the wire only a write cut short leaves output behind.
  // (A pseudo-terminal reports an empty queue at once, and flushing it would
  // take the frame back from the peer, so a complete write is not flushed.)
  if (sent) sent = WaitUntilSent(Handle, deadline);
  if (!sent) FlushOutput(Handle);
  return sent;
}

bool TQJComm::Read(uint8_t* buffer, milliseconds longerBy) {
  LastReadEndedInSilence = false;
  if (!IsOpen()) return false;
  uint8_t received[ReadRequestBytes];
  int count = 0;
  const auto endOfRead = Clock::now() + milliseconds(ReadTotalTimeout) + longerBy;
  auto deadline = endOfRead;
  while (count < ReadRequestBytes && WaitFor(Handle, POLLIN, deadline)) {
    const ssize_t n =
        ::read(Handle, received + count, static_cast<size_t>(ReadRequestBytes - count));
    if (n > 0) {
      count += static_cast<int>(n);
      deadline = std::min(endOfRead, Clock::now() + milliseconds(ReadIntervalTimeout));
    } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
      // The line has gone (hang-up or error): it reads as a silent line, with
      // the same timing, rather than as a burst of failed reads.
      std::this_thread::sleep_until(deadline);
      break;
    }
  }
  // A deadline before the end of the read is 25 ms after the last byte.
  LastReadEndedInSilence = count > 0 && deadline < endOfRead && Clock::now() >= deadline;
  FlushInput(Handle);
  if (count == 0) return false;
  buffer[0] = static_cast<uint8_t>(count);
  std::memcpy(buffer + 1, received, static_cast<size_t>(count));
  return true;
}

std::chrono::microseconds TQJComm::WireTime(int count) const {
  const int bitsPerByte = 1 + Line.dataBits + (Line.parity != 0 ? 1 : 0) + Line.stopBits;
  const auto baud = std::max<uint32_t>(Line.baudRate, 1);
  return std::chrono::microseconds(int64_t{count} * bitsPerByte * 1'000'000 / baud);
}

void TQJComm::NoteLineUnsettled() { UnsettledSince = Clock::now(); }

void TQJComm::SettleLine() {
  if (!UnsettledSince || !IsOpen()) return;
  const auto quietBy = *UnsettledSince + milliseconds(ReadTotalTimeout);
  const auto never = quietBy + milliseconds(ReadTotalTimeout);  // a line that never falls quiet
  UnsettledSince.reset();
  uint8_t dropped[ReadRequestBytes];
  auto deadline = quietBy;
  while (WaitFor(Handle, POLLIN, deadline)) {
    const ssize_t n = ::read(Handle, dropped, sizeof dropped);
    if (n > 0) {
      deadline = std::min(never, Clock::now() + milliseconds(ReadIntervalTimeout));
    } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
      break;  // the line has gone
    }
  }
}

}  // namespace vyn
