/*
 * Turns request bytes into log entries and builds or alters answer bytes. Changes to an answer's
 * address or echoed words end in resealCrc, so that the receiver meets a valid checksum around
 * wrong content; the BadCrc case spoils the checksum itself. The functions share no state.
 */
#include "Frames.h"

#include <modbus/modbus.h>

#include <algorithm>

namespace vynsim {
namespace {

uint16_t word(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }

// An answer to function 5, 6, 15 or 16: address, function, two echoed words, CRC.
bool IsWriteAnswer(const Frame& answer) {
  const uint8_t function = answer[1];
  return answer.size() == 8 && (function == 5 || function == 6 || function == 15 || function == 16);
}

}  // namespace

uint16_t modbusCrc(const uint8_t* data, size_t length) {
  uint16_t crc = 0xFFFF;
  for (size_t i = 0; i < length; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001) : crc >> 1;
  }
  return crc;
}

void resealCrc(Frame& frame) {
  // This also keeps size() - 2 from wrapping around on an empty or one-byte frame.
  if (frame.size() < 4) return;
  const uint16_t crc = modbusCrc(frame.data(), frame.size() - 2);
  frame[frame.size() - 2] = static_cast<uint8_t>(crc & 0xFF);  // low byte first on the wire
  frame[frame.size() - 1] = static_cast<uint8_t>(crc >> 8);
}

Frame exceptionAnswer(const uint8_t* request, uint8_t exceptionCode) {
  if (request[0] == MODBUS_BROADCAST_ADDRESS) return {};  // a broadcast is never answered
  // The two zeros only reserve room for the CRC. Function 3 comes back as $83.
  Frame frame{request[0], static_cast<uint8_t>(request[1] | 0x80), exceptionCode, 0, 0};
  resealCrc(frame);
  return frame;
}

LoggedRequest parseRequest(const uint8_t* frame, int length) {
  LoggedRequest r;
  if (length < 2) return r;
  r.slave = frame[0];
  r.function = frame[1];
  const int body = length - 2 - 2;  // without address, function and CRC
  const uint8_t* p = frame + 2;
  // A shorter request is logged with slave and function only.
  if (body < 4) return r;
  r.address = word(p);
  switch (r.function) {
    case 1:
    case 2:
    case 3:
    case 4:
      r.count = word(p + 2);
      break;
    case 5:
    case 6:
      r.count = 1;
      r.values.push_back(word(p + 2));
      break;
    case 15:
      r.count = word(p + 2);
      // Coils are logged as packed bytes, not one value per coil: ten coils give two values. Both
      // the stated byte count and the received length bound the loop.
      for (int i = 0; body >= 5 && i < p[4] && 5 + i < body; ++i) r.values.push_back(p[5 + i]);
      break;
    case 16:
      r.count = word(p + 2);
      // Only whole registers are taken: a byte count of 4 gives two words, and an odd last byte is
      // dropped.
      for (int i = 0; body >= 5 && i + 1 < p[4] && 6 + i < body; i += 2)
        r.values.push_back(word(p + 5 + i));
      break;
    default:
      break;
  }
  return r;
}

Frame shapeAnswer(Frame answer, const FaultSettings& fault) {
  if (answer.empty()) return answer;
  switch (fault.kind) {
    case Fault::WrongSlave:
      answer[0] = static_cast<uint8_t>(answer[0] + 1);
      resealCrc(answer);
      break;
    case Fault::BadCrc:
      answer.back() ^= 0xFF;
      break;
    case Fault::EchoAddress:
    case Fault::EchoValue:
      if (IsWriteAnswer(answer)) {
        // Offset 4 holds the value for functions 5 and 6, but the count for 15 and 16.
        const size_t at = fault.kind == Fault::EchoAddress ? 2 : 4;
        // Adding to the whole word carries between its bytes: $00FF becomes $0100, and $FFFF wraps
        // to 0.
        const uint16_t echoed = static_cast<uint16_t>(word(answer.data() + at) + 1);
        answer[at] = static_cast<uint8_t>(echoed >> 8);
        answer[at + 1] = static_cast<uint8_t>(echoed & 0xFF);
        resealCrc(answer);
      }
      break;
    case Fault::Truncated: {
      // A negative cut counts as 0, and one as long as the frame leaves it empty.
      const size_t cut = static_cast<size_t>(std::max(fault.truncateBy, 0));
      answer.resize(answer.size() > cut ? answer.size() - cut : 0);
      break;
    }
    default:
      break;
  }
  return answer;
}

}  // namespace vynsim
