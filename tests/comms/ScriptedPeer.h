#pragma once
// A scripted Modbus slave on a real pseudo-terminal: it reads each request
// frame the master sends and answers with the bytes a test scripts, with
// pauses where asked. The master opens devicePath(), the pty's slave side.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vyntest {

using Bytes = std::vector<uint8_t>;

struct PeerReply {
  Bytes bytes;          // nothing: the peer stays silent
  int delayMs = 0;      // before the first byte
  int splitAfter = -1;  // send this many bytes, pause pauseMs, then the rest
  int pauseMs = 0;
  int byteGapMs = 0;  // when not 0, the bytes go one by one, this far apart
};

using Responder = std::function<PeerReply(const Bytes& request)>;

class ScriptedPeer {
 public:
  explicit ScriptedPeer(Responder responder);
  ~ScriptedPeer();
  ScriptedPeer(const ScriptedPeer&) = delete;
  ScriptedPeer& operator=(const ScriptedPeer&) = delete;

  const std::string& devicePath() const { return devicePath_; }
  int slaveFd() const { return slave_; }  // a descriptor of the device the master opens
  std::vector<Bytes> requests() const;

 private:
  void Serve();
  void Answer(const PeerReply& reply);

  Responder responder_;
  int master_ = -1;
  int slave_ = -1;
  std::string devicePath_;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::vector<Bytes> requests_;
  std::thread thread_;
};

// The CRC-16/MODBUS of bytes, computed bit by bit (independent of the table).
uint16_t BitwiseCrc(const Bytes& bytes);
// bytes followed by their CRC, low byte first.
Bytes WithCrc(Bytes bytes);
// The answer a sound module gives: reads carry data (registers: dataWords;
// bits: the low bytes of dataWords, one byte per word), writes echo the request.
Bytes GoodAnswer(const Bytes& request, const std::vector<uint16_t>& dataWords = {});
// A responder that answers every request with GoodAnswer(request, dataWords).
Responder SoundModule(std::vector<uint16_t> dataWords = {});

}  // namespace vyntest
