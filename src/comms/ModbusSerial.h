#pragma once
// The Modbus RTU master: builds a request frame with its CRC-16, sends it
// through an open port, gathers the answer and checks it. One transaction per
// function-code family, and a block layer that splits long transfers.
//
// An answer counts only when it comes whole: from the addressed slave, with the
// request's function code, the length that function code needs and a good CRC,
// and when it matches the request (a write answer echoes the request's address
// and value or count; a read answer carries the data bytes asked for).
//
// After a failed transaction whose answer may still be on its way (nothing
// came, or bytes were still coming when the read ended at its 815 ms or its
// 255 bytes), the next request waits until the line has fallen quiet
// (TQJComm::SettleLine), so that a late answer is not taken for the next
// request's answer. An answer that ended on 25 ms of silence, whole or cut
// short, leaves a quiet line: the next request goes out at once. Should the
// rest of a short answer come after all, it spoils the next answer's frame,
// and that exchange fails.
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "comms/QJCOMM.h"

namespace vyn {

constexpr int MaxItemsPerRequest = 50;
// Bit transfers longer than one request go in blocks of 48 bits: six whole
// bytes, so that the packed data of each block starts on a word.
constexpr int MaxBitsPerBlock = 48;
constexpr int ModbusBufferSize = 32769;

// The error texts of the transactions.
inline constexpr char InvalidResponseText[] = "Invalid or no response.";
inline constexpr char ReadTimeoutText[] = "Socket READ Timeout.";
inline constexpr char ExceptionResponseText[] = "Modbus Exception Response = ";

// Raised when no byte at all arrived; caught by the transactions.
class ESocketError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// CRC-16/MODBUS: reflected polynomial $A001, start value $FFFF, no final xor.
extern const std::array<uint16_t, 256> ModbusCrcTable;
uint16_t ModbusCrc16(const uint8_t* bytes, int count);
// Stores the CRC of count bytes at destination, low byte first.
void AppendModbusCrc(const uint8_t* bytes, int count, uint8_t* destination);

// byteCount bytes from words, high byte first (an odd count ends with a high byte).
void WordsToBytesBE(const uint16_t* words, uint8_t* destination, int byteCount);
// byteCount / 2 words, each from a byte pair whose first byte is the high byte.
void BytesToWordsBE(uint16_t* destination, const uint8_t* bytes, int byteCount);
void ZeroBytes(uint8_t* bytes, int count);

using ModbusBlockCallback = std::function<void()>;

// One master on one open port. Addresses are the 0-based addresses of the wire.
// Every transaction sets errorText (empty unless the Modbus layer reports an error).
class TModbusMaster {
 public:
  explicit TModbusMaster(TQJComm& port);

  bool ModbusWriteSingle(uint8_t slave, uint16_t address, uint8_t functionCode, uint16_t value,
                         std::string& errorText);
  // Function code 15 (data: packed coil bytes, paired high byte first) or 16.
  bool ModbusWriteMultiple(uint8_t slave, uint16_t address, uint16_t count, uint8_t functionCode,
                           const uint16_t* data, std::string& errorText);
  // Function codes 1 to 4; the answer's data bytes go into data as words, high byte first.
  bool ModbusRead(uint8_t slave, uint16_t address, uint16_t count, uint8_t functionCode,
                  uint16_t* data, std::string& errorText);

  // As above, split into blocks of at most 50 registers (48 bits); the first
  // failing block ends the transfer. The callback runs after each good block but the last.
  bool ModbusWriteMultipleBlocks(uint8_t slave, uint16_t address, uint16_t count,
                                 uint8_t functionCode, const uint16_t* data, std::string& errorText,
                                 const ModbusBlockCallback& callback = {});
  bool ModbusReadBlocks(uint8_t slave, uint16_t address, uint16_t count, uint8_t functionCode,
                        uint16_t* data, std::string& errorText,
                        const ModbusBlockCallback& callback = {});

  // Lets the line settle after a failed transaction, purges the port and
  // writes the request.
  void SendRequest();
  // Gathers at least minimumBytes answer bytes from byte 1 of the response
  // buffer within budgetSeconds after the first read; the number held. Each
  // read may last readLongerBy beyond its 815 ms.
  // Raises ESocketError when nothing at all arrived.
  // Notes whether the answer ended in silence (see AnswerEndedInSilence).
  int ReceiveResponse(int minimumBytes, int budgetSeconds,
                      std::chrono::milliseconds readLongerBy = std::chrono::milliseconds::zero());
  // ReceiveResponse(4, 1, readLongerBy); the answer's slave address byte.
  uint8_t ReceiveResponseAddress(
      std::chrono::milliseconds readLongerBy = std::chrono::milliseconds::zero());

  std::vector<uint8_t> RequestBuffer;
  uint16_t RequestLength = 0;
  // Byte 0: count of the first read; the answer from byte 1.
  std::vector<uint8_t> ResponseBuffer;
  int ResponseLength = 0;  // answer bytes held

 private:
  void ClearResponseBuffer(int count);
  void StartRequest(uint8_t slave, uint8_t functionCode, uint16_t address, uint16_t word);
  void FinishRequest(int lengthWithoutCrc);
  // How a received answer was judged: taken, refused by a whole exception
  // answer, or not a sound answer to the request at all.
  enum class Answer { Taken, Refused, Invalid };

  bool Transact(uint8_t slave, uint8_t functionCode, int frameLength, std::string& errorText);
  std::chrono::milliseconds ReadExtensionFor(int frameLength) const;
  bool AnswerIsWhole(int frameLength) const;
  bool AnswerMatchesRequest(uint8_t functionCode, int frameLength) const;
  Answer CheckAnswer(uint8_t slave, uint8_t functionCode, int frameLength, std::string& errorText);

  TQJComm& Port;
  // Whether the bytes received ended on a quiet line: the last read ended 25 ms
  // after its last byte, or got nothing at all after bytes had come. Not so
  // when nothing came, or when the last read ended at its time or its 255
  // bytes while bytes were still coming.
  bool AnswerEndedInSilence = false;
};

}  // namespace vyn
