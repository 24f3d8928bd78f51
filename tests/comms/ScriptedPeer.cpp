/*
 * Plays a Modbus slave from a background thread that owns the reading and writing on the pty's
 * master end. Incoming bytes collect until a whole request frame is there; the frame is recorded,
 * handed to the responder, and the reply is written with its scripted pauses. The responder runs
 * on that thread, so whatever it shares with the test needs its own protection. Only the request
 * record is guarded by the mutex. The free functions build well-formed frames for responders to
 * send or spoil.
 */
#include "ScriptedPeer.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace vyntest {
namespace {

// The length of the request frame that starts with bytes, or 0 while unknown.
size_t RequestLength(const Bytes& bytes) {
  if (bytes.size() < 2) return 0;
  const uint8_t function = bytes[1];
  // Functions 15 and 16 carry their data length in byte 6, so seven bytes are needed before the
  // length is known. Seven header bytes and two CRC bytes make 9: writing eight registers takes 9
  // + 16 = 25 bytes. Every other function is taken as 8 bytes long.
  if (function == 15 || function == 16) return bytes.size() < 7 ? 0 : 9u + bytes[6];
  return 8;
}

void WriteAll(int fd, const uint8_t* data, size_t count) {
  while (count > 0) {
    // write may accept only part of the data, so the loop goes on from where it stopped; on an
    // error the rest is dropped.
    const ssize_t n = ::write(fd, data, count);
    if (n <= 0) return;
    data += n;
    count -= static_cast<size_t>(n);
  }
}

// Writes count bytes at once, or with gapMs one by one, gapMs apart.
void WriteSpaced(int fd, const uint8_t* data, size_t count, int gapMs) {
  if (gapMs == 0) {
    WriteAll(fd, data, count);
    return;
  }
  for (size_t i = 0; i < count; ++i) {
    if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
    WriteAll(fd, data + i, 1);
  }
}

}  // namespace

ScriptedPeer::ScriptedPeer(Responder responder) : responder_(std::move(responder)) {
  char name[256];
  if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0)
    throw std::runtime_error("openpty failed");
  devicePath_ = name;
  termios raw{};
  tcgetattr(slave_, &raw);
  // Raw mode keeps the terminal layer from echoing bytes, translating line ends or acting on
  // control characters, any of which would alter binary frames. It is set before the thread starts
  // and before a test learns the path.
  cfmakeraw(&raw);
  tcsetattr(slave_, TCSANOW, &raw);
  thread_ = std::thread([this] { Serve(); });
}

ScriptedPeer::~ScriptedPeer() {
  // The thread must have ended before the descriptors are closed, since it polls and writes on
  // them. It sees the flag within about 20 ms when idle, but a reply in progress is first sent to
  // its end, pauses included.
  stopping_ = true;
  thread_.join();
  ::close(master_);
  ::close(slave_);
}

std::vector<Bytes> ScriptedPeer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void ScriptedPeer::Serve() {
  Bytes pending;
  while (!stopping_) {
    pollfd entry{master_, POLLIN, 0};
    if (poll(&entry, 1, 20) <= 0 || !(entry.revents & POLLIN)) continue;
    uint8_t chunk[512];
    const ssize_t n = ::read(master_, chunk, sizeof chunk);
    if (n <= 0) continue;
    pending.insert(pending.end(), chunk, chunk + n);
    // One read may bring part of a frame or several frames, so complete ones are cut off the front
    // and the remainder waits for more bytes.
    while (RequestLength(pending) != 0 && pending.size() >= RequestLength(pending)) {
      const Bytes request(pending.begin(),
                          pending.begin() + static_cast<long>(RequestLength(pending)));
      pending.erase(pending.begin(), pending.begin() + static_cast<long>(request.size()));
      {
        // Recorded before answering, so a master that has its answer finds its request in the
        // list. The lock ends before the reply, which may sleep for long, so requests() is not
        // held up.
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
      }
      Answer(responder_(request));
    }
  }
}

void ScriptedPeer::Answer(const PeerReply& reply) {
  if (reply.bytes.empty()) return;
  std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
  // A negative splitAfter sends everything in one part, and one beyond the end is cut to the size.
  // With 4 of 13 bytes, 4 go out, then the pause, then 9.
  const size_t first = reply.splitAfter < 0
                           ? reply.bytes.size()
                           : std::min(reply.bytes.size(), size_t(reply.splitAfter));
  WriteSpaced(master_, reply.bytes.data(), first, reply.byteGapMs);
  if (first < reply.bytes.size()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(reply.pauseMs));
    WriteSpaced(master_, reply.bytes.data() + first, reply.bytes.size() - first, reply.byteGapMs);
  }
}

uint16_t BitwiseCrc(const Bytes& bytes) {
  uint16_t crc = 0xFFFF;
  for (uint8_t byte : bytes) {
    // The byte enters at the low end and the register shifts right. The single byte 0x01 gives
    // 0x807E, which WithCrc appends as 7E 80.
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
  }
  return crc;
}

Bytes WithCrc(Bytes bytes) {
  const uint16_t crc = BitwiseCrc(bytes);
  bytes.push_back(static_cast<uint8_t>(crc & 0xFF));
  bytes.push_back(static_cast<uint8_t>(crc >> 8));
  return bytes;
}

Bytes GoodAnswer(const Bytes& request, const std::vector<uint16_t>& dataWords) {
  const uint8_t function = request[1];
  // A write is confirmed by its first six bytes: slave, function, address, and the value or count.
  // The request's own CRC is left off and a new one computed.
  if (function == 5 || function == 6 || function == 15 || function == 16) {
    return WithCrc(Bytes(request.begin(), request.begin() + 6));
  }
  const unsigned count = request[4] << 8 | request[5];
  const bool bits = function == 1 || function == 2;
  // Bits are rounded up to whole bytes, so 10 coils take 2 bytes; registers take two bytes each.
  const unsigned dataBytes = bits ? (count + 7) / 8 : 2 * count;
  Bytes answer{request[0], function, static_cast<uint8_t>(dataBytes)};
  for (unsigned i = 0; i < (bits ? dataBytes : count); ++i) {
    // Data words that were not supplied read as 0, so the answer has the requested length whatever
    // the test provides.
    const uint16_t word = i < dataWords.size() ? dataWords[i] : 0;
    if (!bits) answer.push_back(static_cast<uint8_t>(word >> 8));
    answer.push_back(static_cast<uint8_t>(word & 0xFF));
  }
  return WithCrc(answer);
}

Responder SoundModule(std::vector<uint16_t> dataWords) {
  return [dataWords](const Bytes& request) { return PeerReply{GoodAnswer(request, dataWords)}; };
}

}  // namespace vyntest
