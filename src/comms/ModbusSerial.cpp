#include "comms/ModbusSerial.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace vyn {
namespace {

constexpr std::array<uint16_t, 256> MakeCrcTable() {
  std::array<uint16_t, 256> table{};
  for (unsigned i = 0; i < 256; ++i) {
    uint16_t value = static_cast<uint16_t>(i);
    for (int step = 0; step < 8; ++step) {
      value = (value & 1) ? static_cast<uint16_t>((value >> 1) ^ 0xA001)
                          : static_cast<uint16_t>(value >> 1);
    }
    table[i] = value;
  }
  return table;
}

bool IsBitFunction(uint8_t functionCode) {
  return functionCode == 1 || functionCode == 2 || functionCode == 15;
}

bool IsReadFunction(uint8_t functionCode) { return functionCode >= 1 && functionCode <= 4; }

// Data bytes that count items of a function code take on the wire.
int DataBytesFor(uint8_t functionCode, uint16_t count) {
  return IsBitFunction(functionCode) ? (count + 7) / 8 : 2 * count;
}

std::string TwoHexDigits(uint8_t value) {
  char text[3];
  std::snprintf(text, sizeof text, "%02X", value);
  return text;
}

constexpr int ReadHeaderBytes = 3;       // slave, function, byte count
constexpr int WriteAnswerBytes = 8;      // slave, function, address, value or count, CRC
constexpr int ExceptionAnswerBytes = 5;  // slave, function | $80, code, CRC
constexpr int CrcBytes = 2;

// Runs transfer(itemOffset, items, wordOffset) per block; see ModbusReadBlocks.
template <typename Transfer>
bool ForEachBlock(uint16_t count, uint8_t functionCode, const ModbusBlockCallback& callback,
                  Transfer&& transfer) {
  if (count <= MaxItemsPerRequest) return transfer(0, count, 0);
  const int itemsPerBlock = IsBitFunction(functionCode) ? MaxBitsPerBlock : MaxItemsPerRequest;
  const int wordsPerBlock = IsBitFunction(functionCode) ? MaxBitsPerBlock / 16 : MaxItemsPerRequest;
  bool result = false;
  for (int first = 0, block = 0; first < count; first += itemsPerBlock, ++block) {
    const int items = std::min(itemsPerBlock, count - first);
    result =
        transfer(static_cast<uint16_t>(first), static_cast<uint16_t>(items), block * wordsPerBlock);
    if (!result) return false;
    if (first + items < count && callback) callback();
  }
  return result;
}

}  // namespace

const std::array<uint16_t, 256> ModbusCrcTable = MakeCrcTable();

uint16_t ModbusCrc16(const uint8_t* bytes, int count) {
  uint16_t crc = 0xFFFF;
  for (int i = 0; i < count; ++i) {
    crc = static_cast<uint16_t>((crc >> 8) ^ ModbusCrcTable[(crc ^ bytes[i]) & 0xFF]);
  }
  return crc;
}

void AppendModbusCrc(const uint8_t* bytes, int count, uint8_t* destination) {
  const uint16_t crc = ModbusCrc16(bytes, count);
  destination[0] = static_cast<uint8_t>(crc & 0xFF);
  destination[1] = static_cast<uint8_t>(crc >> 8);
}

void WordsToBytesBE(const uint16_t* words, uint8_t* destination, int byteCount) {
  for (int i = 0; i < byteCount; ++i) {
    const uint16_t word = words[i / 2];
    destination[i] = static_cast<uint8_t>(i % 2 == 0 ? word >> 8 : word & 0xFF);
  }
}

void BytesToWordsBE(uint16_t* destination, const uint8_t* bytes, int byteCount) {
  for (int i = 0; i < byteCount / 2; ++i) {
    destination[i] = static_cast<uint16_t>(bytes[2 * i] << 8 | bytes[2 * i + 1]);
  }
}

void ZeroBytes(uint8_t* bytes, int count) { std::fill(bytes, bytes + count, uint8_t{0}); }

TModbusMaster::TModbusMaster(TQJComm& port)
    : RequestBuffer(ModbusBufferSize), ResponseBuffer(ModbusBufferSize), Port(port) {}

void TModbusMaster::ClearResponseBuffer(int count) { ZeroBytes(ResponseBuffer.data(), count); }

void TModbusMaster::SendRequest() {
  Port.SettleLine();
  Port.Purge();
  Port.Write(RequestBuffer.data(), RequestLength);  // a failed write shows as a missing answer
}

int TModbusMaster::ReceiveResponse(int minimumBytes, int budgetSeconds,
                                   std::chrono::milliseconds readLongerBy) {
  using Clock = std::chrono::steady_clock;
  ClearResponseBuffer(ModbusBufferSize);
  bool any = Port.Read(ResponseBuffer.data(), readLongerBy);
  int held = any ? ResponseBuffer[0] : 0;
  AnswerEndedInSilence = Port.ReadEndedInSilence();
  if (any && held >= minimumBytes) return held;

  const auto noted = Clock::now();
  uint8_t chunk[ReadBufferSize];
  for (;;) {
    const bool got = Port.Read(chunk, readLongerBy);
    if (got) {
      any = true;
      const int kept = std::min<int>(chunk[0], ModbusBufferSize - 1 - held);
      std::copy(chunk + 1, chunk + 1 + kept, ResponseBuffer.begin() + 1 + held);
      held += kept;
    }
    // A read that got nothing after bytes had come found the line quiet.
    AnswerEndedInSilence = got ? Port.ReadEndedInSilence() : any;
    const std::chrono::duration<double> elapsed = Clock::now() - noted;
    if (held >= minimumBytes || elapsed.count() > budgetSeconds) break;
  }
  if (!any) throw ESocketError(ReadTimeoutText);
  return held;
}

uint8_t TModbusMaster::ReceiveResponseAddress(std::chrono::milliseconds readLongerBy) {
  ResponseLength = ReceiveResponse(4, 1, readLongerBy);
  return ResponseBuffer[1];
}

void TModbusMaster::StartRequest(uint8_t slave, uint8_t functionCode, uint16_t address,
                                 uint16_t word) {
  RequestBuffer[0] = slave;
  RequestBuffer[1] = functionCode;
  RequestBuffer[2] = static_cast<uint8_t>(address >> 8);
  RequestBuffer[3] = static_cast<uint8_t>(address & 0xFF);
  RequestBuffer[4] = static_cast<uint8_t>(word >> 8);
  RequestBuffer[5] = static_cast<uint8_t>(word & 0xFF);
}

void TModbusMaster::FinishRequest(int lengthWithoutCrc) {
  AppendModbusCrc(RequestBuffer.data(), lengthWithoutCrc, RequestBuffer.data() + lengthWithoutCrc);
  RequestLength = static_cast<uint16_t>(lengthWithoutCrc + CrcBytes);
}

// True when exactly frameLength bytes came and the last two are the CRC of the rest.
bool TModbusMaster::AnswerIsWhole(int frameLength) const {
  if (ResponseLength != frameLength) return false;
  const uint8_t* answer = ResponseBuffer.data() + 1;
  const uint16_t crc =
      static_cast<uint16_t>(answer[frameLength - 2] | answer[frameLength - 1] << 8);
  return ModbusCrc16(answer, frameLength - CrcBytes) == crc;
}

// A write answer echoes the request's address and its value (5, 6) or count
// (15, 16); a read answer's byte count is that of the data asked for.
bool TModbusMaster::AnswerMatchesRequest(uint8_t functionCode, int frameLength) const {
  const uint8_t* answer = ResponseBuffer.data() + 1;
  if (IsReadFunction(functionCode)) return answer[2] == frameLength - ReadHeaderBytes - CrcBytes;
  return std::equal(answer + 2, answer + 6, RequestBuffer.begin() + 2);
}

// A read lasts long enough for any answer that fits its 815 ms at the port's
// settings; a longer answer (48 registers at 1200 baud) gets its own wire time
// on top.
std::chrono::milliseconds TModbusMaster::ReadExtensionFor(int frameLength) const {
  const auto wireTime = Port.WireTime(frameLength);
  if (wireTime <= std::chrono::milliseconds(TQJComm::ReadTotalTimeout)) return {};
  return std::chrono::ceil<std::chrono::milliseconds>(wireTime);
}

// Receives the answer and checks it against the request; frameLength is the
// whole answer's length for the request's function code.
TModbusMaster::Answer TModbusMaster::CheckAnswer(uint8_t slave, uint8_t functionCode,
                                                 int frameLength, std::string& errorText) {
  // A lone address byte followed by silence is an answer cut short, not one
  // with another function code.
  if (ReceiveResponseAddress(ReadExtensionFor(frameLength)) != slave || ResponseLength < 2) {
    errorText = InvalidResponseText;
    return Answer::Invalid;
  }
  const uint8_t answerFunction = ResponseBuffer[2];
  if (answerFunction >= 0x80) {
    if (!AnswerIsWhole(ExceptionAnswerBytes)) {
      errorText = InvalidResponseText;
      return Answer::Invalid;
    }
    errorText = ExceptionResponseText + TwoHexDigits(ResponseBuffer[3]) + ".";
    return Answer::Refused;
  }
  if (answerFunction != functionCode) return Answer::Invalid;
  if (!AnswerIsWhole(frameLength) || !AnswerMatchesRequest(functionCode, frameLength)) {
    errorText = InvalidResponseText;
    return Answer::Invalid;
  }
  return Answer::Taken;
}

// Sends the request built in the request buffer and checks its answer. After
// an invalid answer that did not end on silence (nothing came, or bytes were
// still coming), the line is left to settle before the next request. One that
// ended on silence, whole or short, leaves a quiet line, as a whole exception
// answer does: should the rest of a short one come later, it spoils the next
// answer, which then fails; it is never taken for that answer.
bool TModbusMaster::Transact(uint8_t slave, uint8_t functionCode, int frameLength,
                             std::string& errorText) {
  Answer answer = Answer::Invalid;
  ResponseLength = 0;  // so it stays when nothing arrives
  AnswerEndedInSilence = false;
  try {
    SendRequest();
    answer = CheckAnswer(slave, functionCode, frameLength, errorText);
  } catch (const std::exception& error) {
    errorText = error.what();
  }
  if (answer == Answer::Invalid && !AnswerEndedInSilence) Port.NoteLineUnsettled();
  return answer == Answer::Taken;
}

bool TModbusMaster::ModbusWriteSingle(uint8_t slave, uint16_t address, uint8_t functionCode,
                                      uint16_t value, std::string& errorText) {
  errorText.clear();
  StartRequest(slave, functionCode, address, value);
  FinishRequest(6);
  return Transact(slave, functionCode, WriteAnswerBytes, errorText);
}

bool TModbusMaster::ModbusWriteMultiple(uint8_t slave, uint16_t address, uint16_t count,
                                        uint8_t functionCode, const uint16_t* data,
                                        std::string& errorText) {
  errorText.clear();
  if (count == 0 || count > MaxItemsPerRequest) return false;
  if (functionCode != 15 && functionCode != 16) return false;
  const int dataBytes = DataBytesFor(functionCode, count);
  StartRequest(slave, functionCode, address, count);
  RequestBuffer[6] = static_cast<uint8_t>(dataBytes);
  WordsToBytesBE(data, RequestBuffer.data() + 7, dataBytes);
  FinishRequest(7 + dataBytes);
  return Transact(slave, functionCode, WriteAnswerBytes, errorText);
}

bool TModbusMaster::ModbusRead(uint8_t slave, uint16_t address, uint16_t count,
                               uint8_t functionCode, uint16_t* data, std::string& errorText) {
  errorText.clear();
  if (count == 0 || count > MaxItemsPerRequest) return false;
  const int dataBytes = DataBytesFor(functionCode, count);
  StartRequest(slave, functionCode, address, count);
  FinishRequest(6);
  if (!Transact(slave, functionCode, ReadHeaderBytes + dataBytes + CrcBytes, errorText)) {
    return false;
  }
  // An odd byte count takes the byte after the data as the last word's low byte.
  const int words = (dataBytes + 1) / 2;
  BytesToWordsBE(data, ResponseBuffer.data() + 1 + ReadHeaderBytes, 2 * words);
  return true;
}

bool TModbusMaster::ModbusWriteMultipleBlocks(uint8_t slave, uint16_t address, uint16_t count,
                                              uint8_t functionCode, const uint16_t* data,
                                              std::string& errorText,
                                              const ModbusBlockCallback& callback) {
  return ForEachBlock(count, functionCode, callback, [&](uint16_t first, uint16_t items, int word) {
    return ModbusWriteMultiple(slave, static_cast<uint16_t>(address + first), items, functionCode,
                               data + word, errorText);
  });
}

bool TModbusMaster::ModbusReadBlocks(uint8_t slave, uint16_t address, uint16_t count,
                                     uint8_t functionCode, uint16_t* data, std::string& errorText,
                                     const ModbusBlockCallback& callback) {
  return ForEachBlock(count, functionCode, callback, [&](uint16_t first, uint16_t items, int word) {
    return ModbusRead(slave, static_cast<uint16_t>(address + first), items, functionCode,
                      data + word, errorText);
  });
}

}  // namespace vyn
