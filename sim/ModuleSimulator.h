#pragma once
// A simulated VYN 708K module: a Modbus RTU slave on a pseudo-terminal.
// libmodbus frames and checks the requests; this class gives the module's
// behaviour and lets tests inject faults while it runs.
//
// The interface below is what the tests and the program rely on; the
// implementation may add to it.
//
// What the module does with its registers (setting blocks that read back as
// input registers only after their save command, loopback, pulse counts,
// analog values, refused scale codes, line settings taking effect on a reset)
// is described in ModuleModel.h and AnalogScaling.h.
//
// The line: the module answers only while the tool's end of the pty is set to
// the module's current baud rate and stop bits, and stays silent otherwise (it
// neither logs nor takes such a request), as a module on a mismatched line
// would. A pty keeps no parity (the kernel clears the flag), so parity cannot
// be matched on the line: it is seen only in register 203 and lineSettings().
// A fresh pty starts at 9600 baud, 8N1, as a serial port does.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vynsim {

enum class Fault {
  None,
  Silent,       // no answer at all
  WrongSlave,   // answer as another slave address (address + 1, wrapping)
  Exception,    // exception response with FaultSettings::exceptionCode
  BadCrc,       // answer with its CRC corrupted
  Truncated,    // answer cut short by FaultSettings::truncateBy bytes
  Late,         // answer after FaultSettings::delayMs, also when the next request comes meanwhile
  PauseInside,  // a pause of FaultSettings::delayMs after the 4th byte
  StalledLine,  // the simulator holds its output (as a CTS held off)
  EchoAddress,  // a write answer (5, 6, 15, 16) that echoes the address + 1
  EchoValue,    // a write answer that echoes the value (5, 6) or the count (15, 16) + 1
};

struct FaultSettings {
  Fault kind = Fault::None;
  uint8_t exceptionCode = 0x02;
  int delayMs = 1200;
  int truncateBy = 2;
  // When not 0, the fault touches only the requests whose items include this 1-based
  // number (of any table); the others are answered as usual. A stalled line holds
  // every answer regardless.
  uint16_t onlyNumber = 0;
};

struct LoggedRequest {
  uint8_t slave = 0;
  uint8_t function = 0;
  uint16_t address = 0;          // wire address, 0-based
  uint16_t count = 0;            // items (1 for function 6)
  std::vector<uint16_t> values;  // written values (function 6, 16) or packed coil bytes (15)
};

// The serial settings a module uses on its line (always 8 data bits).
struct LineSettings {
  unsigned baudRate = 9600;  // one of ModuleBaudRates
  int parity = 0;            // 0 none, 1 odd, 2 even (the index register 203 carries)
  int stopBits = 1;          // 1 or 2
  bool operator==(const LineSettings&) const = default;
};

// The baud rates a module can use (register 202 holds the rate / 100).
constexpr unsigned ModuleBaudRates[] = {1200,  2400,  4800,  9600,  14400, 19200,
                                        28800, 38400, 57600, 76800, 115200};
bool isModuleLineSetting(const LineSettings& line);

struct SimulatorOptions {
  uint16_t moduleType = 0x0201;
  uint8_t slaveAddress = 100;
  LineSettings line;        // the module's line settings at start
  std::string linkPath;     // when set, a symlink to the pty's device (see DeviceLink.h)
  unsigned pacingBaud = 0;  // 0: answer at once; else pace answers at this baud
};

class ModuleSimulator {
 public:
  explicit ModuleSimulator(SimulatorOptions options = {});
  ~ModuleSimulator();  // stops serving and removes the link
  ModuleSimulator(const ModuleSimulator&) = delete;
  ModuleSimulator& operator=(const ModuleSimulator&) = delete;

  void start();  // serves on a thread of its own
  void stop();

  // The device a master opens: the link path when one was given, else the pty's name.
  std::string devicePath() const;
  // The pty's own slave device name (/dev/pts/N); empty while stopped.
  std::string ptyName() const;

  void setFault(const FaultSettings& fault);
  FaultSettings fault() const;
  void setModuleTypeWord(uint16_t word);
  void setSlaveAddress(uint8_t address);

  // The module's current line settings: those it answers on.
  LineSettings lineSettings() const;
  // Puts the module on these settings at once and into registers 202 and 203,
  // as if it had been set to them and reset. Throws std::invalid_argument for
  // settings that fail isModuleLineSetting.
  void setLineSettings(const LineSettings& line);
  // A reset of the module: the line settings written to registers 202 and 203
  // take effect (see ModuleModel::reset).
  void reset();

  // Every request addressed to the module (or broadcast) that libmodbus
  // accepted, in order, also while a fault is on; requests for other slave
  // addresses, damaged frames and requests on other line settings are not
  // logged.
  std::vector<LoggedRequest> requests() const;
  void clearRequests();

  // Direct access to the register tables by 1-based number, for tests.
  // Computed values (analog inputs and raw codes) are recomputed before each
  // answer and so overwrite what is set here.
  uint16_t inputRegister(uint16_t number) const;
  uint16_t holdingRegister(uint16_t number) const;
  bool coil(uint16_t number) const;
  bool discreteInput(uint16_t number) const;
  void setInputRegister(uint16_t number, uint16_t value);
  void setHoldingRegister(uint16_t number, uint16_t value);
  void setDiscreteInput(uint16_t number, bool on);

  // Analog input stimulus of a channel (1..8) as a fraction 0..1 of its range.
  void setAnalogStimulus(int channel, double fractionOfRange);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vynsim
