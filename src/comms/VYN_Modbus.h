#pragma once
// The register operations through which the tool reaches a module. Numbers are
// 1-based, as the register map counts them (the wire carries number - 1). Each
// operation is one port cycle: it opens the port, runs its requests, and
// closes the port on every way out. A line failure answers false; only a port
// that cannot be opened raises (EOpeningPortError, ECommsError, EPortAlreadyOpen).
#include <cstdint>
#include <string>
#include <vector>

#include "comms/ModbusSerial.h"
#include "comms/ModuleLink.h"
#include "module/SaveGuardWords.h"

namespace vyn {

using TWordArrayDynamic = std::vector<uint16_t>;

inline constexpr char ModbusErrorCaption[] = "Modbus error";

bool WriteRegister(ModuleLink& link, uint16_t number, uint16_t value);
// Arms the command register with SaveGuardWord1, checks the echo, then stores
// the block with SaveGuardWord2; true when the register reads 0 afterwards.
bool ExecuteSaveCommand(ModuleLink& link, uint16_t commandRegister);
bool ReadDiscreteInputs(ModuleLink& link, uint16_t first, uint16_t count, bool* bits);
// Also blanks the link's Modbus status first and shows "Modbus error" on failure.
bool ReadCoils(ModuleLink& link, uint16_t first, uint16_t count, bool* bits);
bool ReadHoldingRegisters(ModuleLink& link, uint16_t first, uint16_t count, uint16_t* words);
bool WriteCoils(ModuleLink& link, uint16_t first, uint16_t count, const bool* bits);
bool ReadInputRegisters(ModuleLink& link, uint16_t first, uint16_t count, uint16_t* words);
// Writes the first count elements of values (false when it has fewer).
bool WriteRegisters(ModuleLink& link, uint16_t first, uint16_t count,
                    const TWordArrayDynamic& values);

// Spreads the low n bits of a byte, bit 0 first, into n Booleans.
void UnpackBits(uint8_t byte, int n, bool* bits);
// Packs up to 8 Booleans into a byte, the first into bit 0; the other bits are 0.
uint8_t PackBits(const bool* bits, int n);

// The inner routines: one port cycle on the given port and slave, with the
// Modbus error text of the cycle in errorText.
bool PortWriteRegister(TQJComm& port, uint8_t slave, uint16_t number, std::string& errorText,
                       uint16_t value);
bool PortExecuteSaveCommand(TQJComm& port, uint8_t slave, uint16_t number, std::string& errorText);
bool PortReadDiscreteInputs(TQJComm& port, uint8_t slave, uint16_t first, std::string& errorText,
                            bool* bits, uint16_t count, const ModbusBlockCallback& callback = {});
bool ReadBitsWithStatus(TQJComm& port, uint8_t slave, uint16_t first, std::string& errorText,
                        bool* bits, uint16_t count, uint8_t functionCode, ModbusInfoSink* info,
                        const ModbusBlockCallback& callback = {});
bool PortReadHoldingRegisters(TQJComm& port, uint8_t slave, uint16_t first, std::string& errorText,
                              uint16_t* words, uint16_t count,
                              const ModbusBlockCallback& callback = {});
bool PortWriteCoils(TQJComm& port, uint8_t slave, uint16_t first, std::string& errorText,
                    const bool* bits, uint16_t count, const ModbusBlockCallback& callback = {});
bool PortReadInputRegisters(TQJComm& port, uint8_t slave, uint16_t first, std::string& errorText,
                            uint16_t* words, uint16_t count,
                            const ModbusBlockCallback& callback = {});
bool PortWriteRegisters(TQJComm& port, uint8_t slave, uint16_t first, std::string& errorText,
                        const TWordArrayDynamic& values, uint16_t count,
                        const ModbusBlockCallback& callback = {});

}  // namespace vyn
