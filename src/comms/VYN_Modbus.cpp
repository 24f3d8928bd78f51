/*
 * Carries out register and coil transfers as Modbus requests over a serial port. The ModuleLink
 * functions take the port and slave address from the link and call the Port routines, which pick a
 * function code, convert 1-based numbers to wire addresses and run the request through
 * RunPortCycle. Bit transfers are additionally converted between Booleans and words that hold two
 * bytes each, the earlier byte high. The port is opened and closed for each request routine, so
 * these calls must not be nested inside an open cycle.
 */
#include "comms/VYN_Modbus.h"

#include <algorithm>

namespace vyn {
namespace {

constexpr uint8_t ReadCoilsCode = 1;
constexpr uint8_t ReadDiscreteInputsCode = 2;
constexpr uint8_t ReadHoldingRegistersCode = 3;
constexpr uint8_t ReadInputRegistersCode = 4;
constexpr uint8_t WriteSingleRegisterCode = 6;
constexpr uint8_t WriteMultipleCoilsCode = 15;
constexpr uint8_t WriteMultipleRegistersCode = 16;

// Number 1 becomes address 0 and number 40 becomes 39. Number 0 would wrap round to 65535, so
// callers must count from 1.
uint16_t WireAddress(uint16_t number) { return static_cast<uint16_t>(number - 1); }

// Closes the port however the cycle ends.
class PortCycleGuard {
 public:
  explicit PortCycleGuard(TQJComm& port) : port_(port) {}
  ~PortCycleGuard() { port_.Close(); }
  PortCycleGuard(const PortCycleGuard&) = delete;
  PortCycleGuard& operator=(const PortCycleGuard&) = delete;

 private:
  TQJComm& port_;
};

// One port cycle: opens the port (an exception leaves at once), runs the
// transactions on a master of its own and closes the port again.
template <typename Transactions>
bool RunPortCycle(TQJComm& port, Transactions&& transactions) {
  port.Open();
  // The guard is created only after Open has succeeded, so a port that could not be opened, for
  // instance because it is already open, is not closed here. Being declared before the master, it
  // is destroyed after it, and the port stays open for the master's whole life.
  PortCycleGuard guard(port);
  TModbusMaster master(port);
  return transactions(master);
}

// A link without a port raises the same exception type as a port that fails to open, so callers
// can handle both in one place.
TQJComm& PortOf(ModuleLink& link) {
  if (!link.CommPort) throw EOpeningPortError("No communications port has been set up.");
  return *link.CommPort;
}

// The i-th byte of bit data held as words, high byte first.
uint8_t ByteOfWords(const std::vector<uint16_t>& words, int i) {
  // For a first word of 0x1234, i = 0 gives 0x12 and i = 1 gives 0x34.
  const uint16_t word = words[static_cast<size_t>(i / 2)];
  return static_cast<uint8_t>(i % 2 == 0 ? word >> 8 : word & 0xFF);
}

// One port cycle reading count items of a read function code into words.
bool ReadWords(TQJComm& port, uint8_t slave, uint16_t first, std::string& errorText,
               uint16_t* words, uint16_t count, uint8_t functionCode,
               const ModbusBlockCallback& callback) {
  return RunPortCycle(port, [&](TModbusMaster& master) {
    return master.ModbusReadBlocks(slave, WireAddress(first), count, functionCode, words, errorText,
                                   callback);
  });
}

// Reads into a temporary word buffer and unpacks it only after the whole read has succeeded, so on
// failure the caller's bits are left untouched.
bool ReadBits(TQJComm& port, uint8_t slave, uint16_t first, std::string& errorText, bool* bits,
              uint16_t count, uint8_t functionCode, const ModbusBlockCallback& callback) {
  // One word per bit is more than the packed data takes up; the minimum of one keeps the buffer
  // from being empty when count is 0.
  std::vector<uint16_t> words(std::max<uint16_t>(count, 1));
  if (!ReadWords(port, slave, first, errorText, words.data(), count, functionCode, callback)) {
    return false;
  }
  // The last byte may be partly used. With count = 10, the first pass unpacks 8 bits from byte 0
  // and the second only 2 from byte 1, so nothing is written past bits[9].
  for (int bit = 0; bit < count; bit += 8) {
    UnpackBits(ByteOfWords(words, bit / 8), std::min(8, count - bit), bits + bit);
  }
  return true;
}

}  // namespace

// Writes exactly n elements, so the array must have room for them. Byte 0x05 with n = 3 gives
// true, false, true.
void UnpackBits(uint8_t byte, int n, bool* bits) {
  for (int i = 0; i < n; ++i) bits[i] = (byte >> i) & 1;
}

uint8_t PackBits(const bool* bits, int n) {
  uint8_t byte = 0;
  // The limit of 8 keeps the shift within the byte when a caller passes a larger n.
  for (int i = 0; i < std::min(n, 8); ++i) {
    if (bits[i]) byte = static_cast<uint8_t>(byte | 1 << i);
  }
  return byte;
}

bool PortWriteRegister(TQJComm& port, uint8_t slave, uint16_t number, std::string& errorText,
                       uint16_t value) {
  return RunPortCycle(port, [&](TModbusMaster& master) {
    return master.ModbusWriteSingle(slave, WireAddress(number), WriteSingleRegisterCode, value,
                                    errorText);
  });
}

// Up to four port cycles run here, because each write and each read opens and closes the port
// itself. The verdict rests on what the register reads back, not on the results of the individual
// calls, and errorText is shared by all of them.
bool PortExecuteSaveCommand(TQJComm& port, uint8_t slave, uint16_t number, std::string& errorText) {
  uint16_t word = 0;
  PortWriteRegister(port, slave, number, errorText, SaveGuardWord1);
  PortReadHoldingRegisters(port, slave, number, errorText, &word, 1);
  // The second guard word is sent only after the first has been echoed, so a module that did not
  // take the first is never told to store.
  if (word != SaveGuardWord1) return false;  // the module is not listening to the command
  PortWriteRegister(port, slave, number, errorText, SaveGuardWord2);
  PortReadHoldingRegisters(port, slave, number, errorText, &word, 1);
  return word == 0;  // the module stored the block and cleared the register
}

bool PortReadDiscreteInputs(TQJComm& port, uint8_t slave, uint16_t first, std::string& errorText,
                            bool* bits, uint16_t count, const ModbusBlockCallback& callback) {
  return ReadBits(port, slave, first, errorText, bits, count, ReadDiscreteInputsCode, callback);
}

// The status is blanked before the request so that an earlier error does not linger. If opening
// the port raises, the exception passes by the second update and the status stays blank. A null
// info simply turns the display off.
bool ReadBitsWithStatus(TQJComm& port, uint8_t slave, uint16_t first, std::string& errorText,
                        bool* bits, uint16_t count, uint8_t functionCode, ModbusInfoSink* info,
                        const ModbusBlockCallback& callback) {
  if (info) info->SetModbusInfo("");
  const bool ok = ReadBits(port, slave, first, errorText, bits, count, functionCode, callback);
  if (!ok && info) info->SetModbusInfo(ModbusErrorCaption);
  return ok;
}

bool PortReadHoldingRegisters(TQJComm& port, uint8_t slave, uint16_t first, std::string& errorText,
                              uint16_t* words, uint16_t count,
                              const ModbusBlockCallback& callback) {
  return ReadWords(port, slave, first, errorText, words, count, ReadHoldingRegistersCode, callback);
}

bool PortWriteCoils(TQJComm& port, uint8_t slave, uint16_t first, std::string& errorText,
                    const bool* bits, uint16_t count, const ModbusBlockCallback& callback) {
  // Eight coils to a byte in number order; two bytes to a word, the earlier one
  // high, so that the bytes go on the wire in order.
  const int byteCount = (count + 7) / 8;
  // The words start at zero, which the OR below relies on. For 17 coils there are 3 bytes and 2
  // words; the third byte fills the high half of the second word and its low half remains 0.
  std::vector<uint16_t> words(static_cast<size_t>((byteCount + 1) / 2));
  for (int i = 0; i < byteCount; ++i) {
    // The last group may be short: with 10 coils the second byte packs 2 and its upper six bits
    // are 0.
    const uint8_t byte = PackBits(bits + 8 * i, std::min(8, count - 8 * i));
    words[static_cast<size_t>(i / 2)] |= static_cast<uint16_t>(i % 2 == 0 ? byte << 8 : byte);
  }
  return RunPortCycle(port, [&](TModbusMaster& master) {
    return master.ModbusWriteMultipleBlocks(slave, WireAddress(first), count,
                                            WriteMultipleCoilsCode, words.data(), errorText,
                                            callback);
  });
}

bool PortReadInputRegisters(TQJComm& port, uint8_t slave, uint16_t first, std::string& errorText,
                            uint16_t* words, uint16_t count, const ModbusBlockCallback& callback) {
  return ReadWords(port, slave, first, errorText, words, count, ReadInputRegistersCode, callback);
}

bool PortWriteRegisters(TQJComm& port, uint8_t slave, uint16_t first, std::string& errorText,
                        const TWordArrayDynamic& values, uint16_t count,
                        const ModbusBlockCallback& callback) {
  return RunPortCycle(port, [&](TModbusMaster& master) {
    // The check runs inside the cycle, so the port is opened and closed even when count is too
    // large, and an opening failure raises before the size is looked at. No request is sent in
    // that case.
    if (count > values.size()) return false;  // never read past the caller's values
    return master.ModbusWriteMultipleBlocks(slave, WireAddress(first), count,
                                            WriteMultipleRegistersCode, values.data(), errorText,
                                            callback);
  });
}

// The operations: the link's port and slave address, read once per call; the
// Modbus error text is dropped, the caller shows its own message.

bool WriteRegister(ModuleLink& link, uint16_t number, uint16_t value) {
  std::string errorText;
  return PortWriteRegister(PortOf(link), link.SlaveAddress, number, errorText, value);
}

bool ExecuteSaveCommand(ModuleLink& link, uint16_t commandRegister) {
  std::string errorText;
  return PortExecuteSaveCommand(PortOf(link), link.SlaveAddress, commandRegister, errorText);
}

bool ReadDiscreteInputs(ModuleLink& link, uint16_t first, uint16_t count, bool* bits) {
  std::string errorText;
  return PortReadDiscreteInputs(PortOf(link), link.SlaveAddress, first, errorText, bits, count);
}

// Coils go through the status-reporting routine, unlike the discrete inputs above. A missing port
// raises while the arguments are evaluated, before the status is blanked.
bool ReadCoils(ModuleLink& link, uint16_t first, uint16_t count, bool* bits) {
  std::string errorText;
  return ReadBitsWithStatus(PortOf(link), link.SlaveAddress, first, errorText, bits, count,
                            ReadCoilsCode, link.ModbusInfo);
}

bool ReadHoldingRegisters(ModuleLink& link, uint16_t first, uint16_t count, uint16_t* words) {
  std::string errorText;
  return PortReadHoldingRegisters(PortOf(link), link.SlaveAddress, first, errorText, words, count);
}

bool WriteCoils(ModuleLink& link, uint16_t first, uint16_t count, const bool* bits) {
  std::string errorText;
  return PortWriteCoils(PortOf(link), link.SlaveAddress, first, errorText, bits, count);
}

bool ReadInputRegisters(ModuleLink& link, uint16_t first, uint16_t count, uint16_t* words) {
  std::string errorText;
  return PortReadInputRegisters(PortOf(link), link.SlaveAddress, first, errorText, words, count);
}

// Unlike the other transfers, this one receives a container whose size is known, so count can be
// checked against it.
bool WriteRegisters(ModuleLink& link, uint16_t first, uint16_t count,
                    const TWordArrayDynamic& values) {
  std::string errorText;
  return PortWriteRegisters(PortOf(link), link.SlaveAddress, first, errorText, values, count);
}

}  // namespace vyn
