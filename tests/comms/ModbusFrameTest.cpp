// The Modbus master on a real pty against a scripted peer: the request frames
// byte for byte, how each kind of answer is taken, and the block layer.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <random>

#include "ScriptedPeer.h"
#include "TestLink.h"
#include "comms/VYN_Modbus.h"

namespace {

using namespace vyn;
using namespace vyntest;

TEST(ModbusCrc, MatchesTheStandardCheckValueAndABitwiseCrc) {
  const Bytes check{'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  // 0x4B37 is the published check value of CRC-16/MODBUS for the ASCII digits 1 to 9.
  EXPECT_EQ(ModbusCrc16(check.data(), 9), 0x4B37);
  // The fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 random(7);
  Bytes data(300);
  for (auto& byte : data) byte = static_cast<uint8_t>(random());
  // The count 0 covers the empty run, where both functions must agree on the starting value.
  for (int count : {0, 1, 2, 17, 300}) {
    EXPECT_EQ(ModbusCrc16(data.data(), count),
              BitwiseCrc(Bytes(data.begin(), data.begin() + count)));
  }
}

// ---- Request frames -------------------------------------------------------

struct FrameCase {
  const char* name;
  uint8_t slave;
  // Takes register and coil numbers counted from 1, while the frame carries them counted from 0:
  // number 195 goes out as 194, 0x00C2.
  std::function<bool(ModuleLink&)> operation;
  // The whole frame with its CRC, whose low byte comes first. Some rows spell the CRC out and so
  // check it without the WithCrc helper.
  Bytes expected;
};

// GoogleTest finds this overload through the type's namespace and prints the name; without it, a
// failure would show the raw bytes of the struct.
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

// The first coil goes into bit 0 of the first byte. Coils 1 and 3 give 0x05, and coil 9 opens a
// second byte with 0x01.
const bool TenCoils[10] = {true, false, true, false, false, false, false, false, true, false};
// The same coils are on as in TenCoils, so the two frames have equal data bytes and differ only in
// the count, 0x10 against 0x0A, and in the CRC.
const bool SixteenCoils[16] = {true, false, true,  false, false, false, false, false,
                               true, false, false, false, false, false, false, false};
// Fewer than eight coils still take one whole byte, here 0x05, with the unused bits 0.
const bool ThreeCoils[3] = {true, false, true};

const FrameCase FrameCases[] = {
    {"ReadOneHoldingRegisterOfSlave1",
     1,
     [](ModuleLink& l) {
       uint16_t w;
       return ReadHoldingRegisters(l, 1, 1, &w);
     },
     {0x01, 0x03, 0x00, 0x00, 0x00, 0x01, 0x84, 0x0A}},
    {"ReadModuleTypeWord",
     100,
     [](ModuleLink& l) {
       uint16_t w;
       return ReadInputRegisters(l, 195, 1, &w);
     },
     {0x64, 0x04, 0x00, 0xC2, 0x00, 0x01, 0x99, 0xC3}},
    {"WriteDropOutputTime",
     100,
     [](ModuleLink& l) { return WriteRegister(l, 204, 0x0060); },
     {0x64, 0x06, 0x00, 0xCB, 0x00, 0x60, 0xF1, 0xE9}},
    {"WriteTenCoils",
     100,
     [](ModuleLink& l) { return WriteCoils(l, 1, 10, TenCoils); },
     {0x64, 0x0F, 0x00, 0x00, 0x00, 0x0A, 0x02, 0x05, 0x01, 0xB0, 0xFA}},
    {"WriteSixteenCoils", 100, [](ModuleLink& l) { return WriteCoils(l, 1, 16, SixteenCoils); },
     WithCrc({0x64, 0x0F, 0x00, 0x00, 0x00, 0x10, 0x02, 0x05, 0x01})},
    {"WriteThreeCoils", 100, [](ModuleLink& l) { return WriteCoils(l, 1, 3, ThreeCoils); },
     WithCrc({0x64, 0x0F, 0x00, 0x00, 0x00, 0x03, 0x01, 0x05})},
    {"WriteSwitchConfiguration",
     100,
     [](ModuleLink& l) {
       // Two registers make a byte count of 4, and each value is sent high byte first.
       return WriteRegisters(l, 141, 2, {0x0249, 0x0249});
     },
     {0x64, 0x10, 0x00, 0x8C, 0x00, 0x02, 0x04, 0x02, 0x49, 0x02, 0x49, 0x04, 0xAF}},
    {"WriteEightSpans", 100,
     [](ModuleLink& l) {
       // Eight registers give the byte count 0x10. The last value, 0xABCD, has two different bytes
       // and would show a swapped order.
       return WriteRegisters(l, 125, 8, {1, 2, 3, 4, 5, 6, 7, 0xABCD});
     },
     WithCrc({0x64, 0x10, 0x00, 0x7C, 0x00, 0x08, 0x10, 0x00, 0x01, 0x00, 0x02, 0x00,
              0x03, 0x00, 0x04, 0x00, 0x05, 0x00, 0x06, 0x00, 0x07, 0xAB, 0xCD})},
    {"ReadSixteenDiscreteInputs", 100,
     [](ModuleLink& l) {
       bool b[16];
       return ReadDiscreteInputs(l, 1, 16, b);
     },
     WithCrc({0x64, 0x02, 0x00, 0x00, 0x00, 0x10})},
    {"ReadEightCoils", 100,
     [](ModuleLink& l) {
       bool b[8];
       return ReadCoils(l, 1, 8, b);
     },
     WithCrc({0x64, 0x01, 0x00, 0x00, 0x00, 0x08})},
};

class RequestFrame : public testing::TestWithParam<FrameCase> {};

// The operation runs the full cycle of opening the port, sending, checking the answer and closing,
// so one call must leave exactly one request at the peer and a closed port.
TEST_P(RequestFrame, IsSentByteForByteAndTheSoundAnswerIsTaken) {
  ScriptedPeer peer(SoundModule());
  ModuleLink link = LinkTo(peer.devicePath(), GetParam().slave);
  EXPECT_TRUE(GetParam().operation(link));
  ASSERT_EQ(peer.requests().size(), 1u);
  EXPECT_EQ(peer.requests()[0], GetParam().expected);
  EXPECT_FALSE(link.CommPort->IsOpen());
}

// The generator makes the case name part of the test name. GoogleTest accepts only letters, digits
// and underscores there and wants each name once, so new rows must keep to that.
INSTANTIATE_TEST_SUITE_P(Frames, RequestFrame, testing::ValuesIn(FrameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Answers to a read of 8 holding registers -----------------------------

const std::vector<uint16_t> EightWords = {0x1234, 0xABCD, 3, 4, 5, 6, 7, 0xFFFF};
// A marker that occurs in none of the answers used here, so a word that still holds it has not
// been written.
constexpr uint16_t Untouched = 0xEEEE;

// Flips a single bit, which a CRC is certain to detect. In the 21-byte answer with eight
// registers, index 5 is a data byte and index 20 the last byte of the CRC.
Bytes Corrupted(Bytes frame, size_t at) {
  frame[at] ^= 0x01;
  return frame;
}
// The frame must hold at least this many bytes, because the unsigned subtraction would wrap round
// otherwise.
Bytes Cut(Bytes frame, size_t by) {
  frame.resize(frame.size() - by);
  return frame;
}
// The frame before the extra byte is complete and has a good CRC, so only its length is wrong.
Bytes Extended(Bytes frame) {
  frame.push_back(0x00);
  return frame;
}
// frame followed by filler bytes up to length bytes in all.
Bytes Padded(Bytes frame, size_t length) {
  // resize() would also shorten a longer frame; the callers here pass lengths well above the 21
  // bytes of the answer.
  frame.resize(length, 0x55);
  return frame;
}

// Bytes 5 ms apart: a read takes them all until its 815 ms end, with more to come.
constexpr int TrickleGapMs = 5;
// At 5 ms each the bytes take 1000 ms, so a read of 815 ms gets roughly 163 of them and ends on
// time, not on its byte limit.
constexpr size_t TrickleBytes = 200;  // about 1 s of them, fewer than a read's 255

struct AnswerCase {
  const char* name;
  // Builds the answer from the request received, so that slave address and function code match
  // unless the case changes them.
  std::function<PeerReply(const Bytes& request)> reply;
  bool ok;
  // Compared exactly. It is empty on success, but also for the refused answer with another
  // function code.
  const char* errorText;
  // The next request first waits for the line to fall quiet: nothing came, so
  // all of the answer may still come, or bytes were still coming when the
  // read ended. An answer that ended on silence, short or not, has ended.
  bool nextWaits = false;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

// After the bytes, a PeerReply gives the delay before the first one, how many are sent before a
// pause, the length of that pause and the gap between bytes, with times in ms. A split of -1 means
// no pause.
const AnswerCase ReadAnswerCases[] = {
    {"Sound", [](const Bytes& r) { return PeerReply{GoodAnswer(r, EightWords)}; }, true, ""},
    {"PausedAfterTwoBytes",
     [](const Bytes& r) {
       // A pause of 150 ms is bridged after two bytes, whereas the same pause after the fourth
       // byte, in the last row, ends the answer.
       return PeerReply{GoodAnswer(r, EightWords), 0, 2, 150};
     },
     true, ""},
    {"StartingAfterTheFirstReadGaveUp",
     [](const Bytes& r) {
       // 1000 ms is longer than one read of 815 ms, so success here depends on the master reading
       // again after an empty read.
       return PeerReply{GoodAnswer(r, EightWords), 1000};
     },
     true, ""},
    {"Exception",
     [](const Bytes&) {
       // An exception answer repeats the function code with its top bit set, 0x03 becoming 0x83,
       // and then carries the exception code.
       return PeerReply{WithCrc({0x64, 0x83, 0x02})};
     },
     false, "Modbus Exception Response = 02."},
    {"ExceptionCodeInUpperCaseHex",
     [](const Bytes&) {
       // The code is shown as two hexadecimal digits: 0x0B gives "0B", not "11".
       return PeerReply{WithCrc({0x64, 0x83, 0x0B})};
     },
     false, "Modbus Exception Response = 0B."},
    {"ExceptionWithBadCrc",
     [](const Bytes&) {
       // Index 4 is the last CRC byte of this five-byte frame. An exception counts as one only if
       // its CRC is right; otherwise it is treated like any other bad answer.
       return PeerReply{Corrupted(WithCrc({0x64, 0x83, 0x02}), 4)};
     },
     false, "Invalid or no response."},
    {"OtherSlave",
     [](const Bytes& r) {
       Bytes other = r;
       // The answer is built from the changed request and gets a matching CRC, so the slave
       // address is the only thing wrong with it.
       other[0] = 99;
       return PeerReply{GoodAnswer(other, EightWords)};
     },
     false, "Invalid or no response."},
    {"OtherFunctionCode",
     [](const Bytes& r) {
       Bytes other = r;
       // The frame is sound but answers function 4 instead of 3. The read fails, and the error
       // text is cleared without a message put in its place.
       other[1] = 4;
       return PeerReply{GoodAnswer(other, EightWords)};
     },
     false, ""},
    {"CorruptedData",
     [](const Bytes& r) { return PeerReply{Corrupted(GoodAnswer(r, EightWords), 5)}; }, false,
     "Invalid or no response."},
    {"CorruptedCrc",
     [](const Bytes& r) { return PeerReply{Corrupted(GoodAnswer(r, EightWords), 20)}; }, false,
     "Invalid or no response."},
    {"Truncated", [](const Bytes& r) { return PeerReply{Cut(GoodAnswer(r, EightWords), 2)}; },
     false, "Invalid or no response."},
    {"TrailingByte", [](const Bytes& r) { return PeerReply{Extended(GoodAnswer(r, EightWords))}; },
     false, "Invalid or no response."},
    {"ByteCountOfTwoRegisters",  // a whole frame with a good CRC, but too short for 8 registers
     [](const Bytes&) {
       // The frame agrees with its own byte count of 4, but eight registers need 16 data bytes, so
       // the length has to be checked against the request too.
       return PeerReply{WithCrc({0x64, 0x03, 0x04, 0x12, 0x34, 0xAB, 0xCD})};
     },
     false, "Invalid or no response."},
    // The reads after the lone byte get nothing: the line is quiet.
    {"OnlyTheSlaveAddress", [](const Bytes&) { return PeerReply{{0x64}}; }, false,
     "Invalid or no response."},
    {"MoreThanOneReadTakes",  // the read ends at its 255 bytes, not on silence
     [](const Bytes& r) { return PeerReply{Padded(GoodAnswer(r, EightWords), 300)}; }, false,
     "Invalid or no response.", true},
    {"StillComingWhenTheReadEnds",
     [](const Bytes& r) {
       // The answer itself is sound, but filler follows it without a break, so the read ends with
       // bytes still arriving and the line counts as unsettled.
       return PeerReply{Padded(GoodAnswer(r, EightWords), TrickleBytes), 0, -1, 0, TrickleGapMs};
     },
     false, "Invalid or no response.", true},
    {"StillComingWhenALaterReadEnds",  // two bytes and a pause, then a trickle
     [](const Bytes& r) {
       // The first read stops at the pause with two bytes, and a later one runs into the trickle.
       // The unsettled mark must therefore follow the last read, not the first.
       return PeerReply{Padded(GoodAnswer(r, EightWords), TrickleBytes), 0, 2, 100, TrickleGapMs};
     },
     false, "Invalid or no response.", true},
    {"PauseAfterTheFourthByte",
     [](const Bytes& r) {
       // The first four bytes are judged as the complete answer. The line was silent when that
       // read ended, so it counts as settled although 17 bytes are still to come.
       return PeerReply{GoodAnswer(r, EightWords), 0, 4, 150};
     },
     false, "Invalid or no response."},
};

class ReadAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(ReadAnswer, GivesItsResultAndErrorTextAndFillsWordsOnlyOnSuccess) {
  ScriptedPeer peer(GetParam().reply);
  auto port = PortOn(peer.devicePath());
  // One word more than the eight requested, so that a write past the end would show.
  std::vector<uint16_t> words(9, Untouched);
  // The old text must go in every case, also on success, where an empty string is expected.
  std::string errorText = "stale";
  EXPECT_EQ(PortReadHoldingRegisters(*port, 100, 101, errorText, words.data(), 8), GetParam().ok);
  EXPECT_EQ(errorText, GetParam().errorText);
  std::vector<uint16_t> expected(9, Untouched);
  // On failure the expected words all keep the marker: a refused answer must not leave even part
  // of its data behind.
  if (GetParam().ok) std::copy(EightWords.begin(), EightWords.end(), expected.begin());
  EXPECT_EQ(words, expected);
  EXPECT_FALSE(port->IsOpen());
  // The port remembers the state of the line after it is closed, and the next request on the same
  // object relies on that.
  EXPECT_EQ(port->LineUnsettled(), GetParam().nextWaits);
}

INSTANTIATE_TEST_SUITE_P(Answers, ReadAnswer, testing::ValuesIn(ReadAnswerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What a refused answer leaves for the next read: nothing (its own answer is
// taken whole), or the rest of the refused one, which spoils the next answer
// so that the read fails and leaves the words as they were. Never the words of
// the refused answer; and the read after that takes the module's own words.
struct RefusedFirstCase {
  const char* name;
  // Later requests get a sound answer with EightWords from the peer in the test.
  std::function<PeerReply(const Bytes& request)> reply;  // to the first request
  const char* errorText;
  // Whether the second read succeeds. The third must succeed in all rows.
  bool nextTaken;
};

void PrintTo(const RefusedFirstCase& c, std::ostream* os) { *os << c.name; }

// The words of the refused answers, so that taking them shows.
const std::vector<uint16_t> OtherWords(8, 0xDEAD);

const RefusedFirstCase RefusedFirstCases[] = {
    {"CorruptedCrc",
     [](const Bytes& r) { return PeerReply{Corrupted(GoodAnswer(r, OtherWords), 20)}; },
     "Invalid or no response.", true},
    {"PauseAfterTheFourthByte",  // the rest comes 300 ms later
     [](const Bytes& r) {
       // The remaining 17 bytes arrive while the second read is under way and stand in front of
       // its own answer, which is then refused with them.
       return PeerReply{GoodAnswer(r, OtherWords), 0, 4, 300};
     },
     "Invalid or no response.", false},
    {"AWholeAnswerAfterTheRefusedOne",  // 100 ms after it
     [](const Bytes& r) {
       // A read answer does not name the register it starts at, so a late one can fit the next
       // identical request. Here a perfect answer with the wrong words follows the corrupted one.
       Bytes bytes = Corrupted(GoodAnswer(r, OtherWords), 20);
       // Taken before the second frame is appended, so that the pause falls exactly between the
       // two.
       const int refusedBytes = static_cast<int>(bytes.size());
       const Bytes whole = GoodAnswer(r, OtherWords);
       bytes.insert(bytes.end(), whole.begin(), whole.end());
       return PeerReply{bytes, 0, refusedBytes, 100};
     },
     "Invalid or no response.", false},
    {"LateBeyondTheWait",
     [](const Bytes& r) {
       // The answer starts 300 ms after the full wait of 2450 ms has ended. The next read still
       // succeeds, because after a timeout the request is held back until the line is quiet and
       // the late bytes are gone.
       return PeerReply{GoodAnswer(r, OtherWords), 2450 + 300};
     },
     "Socket READ Timeout.", true},
};

class AfterARefusedAnswer : public testing::TestWithParam<RefusedFirstCase> {};

TEST_P(AfterARefusedAnswer, TheNextReadTakesItsOwnAnswerOrFailsAndTheOneAfterItSucceeds) {
  std::atomic<int> served = 0;  // counted by the peer's thread
  ScriptedPeer peer([&served](const Bytes& r) {
    // The increment yields the old value, so only the first request gets the reply of the case.
    return served++ == 0 ? GetParam().reply(r) : PeerReply{GoodAnswer(r, EightWords)};
  });
  auto port = PortOn(peer.devicePath());
  std::vector<uint16_t> words(8, Untouched);
  std::string errorText;
  EXPECT_FALSE(PortReadHoldingRegisters(*port, 100, 101, errorText, words.data(), 8));
  EXPECT_EQ(errorText, GetParam().errorText);

  // The same port object must be used again: the state left by the refused answer is what this
  // read is tested against.
  const bool taken = PortReadHoldingRegisters(*port, 100, 101, errorText, words.data(), 8);
  EXPECT_EQ(taken, GetParam().nextTaken) << errorText;
  // Either the module's own words or no change at all; OtherWords would mean that the refused
  // answer had been taken.
  EXPECT_EQ(words, taken ? EightWords : std::vector<uint16_t>(8, Untouched));

  // Resets the words, so that a match below can come only from the third read.
  words.assign(8, Untouched);
  EXPECT_TRUE(PortReadHoldingRegisters(*port, 100, 101, errorText, words.data(), 8)) << errorText;
  EXPECT_EQ(words, EightWords);
}

INSTANTIATE_TEST_SUITE_P(Answers, AfterARefusedAnswer, testing::ValuesIn(RefusedFirstCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The normal answer to a single register write repeats the eight request bytes, so index 7 in
// EchoWithBadCrc is the last byte of its CRC.
const AnswerCase WriteAnswerCases[] = {
    {"Echo", [](const Bytes& r) { return PeerReply{GoodAnswer(r)}; }, true, ""},
    {"EchoWithBadCrc", [](const Bytes& r) { return PeerReply{Corrupted(GoodAnswer(r), 7)}; }, false,
     "Invalid or no response."},
    {"ShortEcho",
     [](const Bytes& r) { return PeerReply{WithCrc(Bytes(r.begin(), r.begin() + 4))}; }, false,
     "Invalid or no response."},
    {"EchoOfAnotherValue",
     [](const Bytes& r) {
       // Drops the CRC of the request, changes the value from 0x0060 to 0x0061 and adds a new CRC.
       // The frame is sound, so only a comparison with the value sent can refuse it.
       Bytes echo(r.begin(), r.begin() + 6);
       echo[5] ^= 0x01;
       return PeerReply{WithCrc(echo)};
     },
     false, "Invalid or no response."},
    {"Exception",
     [](const Bytes&) {
       // 0x86 is function code 0x06 with the exception bit set.
       return PeerReply{WithCrc({0x64, 0x86, 0x03})};
     },
     false, "Modbus Exception Response = 03."},
};

class WriteAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(WriteAnswer, GivesItsResultAndErrorText) {
  ScriptedPeer peer(GetParam().reply);
  auto port = PortOn(peer.devicePath());
  std::string errorText = "stale";
  EXPECT_EQ(PortWriteRegister(*port, 100, 204, errorText, 0x0060), GetParam().ok);
  EXPECT_EQ(errorText, GetParam().errorText);
  // None of these rows sets nextWaits: each answer ended on silence, whether it was good or not.
  EXPECT_EQ(port->LineUnsettled(), GetParam().nextWaits);
}

INSTANTIATE_TEST_SUITE_P(Answers, WriteAnswer, testing::ValuesIn(WriteAnswerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SilentModule, AnswersReadTimeoutAfterAboutTwoAndAHalfSeconds) {
  ScriptedPeer peer([](const Bytes&) { return PeerReply{}; });
  auto port = PortOn(peer.devicePath());
  uint16_t word = Untouched;
  std::string errorText;
  // The steady clock is not affected by changes to the system time during the wait.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(PortReadInputRegisters(*port, 100, 195, errorText, &word, 1));
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(errorText, "Socket READ Timeout.");
  EXPECT_EQ(word, Untouched);
  EXPECT_TRUE(port->LineUnsettled());  // its answer may yet come
  // The bounds lie well around the 2450 ms wait. The lower one shows that the master does not give
  // up after one read of 815 ms; the upper leaves room for a busy machine.
  EXPECT_GT(elapsed.count(), 2.0);
  EXPECT_LT(elapsed.count(), 4.0);
}

// ---- Bit answers ------------------------------------------------------------

TEST(BitAnswer, OddByteCountFillsOneWordWhoseHighByteIsTheData) {
  ScriptedPeer peer([](const Bytes& r) { return PeerReply{GoodAnswer(r, {0x05})}; });
  auto port = PortOn(peer.devicePath());
  // TModbusMaster works on a port that is already open, unlike the Port functions, which open and
  // close it themselves. Opening and closing is therefore up to the test.
  port->Open();
  TModbusMaster master(*port);
  uint16_t words[2] = {Untouched, Untouched};
  std::string errorText;
  EXPECT_TRUE(master.ModbusRead(100, 0, 3, 1, words, errorText));
  port->Close();
  // Data bytes fill a word from its high half. With a single byte the low half has no data, so
  // only the high half is compared.
  EXPECT_EQ(words[0] >> 8, 0x05);
  EXPECT_EQ(words[1], Untouched);
}

struct BitReadCase {
  const char* name;
  uint8_t function;
  uint16_t count;
  // Held as words because GoodAnswer takes them so; for bit reads it sends one byte for each
  // element.
  std::vector<uint16_t> dataBytes;  // one data byte per element
  std::vector<int> onNumbers;       // 1-based
};

void PrintTo(const BitReadCase& c, std::ostream* os) { *os << c.name; }

// In the first row 0x81 has bits 0 and 7 set, giving numbers 1 and 8, and bit 1 of the second byte
// gives 10. In the last row 0xFE leaves 9 off and 10 on, and its upper six bits lie beyond the ten
// coils.
const BitReadCase BitReadCases[] = {
    {"SixteenDiscreteInputs", 2, 16, {0x81, 0x02}, {1, 8, 10}},
    {"ThreeCoils", 1, 3, {0x05}, {1, 3}},
    {"TenCoilsHighBitsIgnored", 1, 10, {0xFF, 0xFE}, {1, 2, 3, 4, 5, 6, 7, 8, 10}},
};

class BitRead : public testing::TestWithParam<BitReadCase> {};

TEST_P(BitRead, SpreadsTheDataBytesOverTheBooleans) {
  const BitReadCase& c = GetParam();
  ScriptedPeer peer(SoundModule(c.dataBytes));
  ModuleLink link = LinkTo(peer.devicePath());
  // One more than the largest count in the cases, 16, so that bits[c.count] exists for all of
  // them.
  bool bits[17];
  std::fill(std::begin(bits), std::end(bits), true);  // the one past the count stays as it was
  const bool ok = c.function == 1 ? ReadCoils(link, 1, c.count, bits)
                                  : ReadDiscreteInputs(link, 1, c.count, bits);
  ASSERT_TRUE(ok);
  for (int number = 1; number <= c.count; ++number) {
    const bool on = std::find(c.onNumbers.begin(), c.onNumbers.end(), number) != c.onNumbers.end();
    EXPECT_EQ(bits[number - 1], on) << "number " << number;
  }
  // Set to true before the read, so it would be false if the unpacking had gone on into the zero
  // bits that follow.
  EXPECT_TRUE(bits[c.count]);
}

INSTANTIATE_TEST_SUITE_P(Bits, BitRead, testing::ValuesIn(BitReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BitRead, FailureLeavesTheBooleansAsTheyWere) {
  // 0x82 is function code 2 with the exception bit set.
  ScriptedPeer peer([](const Bytes&) { return PeerReply{WithCrc({0x64, 0x82, 0x02})}; });
  ModuleLink link = LinkTo(peer.devicePath());
  // Mixed values, so that clearing or setting the whole array on failure would both be noticed.
  bool bits[8] = {true, false, true, false, true, false, true, false};
  EXPECT_FALSE(ReadDiscreteInputs(link, 1, 8, bits));
  EXPECT_TRUE(bits[0] && !bits[1] && bits[6] && !bits[7]);
}

TEST(PackBits, PacksAndUnpacksTheFirstBooleanInBitZero) {
  // Elements 0, 2 and 7 are true: 1 + 4 + 128 = 133, which is 0x85.
  const bool bits[8] = {true, false, true, false, false, false, false, true};
  EXPECT_EQ(PackBits(bits, 8), 0x85);
  EXPECT_EQ(PackBits(bits, 3), 0x05);  // bits beyond n stay 0
  bool out[8];
  std::fill(std::begin(out), std::end(out), true);
  UnpackBits(0x85, 3, out);
  EXPECT_TRUE(out[0] && !out[1] && out[2]);
  EXPECT_TRUE(out[3]);  // only n Booleans are written
}

// ---- Coil read status -------------------------------------------------------

struct RecordingSink : ModbusInfoSink {
  // Keeps each caption in order, so that a blank shown only for a moment can be checked too.
  std::vector<std::string> captions;
  void SetModbusInfo(const std::string& caption) override { captions.push_back(caption); }
};

TEST(ReadCoilsStatus, ShowsModbusErrorOnFailureAndBlanksItOnTheNextRead) {
  // The test changes it between the two reads while the peer's thread is running, hence the
  // atomic.
  std::atomic<bool> fail = true;  // read by the peer's thread
  ScriptedPeer peer([&fail](const Bytes& r) {
    return PeerReply{fail ? WithCrc({0x64, 0x81, 0x02}) : GoodAnswer(r, {0x01})};
  });
  RecordingSink sink;
  ModuleLink link = LinkTo(peer.devicePath());
  // The link holds only a pointer, so the sink has to live as long as reads are made through it.
  link.ModbusInfo = &sink;
  bool bits[8];
  EXPECT_FALSE(ReadCoils(link, 1, 8, bits));
  // The caption is blanked before the request and set once the answer has failed, which gives two
  // entries for one read.
  EXPECT_EQ(sink.captions, (std::vector<std::string>{"", "Modbus error"}));
  fail = false;
  EXPECT_TRUE(ReadCoils(link, 1, 8, bits));
  EXPECT_EQ(sink.captions.back(), "");
}

TEST(ReadCoilsStatus, MissingPortLeavesTheCaptionEmptyAndRaises) {
  RecordingSink sink;
  ModuleLink link = LinkTo(TempPath("missing-port"));
  link.ModbusInfo = &sink;
  bool bits[8];
  // A port that cannot be opened raises instead of returning false. The single blank caption below
  // shows that blanking comes before the opening.
  EXPECT_THROW(ReadCoils(link, 1, 8, bits), EOpeningPortError);
  EXPECT_EQ(sink.captions, (std::vector<std::string>{""}));
}

// ---- Blocks and counts ------------------------------------------------------

// Answers every read with register values equal to their wire addresses.
PeerReply AddressValues(const Bytes& request) {
  const uint16_t address = static_cast<uint16_t>(request[2] << 8 | request[3]);
  // Fifty words fill one block, the count of the requests this peer gets in the tests below.
  std::vector<uint16_t> words(50);
  for (size_t i = 0; i < words.size(); ++i) words[i] = static_cast<uint16_t>(address + i);
  return PeerReply{GoodAnswer(request, words)};
}

// Bytes 0 and 1 are slave and function code; the address follows, high byte first.
uint16_t AddressOf(const Bytes& request) {
  return static_cast<uint16_t>(request[2] << 8 | request[3]);
}
// Valid for reads and multiple writes. In a single register write these two bytes hold the value
// instead.
uint16_t CountOf(const Bytes& request) {
  return static_cast<uint16_t>(request[4] << 8 | request[5]);
}

TEST(Blocks, HundredRegistersAreReadInTwoRequestsOfFifty) {
  ScriptedPeer peer(AddressValues);
  auto port = PortOn(peer.devicePath());
  std::vector<uint16_t> words(100, Untouched);
  std::string errorText;
  int callbacks = 0;
  // Register 11 is wire address 10, so the second block starts at 60. The callback runs between
  // the blocks and not after the last one, hence one call for two requests.
  EXPECT_TRUE(PortReadHoldingRegisters(*port, 100, 11, errorText, words.data(), 100,
                                       [&callbacks] { ++callbacks; }));
  const auto requests = peer.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(AddressOf(requests[0]), 10);
  EXPECT_EQ(AddressOf(requests[1]), 60);
  EXPECT_EQ(CountOf(requests[0]), 50);
  EXPECT_EQ(CountOf(requests[1]), 50);
  // Shows that the second block lands behind the first: words[50] must be 60.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(words[static_cast<size_t>(i)], 10 + i);
  EXPECT_EQ(callbacks, 1);
}

TEST(Blocks, AFailedFirstBlockSendsNoSecond) {
  ScriptedPeer peer([](const Bytes&) { return PeerReply{WithCrc({0x64, 0x83, 0x02})}; });
  ModuleLink link = LinkTo(peer.devicePath());
  std::vector<uint16_t> words(100);
  // The count asks for two blocks, so the single request seen by the peer means that the transfer
  // stopped at the refusal.
  EXPECT_FALSE(ReadHoldingRegisters(link, 1, 100, words.data()));
  EXPECT_EQ(peer.requests().size(), 1u);
}

TEST(Blocks, HundredRegistersAreWrittenInTwoRequestsWithTheirOwnData) {
  ScriptedPeer peer(SoundModule());
  ModuleLink link = LinkTo(peer.devicePath());
  TWordArrayDynamic values(100);
  // Each value tells its own position, so data taken from the wrong offset in the second block
  // would show.
  for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<uint16_t>(0x0100 + i);
  EXPECT_TRUE(WriteRegisters(link, 1, 100, values));
  const auto requests = peer.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(AddressOf(requests[1]), 50);
  // In a multiple write, byte 6 gives the number of data bytes, 50 x 2 = 100, and the data starts
  // at byte 7.
  EXPECT_EQ(requests[1][6], 100);                           // byte count
  EXPECT_EQ(requests[1][7] << 8 | requests[1][8], 0x0132);  // values[50]
}

TEST(Blocks, LongCoilTransfersGoInBlocksOfWholeBytes) {
  bool coils[60] = {};
  // Steps of seven put the set coils at a different bit in successive bytes, so mistakes in bit or
  // byte order do not cancel out.
  for (int i = 0; i < 60; i += 7) coils[i] = true;
  ScriptedPeer writer(SoundModule());
  ModuleLink link = LinkTo(writer.devicePath());
  ASSERT_TRUE(WriteCoils(link, 1, 60, coils));
  const auto requests = writer.requests();
  ASSERT_EQ(requests.size(), 2u);
  // 48 coils are six full bytes, so the second block starts on a byte boundary and its 12 coils
  // need two bytes.
  EXPECT_EQ(CountOf(requests[0]), 48);
  EXPECT_EQ(AddressOf(requests[1]), 48);
  EXPECT_EQ(CountOf(requests[1]), 12);
  // Each block's data, read back through a coil read, gives the same Booleans.
  Bytes data(requests[0].begin() + 7, requests[0].end() - 2);
  // Skips the seven header bytes and the two CRC bytes, which leaves 6 + 2 = 8 data bytes in all.
  data.insert(data.end(), requests[1].begin() + 7, requests[1].end() - 2);
  ASSERT_EQ(data.size(), 8u);
  ScriptedPeer reader([&data](const Bytes& r) {
    // Works because the blocks start at multiples of eight: address 48 gives byte 6.
    const size_t from = AddressOf(r) / 8;
    return PeerReply{
        GoodAnswer(r, std::vector<uint16_t>(data.begin() + static_cast<long>(from), data.end()))};
  });
  link = LinkTo(reader.devicePath());
  bool readBack[60];
  ASSERT_TRUE(ReadCoils(link, 1, 60, readBack));
  EXPECT_TRUE(std::equal(std::begin(coils), std::end(coils), std::begin(readBack)));
}

TEST(Counts, ZeroOrMoreValuesThanGivenSendNothingAndCloseThePort) {
  ScriptedPeer peer(SoundModule());
  ModuleLink link = LinkTo(peer.devicePath());
  // The log is the evidence that the port was closed, as the peer receives nothing in this test.
  link.CommPort->LogFileName = TempPath("count-log");
  uint16_t word = Untouched;
  bool bit = true;
  EXPECT_FALSE(ReadInputRegisters(link, 195, 0, &word));
  EXPECT_FALSE(ReadCoils(link, 1, 0, &bit));
  EXPECT_FALSE(WriteCoils(link, 1, 0, &bit));
  EXPECT_FALSE(WriteRegisters(link, 101, 0, {}));
  // Three registers with only two values given: refused before sending, as otherwise the third
  // value would be read past the end.
  EXPECT_FALSE(WriteRegisters(link, 101, 3, {1, 2}));
  EXPECT_TRUE(peer.requests().empty());
  EXPECT_EQ(word, Untouched);
  EXPECT_TRUE(bit);
  EXPECT_FALSE(link.CommPort->IsOpen());
  std::ifstream log(link.CommPort->LogFileName);
  std::string line, last;
  while (std::getline(log, line)) last = line;
  // The last line must be the closing, so even a refused count goes through the end of the port
  // cycle.
  EXPECT_NE(last.find(" - Closing the communications port."), std::string::npos) << last;
  std::remove(link.CommPort->LogFileName.c_str());
}

TEST(Counts, MultipleWriteRefusesOtherFunctionCodes) {
  ScriptedPeer peer(SoundModule());
  auto port = PortOn(peer.devicePath());
  port->Open();
  TModbusMaster master(*port);
  const uint16_t data[1] = {0};
  std::string errorText = "stale";
  // Function 6 writes a single register and has no place for a count or a byte count.
  EXPECT_FALSE(master.ModbusWriteMultiple(100, 0, 1, 6, data, errorText));
  // The function code is right here, but 51 registers are one more than a block of 50 may hold.
  EXPECT_FALSE(master.ModbusWriteMultiple(100, 0, 51, 16, data, errorText));
  // Both refusals clear the old text and give no message, so a caller has to go by the return
  // value.
  EXPECT_EQ(errorText, "");
  port->Close();
  EXPECT_TRUE(peer.requests().empty());
}

TEST(MissingPort, EveryOperationRaisesAndSendsNothing) {
  const std::function<void(ModuleLink&)> operations[] = {
      [](ModuleLink& l) { WriteRegister(l, 204, 1); },
      [](ModuleLink& l) { ExecuteSaveCommand(l, 191); },
      [](ModuleLink& l) {
        bool b[8];
        ReadDiscreteInputs(l, 1, 8, b);
      },
      [](ModuleLink& l) {
        bool b[8];
        ReadCoils(l, 1, 8, b);
      },
      [](ModuleLink& l) {
        uint16_t w;
        ReadHoldingRegisters(l, 1, 1, &w);
      },
      [](ModuleLink& l) {
        const bool b[8] = {};
        WriteCoils(l, 1, 8, b);
      },
      [](ModuleLink& l) {
        uint16_t w;
        ReadInputRegisters(l, 195, 1, &w);
      },
      [](ModuleLink& l) { WriteRegisters(l, 101, 1, {7}); },
  };
  // All operations share this link, so each one must leave it usable for the next after raising.
  ModuleLink link = LinkTo(TempPath("missing-port"));
  for (size_t i = 0; i < std::size(operations); ++i) {
    EXPECT_THROW(operations[i](link), EOpeningPortError) << "operation " << i;
    EXPECT_FALSE(link.CommPort->IsOpen());
  }
}

TEST(PortCycle, AnExceptionAfterTheOpenStillClosesThePort) {
  ScriptedPeer peer(AddressValues);
  auto port = PortOn(peer.devicePath());
  std::vector<uint16_t> words(100);
  std::string errorText;
  // The callback runs only between blocks, so the test asks for 100 registers: the exception then
  // comes after the first block, with the port open.
  EXPECT_THROW(PortReadHoldingRegisters(*port, 100, 1, errorText, words.data(), 100,
                                        [] { throw std::runtime_error("stopped by the caller"); }),
               std::runtime_error);
  EXPECT_FALSE(port->IsOpen());
  EXPECT_TRUE(port->Open());  // and the device is free again
  port->Close();
}

TEST(Link, WithoutAPortRaises) {
  // A default link has no CommPort. Using it must give the same exception as a port that cannot be
  // opened, so callers need only one handler.
  ModuleLink link;
  uint16_t word;
  EXPECT_THROW(ReadInputRegisters(link, 195, 1, &word), EOpeningPortError);
}

}  // namespace
