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
// analog values) is described in ModuleModel.h and AnalogScaling.h.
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
  Late,         // answer after FaultSettings::delayMs
  PauseInside,  // a pause of FaultSettings::delayMs after the 4th byte
  StalledLine,  // the simulator holds its output (as a CTS held off)
};

struct FaultSettings {
  Fault kind = Fault::None;
  uint8_t exceptionCode = 0x02;
  int delayMs = 1200;
  int truncateBy = 2;
};

struct LoggedRequest {
  uint8_t slave = 0;
  uint8_t function = 0;
  uint16_t address = 0;          // wire address, 0-based
  uint16_t count = 0;            // items (1 for function 6)
  std::vector<uint16_t> values;  // written values (function 6, 16) or packed coil bytes (15)
};

struct SimulatorOptions {
  uint16_t moduleType = 0x0201;
  uint8_t slaveAddress = 100;
  std::string linkPath;     // when set, a symlink to the pty's device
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

  // Every request addressed to the module (or broadcast) that libmodbus
  // accepted, in order, also while a fault is on; requests for other slave
  // addresses and damaged frames are not logged.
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
