// Faults switched while the simulator runs, as a master on the line sees them.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "Frames.h"
#include "SimTestSupport.h"
#include "module/RegisterMap.h"

namespace vynsim::test {
namespace {

// Switches faults on a running simulated module and checks what arrives at the other end of the
// line. The first tests go through the Modbus library and judge by its return value, errno and the
// simulator's registers. RawLineTest gives up that master and opens the device itself, to send
// hand-built frames and to time the bytes that come back. A fault stays in force until setFault is
// called again, and empty settings clear it.
struct FaultCase {
  const char* name;
  FaultSettings fault;
  int expectedErrno;
};

// A truncated answer ends as a timeout because the library keeps waiting for the missing bytes.
// The late one outlasts the master's wait for an answer, so at first it looks the same as silence.
const FaultCase FaultCases[] = {
    {"Silent", {Fault::Silent}, ETIMEDOUT},
    {"Exception2", {Fault::Exception, 0x02}, EMBXILADD},
    {"Exception4", {Fault::Exception, 0x04}, EMBXSFAIL},
    {"BadCrc", {Fault::BadCrc}, EMBBADCRC},
    {"Truncated", {Fault::Truncated, 0x02, 0, 2}, ETIMEDOUT},
    {"WrongSlave", {Fault::WrongSlave}, EMBBADSLAVE},
    {"Late", {Fault::Late, 0x02, 600}, ETIMEDOUT},
};

class FaultTest : public SimulatorTest, public ::testing::WithParamInterface<FaultCase> {
 protected:
  void SetUp() override {
    startSimulator();
    // Seconds, then microseconds: a gap of 100 ms inside an answer ends the wait for the rest of
    // it.
    modbus_set_byte_timeout(master.get(), 0, 100000);
  }
};

TEST_P(FaultTest, MasterSeesTheFaultAndRecoversWhenItIsCleared) {
  sim->setFault(GetParam().fault);
  uint16_t v = 0;
  EXPECT_EQ(modbus_read_input_registers(master.get(), vyn::RegModuleType - 1, 1, &v), -1);
  EXPECT_EQ(errno, GetParam().expectedErrno) << modbus_strerror(errno);

  sim->setFault({});
  if (GetParam().fault.kind == Fault::Late) {
    // The late answer comes all the same: let it arrive and drop it, as a
    // master does after a timeout.
    std::this_thread::sleep_for(std::chrono::milliseconds(GetParam().fault.delayMs));
    // Serial Modbus answers carry no request number, so a stale one left in the buffer would pass
    // for the answer to the next read.
    modbus_flush(master.get());
  }
  EXPECT_EQ(modbus_read_input_registers(master.get(), vyn::RegModuleType - 1, 1, &v), 1);
  EXPECT_EQ(v, vyn::ModuleTypeAIN);
}

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

INSTANTIATE_TEST_SUITE_P(Faults, FaultTest, ::testing::ValuesIn(FaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A module that stays silent or refuses a request does not take its write.
TEST_F(SimulatorTest, WriteRefusedOrUnheardIsNotTaken) {
  startSimulator();
  modbus_set_byte_timeout(master.get(), 0, 100000);
  for (Fault kind : {Fault::Silent, Fault::Exception}) {
    sim->setFault({kind});
    EXPECT_EQ(modbus_write_register(master.get(), vyn::RegPulseOutTargets - 1, 77), -1);
    // Asked of the simulator directly, since a read by the master would run into the same fault.
    EXPECT_EQ(sim->holdingRegister(vyn::RegPulseOutTargets), 0);
  }
}

// A fault on one register number touches only the requests that include it.
TEST_F(SimulatorTest, FaultOnOneNumberLeavesTheOtherRequestsAlone) {
  startSimulator();
  modbus_set_byte_timeout(master.get(), 0, 100000);
  // onlyNumber is a register number, not an address: the write to address 202 meets the fault, the
  // one to address 201 does not.
  sim->setFault({.kind = Fault::Exception, .exceptionCode = 0x04, .onlyNumber = 203});
  EXPECT_EQ(modbus_write_register(master.get(), vyn::RegBaudRate - 1, 192), 1);
  EXPECT_EQ(modbus_write_register(master.get(), vyn::RegParityStop - 1, 0x2222), -1);
  EXPECT_EQ(errno, EMBXSFAIL);
  const uint16_t block[3] = {1, 2, 3};  // 202..204: includes 203
  EXPECT_EQ(modbus_write_registers(master.get(), vyn::RegBaudRate - 1, 3, block), -1);
  // The refused block began with 1 for this register; the 192 still there shows that no part of
  // the block was taken.
  EXPECT_EQ(sim->holdingRegister(vyn::RegBaudRate), 192);
  EXPECT_EQ(sim->holdingRegister(vyn::RegParityStop), 0x0011);

  sim->setFault({.kind = Fault::Silent, .onlyNumber = vyn::RegModuleType});
  uint16_t word = 0;
  EXPECT_EQ(modbus_read_input_registers(master.get(), vyn::RegModuleType - 1, 1, &word), -1);
  // One address lower is the neighbouring register, which is answered although the fault is still
  // on.
  EXPECT_EQ(modbus_read_input_registers(master.get(), vyn::RegModuleType - 2, 1, &word), 1);
}

// Raw access to the line, for what a master library hides: the bytes and
// their timing.
class RawLineTest : public SimulatorTest {
 protected:
  void SetUp() override {
    startSimulator();
    // The library's connection has to go first, or two readers would share the incoming bytes.
    master.reset();
    // Non-blocking, so that a write to a stalled line returns with an error instead of hanging the
    // test.
    fd = open(sim->devicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
  }
  void TearDown() override { close(fd); }

  void sendReadTypeWord() {
    // Slave 100, function 4 (read input registers), address 194, count 1, and two bytes that
    // resealCrc fills in. The answer is seven bytes: slave, function, byte count, two of data and
    // two of CRC.
    Frame request{100, 4, 0, 194, 0, 1, 0, 0};
    resealCrc(request);
    ASSERT_EQ(write(fd, request.data(), request.size()), static_cast<ssize_t>(request.size()));
  }

  // Bytes that arrive until the line stays quiet for quietMs.
  Frame readUntilQuiet(int quietMs, size_t atMost = 256) {
    Frame got;
    pollfd p{fd, POLLIN, 0};
    // quietMs also limits the wait for the first byte, so silence gives an empty frame. Reaching
    // atMost ends the read at once and leaves later bytes on the line, which the timing tests rely
    // on.
    while (got.size() < atMost && poll(&p, 1, quietMs) > 0) {
      uint8_t b[256];
      const ssize_t n = read(fd, b, std::min(sizeof b, atMost - got.size()));
      if (n <= 0) break;
      got.insert(got.end(), b, b + n);
    }
    return got;
  }

  int fd = -1;
};

TEST_F(RawLineTest, WrongSlaveAnswerIsAWellFormedFrameOfTheNextAddress) {
  sim->setFault({Fault::WrongSlave});
  sendReadTypeWord();
  const Frame answer = readUntilQuiet(200, 7);
  ASSERT_EQ(answer.size(), 7u);
  EXPECT_EQ(answer[0], 101);
  EXPECT_EQ(modbusCrc(answer.data(), answer.size()), 0);  // the CRC over a frame with its CRC is 0
}

TEST_F(RawLineTest, PauseInsideAnswerComesAfterTheFourthByte) {
  sim->setFault({Fault::PauseInside, 0x02, 150});
  sendReadTypeWord();
  // Stops at exactly four bytes, so that the poll below starts inside the 150 ms pause.
  const Frame head = readUntilQuiet(1000, 4);
  EXPECT_EQ(head.size(), 4u);
  pollfd p{fd, POLLIN, 0};
  EXPECT_EQ(poll(&p, 1, 40), 0) << "the pause must exceed 25 ms";
  const Frame rest = readUntilQuiet(1000, 3);
  EXPECT_EQ(rest.size(), 3u);
}

TEST_F(RawLineTest, LateAnswerStaysAwayForItsDelay) {
  sim->setFault({Fault::Late, 0x02, 300});
  sendReadTypeWord();
  pollfd p{fd, POLLIN, 0};
  // Still quiet 200 ms into a delay of 300 ms; the read that follows then waits for the answer
  // itself.
  EXPECT_EQ(poll(&p, 1, 200), 0);
  EXPECT_EQ(readUntilQuiet(2000, 7).size(), 7u);
}

TEST_F(RawLineTest, RestOfAPausedAnswerIsDroppedWhenTheNextRequestComes) {
  sim->setFault({Fault::PauseInside, 0x02, 300});
  sendReadTypeWord();
  // Takes the head of the answer and returns after 50 ms of quiet, well inside the 300 ms pause,
  // so the next request goes out while three bytes are still pending.
  readUntilQuiet(50);  // the tool gives up on the answer
  sim->setFault({});
  sendReadTypeWord();
  const Frame answer = readUntilQuiet(500, 7);
  ASSERT_EQ(answer.size(), 7u);
  // Three leftover bytes ahead of the new answer would shift it, and the CRC over these seven
  // would not come to 0.
  EXPECT_EQ(modbusCrc(answer.data(), answer.size()), 0);
}

// As from a module that does not know the tool gave up: the late answer comes
// all the same, and the next request is answered after it.
TEST_F(RawLineTest, LateAnswerComesAfterTheNextRequestWasSent) {
  sim->setFault({Fault::Late, 0x02, 300});
  sendReadTypeWord();
  EXPECT_TRUE(readUntilQuiet(50).empty());  // the tool gives up on the answer
  sim->setFault({});
  sendReadTypeWord();
  // Two answers of seven bytes each. The quiet time of 500 ms has to outlast what remains of the
  // 300 ms delay.
  const Frame answers = readUntilQuiet(500, 14);
  ASSERT_EQ(answers.size(), 14u);
  EXPECT_EQ(modbusCrc(answers.data(), 7), 0);
  EXPECT_EQ(modbusCrc(answers.data() + 7, 7), 0);
}

struct EchoCase {
  const char* name;
  Fault fault;
  Frame request;  // without its CRC
  Frame echo;     // the answer's first six bytes
};

TEST_F(RawLineTest, EchoFaultsAlterOnlyTheEchoOfWriteAnswers) {
  // The fault adds one to the low byte of the echoed field: address 203 comes back as 204, value
  // 0x60 as 0x61, a count of 8 as 9. The answer to a read echoes neither, so its type word arrives
  // unaltered.
  const EchoCase cases[] = {
      {"single register, address",
       Fault::EchoAddress,
       {100, 6, 0, 203, 0, 0x60},
       {100, 6, 0, 204, 0, 0x60}},
      {"single register, value",
       Fault::EchoValue,
       {100, 6, 0, 203, 0, 0x60},
       {100, 6, 0, 203, 0, 0x61}},
      {"single coil, value", Fault::EchoValue, {100, 5, 0, 0, 0xFF, 0}, {100, 5, 0, 0, 0xFF, 1}},
      {"registers, address",
       Fault::EchoAddress,
       {100, 16, 0, 108, 0, 1, 2, 0, 7},
       {100, 16, 0, 109, 0, 1}},
      {"coils, count", Fault::EchoValue, {100, 15, 0, 0, 0, 8, 1, 0x05}, {100, 15, 0, 0, 0, 9}},
      {"a read is left alone", Fault::EchoAddress, {100, 4, 0, 194, 0, 1}, {100, 4, 2, 0x01, 0x01}},
  };
  // SetUp has already started a module of the default type; its descriptor and the module go
  // before the new one starts and its device is opened.
  close(fd);  // a digital I/O module, which has coils
  module.reset();
  startSimulator(optionsFor(vyn::ModuleTypeDIO));
  master.reset();
  fd = open(sim->devicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  for (const EchoCase& c : cases) {
    sim->setFault({c.fault});
    Frame request = c.request;
    request.resize(request.size() + 2);
    resealCrc(request);
    ASSERT_EQ(write(fd, request.data(), request.size()), static_cast<ssize_t>(request.size()));
    const Frame answer = readUntilQuiet(200);
    ASSERT_GE(answer.size(), c.echo.size()) << c.name;
    EXPECT_EQ(Frame(answer.begin(), answer.begin() + static_cast<long>(c.echo.size())), c.echo)
        << c.name;
    // The CRC fits the altered echo, so a master can notice this fault only by comparing the echo
    // with what it sent.
    EXPECT_EQ(modbusCrc(answer.data(), answer.size()), 0) << c.name;
  }
}

TEST_F(RawLineTest, StalledLineHoldsTheToolsWritesUntilReleased) {
  sim->setFault({Fault::StalledLine});
  const uint8_t byte = 0;
  // The byte is refused, not queued, so it cannot end up in front of the request sent after the
  // release.
  EXPECT_EQ(write(fd, &byte, 1), -1);
  EXPECT_EQ(errno, EAGAIN);

  sim->setFault({});
  sendReadTypeWord();
  EXPECT_EQ(readUntilQuiet(200).size(), 7u);
}

TEST_F(RawLineTest, GarbageOnTheLineDoesNotStopTheModule) {
  // 0x64 is 100, the module's own address, so the junk begins like a request meant for it.
  const uint8_t junk[] = {0x64, 0x63, 0xFF, 0x01};
  ASSERT_EQ(write(fd, junk, sizeof junk), 4);
  // The quiet time separates the junk from the request that follows; sent back to back, they could
  // be read as one frame.
  readUntilQuiet(400);
  sendReadTypeWord();
  const Frame answer = readUntilQuiet(200, 7);
  ASSERT_EQ(answer.size(), 7u);
  EXPECT_EQ(answer[3] << 8 | answer[4], vyn::ModuleTypeAIN);
}

TEST_F(RawLineTest, ModuleTypeWordCanBeChanged) {
  sim->setModuleTypeWord(0x0401);
  sendReadTypeWord();
  const Frame answer = readUntilQuiet(200, 7);
  ASSERT_EQ(answer.size(), 7u);
  // The data starts after slave, function and byte count, high byte first.
  EXPECT_EQ(answer[3] << 8 | answer[4], 0x0401);
}

}  // namespace
}  // namespace vynsim::test
