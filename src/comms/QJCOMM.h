#pragma once
// The serial port through which the tool talks to a module: TQJComm opens the
// port exclusively and configures it, sends one frame, takes what the line
// delivers and gives the port back. Every failure to open raises one of the
// exceptions below; Write and Read report failure by their result.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "comms/CommsDebugger.h"
#include "comms/SerialLine.h"

namespace vyn {

// Base of the port's exceptions; what() is the message shown to the operator.
class EQJCommError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class EPortAlreadyOpen : public EQJCommError {
 public:
  using EQJCommError::EQJCommError;
};
class EOpeningPortError : public EQJCommError {
 public:
  using EQJCommError::EQJCommError;
};
class ECommsError : public EQJCommError {
 public:
  using EQJCommError::EQJCommError;
};
class EOpeningLogFileError : public EQJCommError {
 public:
  using EQJCommError::EQJCommError;
};

// The size a Read buffer must have: the count byte and up to 255 bytes.
constexpr int ReadBufferSize = 256;

class TQJComm {
 public:
  // Read and write timing, in milliseconds.
  static constexpr int ReadIntervalTimeout = 25;
  static constexpr int ReadTotalTimeoutMultiplier = 3;
  static constexpr int ReadTotalTimeoutConstant = 50;
  static constexpr int WriteTotalTimeoutMultiplier = 10;
  static constexpr int WriteTotalTimeoutConstant = 100;
  static constexpr int ReadRequestBytes = 255;
  // The longest a read lasts: 3 x 255 + 50 = 815 ms.
  static constexpr int ReadTotalTimeout =
      ReadTotalTimeoutMultiplier * ReadRequestBytes + ReadTotalTimeoutConstant;

  TQJComm() = default;
  ~TQJComm();  // releases the log; also gives back a port left open
  TQJComm(const TQJComm&) = delete;
  TQJComm& operator=(const TQJComm&) = delete;

  std::string LogFileName;    // comms log of each port cycle; empty: no log
  uint8_t PortIndex = 0;      // 0 for COM1
  uint8_t BaudRateIndex = 0;  // into BaudRateTable; above 10 keeps the driver's rate
  uint8_t ParityIndex = 0;    // 0 none, 1 odd, 2 even, 3 mark, 4 space; above keeps the driver's
  uint8_t StopBitsIndex = 0;  // 0 one, 1 two; above keeps the driver's
  uint8_t DataBitsIndex = 0;  // 0 to 4 for 4 to 8 data bits (4 bits is kept as the driver has it)

  std::string PortName() const;  // "COM" + (PortIndex + 1)

  // Opens the port exclusively and configures it; true, or an exception.
  bool Open();
  // Gives the port back and releases the log.
  void Close();
  // Discards pending output, then pending input.
  void Purge();
  // Sends count bytes within 10 ms per byte + 100 ms and waits until they are
  // on the wire. False when they did not all go; what is left is discarded.
  bool Write(const uint8_t* frame, int count);
  // Takes up to 255 bytes into buffer[1..n], n into buffer[0]; returns 25 ms after
  // the last byte, or 815 ms (plus longerBy) after the start. False, the buffer
  // untouched, when nothing came. Discards whatever input is left afterwards.
  bool Read(uint8_t* buffer /* >= ReadBufferSize bytes */,
            std::chrono::milliseconds longerBy = std::chrono::milliseconds::zero());
  // Whether the last Read ended 25 ms after its last byte: the line had fallen
  // quiet. Not so when nothing came, or when the read ended at its time or its
  // 255 bytes while bytes were still coming.
  bool ReadEndedInSilence() const { return LastReadEndedInSilence; }
  bool IsOpen() const { return Handle >= 0; }

  // The time count bytes take on the line at the settings of the last Open
  // (a start bit, the data bits, a parity bit unless none, the stop bits).
  std::chrono::microseconds WireTime(int count) const;

  // After a failed exchange whose answer may still be on its way (nothing came,
  // or bytes were still coming when the read ended), NoteLineUnsettled marks
  // the moment; the next SettleLine then reads and drops what arrives until
  // the line has been quiet for 25 ms after its last byte or, when nothing
  // comes, until 815 ms after that moment. The mark outlives Close, so that it
  // holds for the next port cycle.
  void NoteLineUnsettled();
  void SettleLine();
  // True from NoteLineUnsettled until the next SettleLine.
  bool LineUnsettled() const { return UnsettledSince.has_value(); }

 private:
  void Log(const std::string& message);
  void ConfigureLine(const std::string& port);
  void ReleaseHandle();

  std::unique_ptr<TCommsDebugger> Debugger;
  int Handle = -1;    // the open device; -1 while the port is closed
  LineSettings Line;  // as configured at the last Open
  bool LastReadEndedInSilence = false;
  std::optional<std::chrono::steady_clock::time_point> UnsettledSince;
};

// The beep the comms log sounds on an input/output error; the window points it
// at the toolkit's beep. Without a hook a bell character goes to standard error.
void SetMessageBeepHook(std::function<void()> hook);
void MessageBeep();

}  // namespace vyn
