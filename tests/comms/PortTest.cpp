// The serial port on real pseudo-terminals: exclusive open and its failures,
// the comms log, reads, writes held by flow control, and the line settings.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <regex>

#include "ScriptedPeer.h"
#include "Termios2Speed.h"
#include "TestLink.h"
#include "comms/PortNames.h"
#include "comms/SerialLine.h"

namespace {

using namespace vyn;
using namespace vyntest;

// Follows the port name directly, without a space, in the message of a failed open.
const char InUseTail[] = "- This port may be already in use or not present.";

// A pty whose peer never answers; the port object opens it as COM1.
struct IdlePty : testing::Test {
  ScriptedPeer peer{[](const Bytes&) { return PeerReply{}; }};
  // Declared after the peer because it needs the device path. Members are destroyed in reverse, so
  // the port goes before the device it uses.
  std::unique_ptr<TQJComm> port = PortOn(peer.devicePath());
};

// A child process that opens and locks a device until it is told to stop.
class LockHolder {
 public:
  // Forks a child that takes the lock and reports the outcome through one pipe, then waits on the
  // other. The constructor returns once the report has arrived, so locked() gives a settled
  // answer.
  explicit LockHolder(const std::string& device) {
    int ready[2];
    // Without the pipes no child is started and locked() stays false, which the test asserts
    // before going on.
    if (pipe(ready) != 0 || pipe(stop_) != 0) return;
    child_ = fork();
    if (child_ == 0) {
      // O_NOCTTY keeps the device from becoming the child's controlling terminal, and O_NONBLOCK
      // keeps the open from waiting for a carrier.
      const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
      // LOCK_NB makes a lock held elsewhere fail at once, so the child always gets to report.
      const char locked = (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0) ? 1 : 0;
      (void)!::write(ready[1], &locked, 1);
      // Blocks until the destructor writes a byte. Meanwhile the descriptor stays open, and the
      // lock with it.
      char byte;
      (void)!::read(stop_[0], &byte, 1);
      // Leaves without running exit handlers or flushing buffers copied from the parent, which
      // could otherwise repeat the test program's output.
      _exit(0);
    }
    (void)!::read(ready[0], &locked_, 1);
    ::close(ready[0]);
    ::close(ready[1]);
  }
  // Wakes the child and waits for its end, so the lock is gone when this returns and no zombie
  // process remains.
  ~LockHolder() {
    (void)!::write(stop_[1], "x", 1);
    waitpid(child_, nullptr, 0);
    ::close(stop_[0]);
    ::close(stop_[1]);
  }
  bool locked() const { return locked_ == 1; }

 private:
  pid_t child_ = -1;
  int stop_[2] = {-1, -1};
  char locked_ = 0;
};

TEST_F(IdlePty, MissingDeviceCannotBeOpened) {
  port = PortOn(TempPath("no-such-device"));
  // Index 0 is COM1, the name used in the message even though the device is another path.
  port->PortIndex = 0;
  try {
    port->Open();
    // Reached if the open does not throw. An exception of another type is not caught here and
    // fails the test as well.
    FAIL() << "opened a missing device";
  } catch (const EOpeningPortError& error) {
    EXPECT_EQ(std::string(error.what()), std::string("COM1") + InUseTail);
  }
  EXPECT_FALSE(port->IsOpen());
}

TEST_F(IdlePty, DeviceHeldByAnotherProcessCannotBeOpened) {
  LockHolder holder(peer.devicePath());
  ASSERT_TRUE(holder.locked());
  try {
    port->Open();
    FAIL() << "opened a device another process holds";
  } catch (const EOpeningPortError& error) {
    EXPECT_EQ(std::string(error.what()), std::string("COM1") + InUseTail);
  }
  EXPECT_FALSE(port->IsOpen());
}

// flock belongs to the open file and not to the process, so two port objects in one program
// exclude each other as well. Closing the first must free the device at once.
TEST_F(IdlePty, DeviceHeldByAnotherPortObjectCannotBeOpenedUntilClosed) {
  auto other = PortOn(peer.devicePath());
  other->Open();
  EXPECT_THROW(port->Open(), EOpeningPortError);
  other->Close();
  EXPECT_TRUE(port->Open());
  port->Close();
}

TEST_F(IdlePty, PortDroppedWhileOpenGivesTheDeviceBack) {
  // The temporary port is destroyed at the end of this statement, so its destructor has to give up
  // the device.
  PortOn(peer.devicePath())->Open();  // destroyed at once, still open
  EXPECT_TRUE(port->Open());
  port->Close();
}

// Opening the same object twice is a caller's mistake and has its own exception type. It must not
// disturb the open that is in use.
TEST_F(IdlePty, SecondOpenRaisesAndKeepsTheFirstCycle) {
  port->Open();
  try {
    port->Open();
    FAIL() << "opened twice";
  } catch (const EPortAlreadyOpen& error) {
    EXPECT_EQ(std::string(error.what()), "COM1- The port is already open.");
  }
  EXPECT_TRUE(port->IsOpen());
  port->Close();
  EXPECT_FALSE(port->IsOpen());
}

// A regular file can be opened and locked, so the failure comes later, at the check for a
// terminal. By then there is a descriptor to give back, unlike with a missing device.
TEST(NotATerminal, RegularFileRaisesCommsErrorAndIsReleased) {
  const std::string file = TempPath("regular-file");
  std::ofstream(file) << "x";
  auto port = PortOn(file);
  try {
    port->Open();
    FAIL() << "opened a regular file";
  } catch (const ECommsError& error) {
    EXPECT_EQ(std::string(error.what()), "COM1- Handle is not a communications port handle.");
  }
  EXPECT_FALSE(port->IsOpen());
  // A lock through a separate descriptor succeeds only if the port no longer holds its own.
  const int fd = ::open(file.c_str(), O_RDONLY);
  EXPECT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0) << "the failed open kept its lock";
  ::close(fd);
  std::remove(file.c_str());
}

TEST(PortNames, ComNamesResolveThroughTheEnvironmentElseToTtyS) {
  // Removes a setting the surrounding environment may have, so that COM3 takes the default route.
  unsetenv("VYN708K_COM3");
  setenv("VYN708K_COM2", "/tmp/elsewhere", 1);
  EXPECT_EQ(ResolvePortDevice("COM2"), "/tmp/elsewhere");
  // COM numbers start at 1 and ttyS numbers at 0. Lower-case names are accepted too, and a name
  // that is already a device path comes back unchanged.
  EXPECT_EQ(ResolvePortDevice("COM3"), "/dev/ttyS2");
  EXPECT_EQ(ResolvePortDevice("com4"), "/dev/ttyS3");
  EXPECT_EQ(ResolvePortDevice("/dev/ttyUSB0"), "/dev/ttyUSB0");
  // Takes the zero-based port index, so 3 gives "COM4".
  EXPECT_EQ(PortNameOf(0), "COM1");
  EXPECT_EQ(PortNameOf(3), "COM4");
}

// ---- The comms log ------------------------------------------------------------

std::vector<std::string> LinesOf(const std::string& file) {
  // A file that can't be opened gives no lines, which the callers see as an empty list.
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_F(IdlePty, LogStartsAfreshAtEachOpenWithTheTimestampedFirstLine) {
  port->LogFileName = TempPath("comms-log");
  port->Open();
  port->Close();
  port->Open();
  // Read while the port is still open, so the last line is the one about opening. The file is read
  // again after the close to find the closing line.
  const auto lines = LinesOf(port->LogFileName);
  port->Close();
  ASSERT_FALSE(lines.empty());
  // In the C locale: short date, two blanks, long time.
  EXPECT_TRUE(std::regex_match(
      lines[0], std::regex(R"(\d\d/\d\d/\d\d  \d\d:\d\d:\d\d - Preparing to open port : COM1)")))
      << lines[0];
  // The port was opened twice, so a count of 1 shows that the second open emptied the log and did
  // not add to it.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) {
                            return l.find("Preparing to open port") != std::string::npos;
                          }),
            1);
  EXPECT_NE(lines.back().find(" - COM1 : Opening Port"), std::string::npos) << lines.back();
  EXPECT_NE(LinesOf(port->LogFileName).back().find(" - Closing the communications port."),
            std::string::npos);
  std::remove(port->LogFileName.c_str());
}

TEST_F(IdlePty, UncreatableLogFileRaisesAndOpensNothing) {
  // The folder does not exist, so the file can't be created. The log has its own exception type,
  // which lets a caller tell this apart from a port problem.
  port->LogFileName = TempPath("no-such-folder") + "/comms.log";
  try {
    port->Open();
    FAIL() << "opened with an uncreatable log";
  } catch (const EOpeningLogFileError& error) {
    EXPECT_EQ(std::string(error.what()), "Unable to open log file " + port->LogFileName);
  }
  EXPECT_FALSE(port->IsOpen());
}

// ---- Read and write ---------------------------------------------------------------

TEST(PortRead, TakesABurstWithItsCountInByteZero) {
  // Seven counting bytes are no Modbus frame, so this shows that the port passes on what arrives
  // without judging it.
  ScriptedPeer peer([](const Bytes&) { return PeerReply{{1, 2, 3, 4, 5, 6, 7}}; });
  auto port = PortOn(peer.devicePath());
  port->Open();
  // The peer replies to a request, so a complete frame with a good CRC is sent to prompt it.
  const uint8_t request[8] = {0x64, 0x04, 0x00, 0xC2, 0x00, 0x01, 0x99, 0xC3};
  EXPECT_TRUE(port->Write(request, 8));
  uint8_t buffer[ReadBufferSize] = {};
  EXPECT_TRUE(port->Read(buffer));
  port->Close();
  // Byte 0 holds the number of bytes received and the data start at index 1. What lies beyond them
  // is left as it was.
  EXPECT_EQ(buffer[0], 7);
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(buffer[i], i);
  EXPECT_EQ(buffer[8], 0);
}

TEST_F(IdlePty, ReadOnASilentLineIsFalseAndLeavesTheBuffer) {
  port->Open();
  uint8_t buffer[ReadBufferSize];
  // A filled buffer reveals any write, including a count of 0 in the first byte.
  std::fill(std::begin(buffer), std::end(buffer), 0xAA);
  EXPECT_FALSE(port->Read(buffer));
  port->Close();
  EXPECT_TRUE(
      std::all_of(std::begin(buffer), std::end(buffer), [](uint8_t b) { return b == 0xAA; }));
}

// For the eight bytes here the deadline is 8 x 10 + 100 = 180 ms, a little above the lower bound.
// The upper bound leaves room for a slow machine and still catches a write that hangs.
TEST_F(IdlePty, WriteHeldByFlowControlEndsAtItsDeadline) {
  port->Open();
  ASSERT_EQ(tcflow(peer.slaveFd(), TCOOFF), 0);  // the line's output is stopped, as by CTS
  const uint8_t frame[8] = {0x64, 0x04, 0x00, 0xC2, 0x00, 0x01, 0x99, 0xC3};
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(port->Write(frame, 8));
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  // Lets output run again before the request list is checked. It must still be empty, so the held
  // frame was dropped and not sent late.
  tcflow(peer.slaveFd(), TCOON);
  port->Close();
  EXPECT_GT(elapsed.count(), 0.15);  // the deadline is 10 ms per byte + 100 ms
  EXPECT_LT(elapsed.count(), 2.0);
  EXPECT_TRUE(peer.requests().empty());
}

// ---- Line settings --------------------------------------------------------------

TEST(BaudEncoding, RatesWithoutAConstantUseBother) {
  for (uint32_t rate : BaudRateTable) {
    const BaudEncoding encoding = EncodeBaudRate(rate);
    EXPECT_EQ(encoding.speed, rate);
    // These three rates have no B constant in termios, so they are passed as plain numbers with
    // the BOTHER code. The numeric speed must be right for every rate.
    const bool other = rate == 14400 || rate == 28800 || rate == 76800;
    EXPECT_EQ(encoding.speedCode == BotherSpeedCode(), other) << rate;
  }
}

TEST_F(IdlePty, EveryBaudRateIndexConfiguresItsRateAndAnIndexAboveKeepsIt) {
  for (uint8_t index = 0; index < BaudRateTable.size(); ++index) {
    port->BaudRateIndex = index;
    port->Open();
    // Asked of the kernel through the other descriptor, so it shows what the device has taken and
    // not just what the port meant to set.
    EXPECT_EQ(KernelOutputSpeed(peer.slaveFd()), BaudRateTable[index]) << int(index);
    port->Close();
  }
  // The loop ends at the top rate of 115200. Setting 28800 in between makes sure that the kept
  // rate is the last one chosen.
  port->BaudRateIndex = 6;  // 28800
  port->Open();
  port->Close();
  // One past the last of the 11 rates, indexes 0 to 10.
  port->BaudRateIndex = 11;
  port->Open();
  EXPECT_EQ(KernelOutputSpeed(peer.slaveFd()), 28800u);
  port->Close();
}

// On a pseudo-terminal the kernel keeps the stop bits and flow control as set
// (it forces 8 data bits and drops parity, which the next tests cover).
struct StopBitsCase {
  const char* name;
  uint8_t stopBitsIndex;
  bool twoStopBits;
};

void PrintTo(const StopBitsCase& c, std::ostream* os) { *os << c.name; }

// Index 2 selects nothing, so it shows two stop bits simply because the open before it left them
// so.
const StopBitsCase StopBitsCases[] = {
    {"One", 0, false}, {"Two", 1, true}, {"IndexTwoKeepsTheDriversTwo", 2, true}};

class LineOnPty : public testing::TestWithParam<StopBitsCase> {};

TEST_P(LineOnPty, IsRawWithCtsFlowControlAndTheStopBitsChosen) {
  ScriptedPeer peer([](const Bytes&) { return PeerReply{}; });
  auto port = PortOn(peer.devicePath());
  // Gives each case a known earlier state: index 0 must clear the second stop bit, and index 2 has
  // something to keep.
  port->StopBitsIndex = 1;  // leaves two stop bits behind
  port->Open();
  port->Close();
  port->StopBitsIndex = GetParam().stopBitsIndex;
  port->Open();
  termios t{};
  // Read while the port is open, through the peer's own descriptor for the same terminal.
  ASSERT_EQ(tcgetattr(peer.slaveFd(), &t), 0);
  port->Close();
  EXPECT_EQ((t.c_cflag & CSTOPB) != 0, GetParam().twoStopBits);
  EXPECT_TRUE(t.c_cflag & CRTSCTS);
  // The comparison needs both flags. A plain test of the mask would pass with one of them.
  EXPECT_TRUE((t.c_cflag & (CLOCAL | CREAD)) == (CLOCAL | CREAD));
  // ICANON would hold back input until a line end, ECHO would send received bytes back, and ISIG
  // would turn some bytes into signals.
  EXPECT_FALSE(t.c_lflag & (ICANON | ECHO | ISIG));
  // IXON would take the bytes 0x11 and 0x13 as flow control, and ICRNL would change 0x0D into
  // 0x0A. Both can occur in binary frames.
  EXPECT_FALSE(t.c_iflag & (IXON | ICRNL));
  EXPECT_FALSE(t.c_oflag & OPOST);
}

INSTANTIATE_TEST_SUITE_P(Line, LineOnPty, testing::ValuesIn(StopBitsCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct IndexCase {
  const char* name;
  uint8_t baud, parity, stopBits, dataBits;
  LineSettings expected;
};

void PrintTo(const IndexCase& c, std::ostream* os) { *os << c.name; }

// The driver had 19200 baud, 7 data bits, even parity and two stop bits.
const LineSettings Driver{19200, 7, 2, 2, true};

// The data bits are the index plus 4, so 1 gives 5 and 4 gives 8, while index 0 keeps what the
// driver has. Each setting falls back by itself: the last case takes its rate, parity and stop
// bits from the indexes and keeps only the driver's 7 data bits.
const IndexCase IndexCases[] = {
    {"TheConnectSheetsUsual", 3, 0, 0, 4, {9600, 8, 0, 1, true}},
    {"OddTwoStopBitsFiveDataBits", 9, 1, 1, 1, {76800, 5, 1, 2, true}},
    {"MarkAtTheTopRate", 10, 3, 0, 4, {115200, 8, 3, 1, true}},
    {"SpaceAt14400", 4, 4, 0, 4, {14400, 8, 4, 1, true}},
    {"OutOfRangeKeepsTheDrivers", 11, 5, 2, 5, {19200, 7, 2, 2, true}},
    {"FourDataBitsKeepTheDrivers", 0, 0, 0, 0, {1200, 7, 0, 1, true}},
};

class PortIndexes : public testing::TestWithParam<IndexCase> {};

TEST_P(PortIndexes, SelectTheirSettingsOrKeepTheDrivers) {
  const IndexCase& c = GetParam();
  // Works on plain values without a device, so it covers parity and data bits, which a
  // pseudo-terminal would not keep.
  const LineSettings got = SettingsForIndexes(Driver, c.baud, c.parity, c.stopBits, c.dataBits);
  EXPECT_EQ(got.baudRate, c.expected.baudRate);
  EXPECT_EQ(got.dataBits, c.expected.dataBits);
  EXPECT_EQ(got.parity, c.expected.parity);
  EXPECT_EQ(got.stopBits, c.expected.stopBits);
}

INSTANTIATE_TEST_SUITE_P(Line, PortIndexes, testing::ValuesIn(IndexCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct FlagsCase {
  const char* name;
  LineSettings settings;
  tcflag_t expected;  // of CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS
};

void PrintTo(const FlagsCase& c, std::ostream* os) { *os << c.name; }

// Mark and space parity both add CMSPAR to PARENB. PARODD then tells them apart: set for mark,
// clear for space.
const FlagsCase FlagsCases[] = {
    {"NoParity8N1", {9600, 8, 0, 1, true}, CS8 | CRTSCTS},
    {"Odd", {9600, 8, 1, 1, true}, CS8 | PARENB | PARODD | CRTSCTS},
    {"Even", {9600, 8, 2, 1, true}, CS8 | PARENB | CRTSCTS},
    {"Mark", {9600, 8, 3, 1, true}, CS8 | PARENB | CMSPAR | PARODD | CRTSCTS},
    {"Space", {9600, 8, 4, 1, true}, CS8 | PARENB | CMSPAR | CRTSCTS},
    {"SevenDataBitsTwoStopBits", {9600, 7, 0, 2, true}, CS7 | CSTOPB | CRTSCTS},
    {"FiveDataBitsNoFlowControl", {9600, 5, 0, 1, false}, CS5},
};

class ControlFlags : public testing::TestWithParam<FlagsCase> {};

TEST_P(ControlFlags, CarryTheSettingsAndReplaceTheOldOnes) {
  // Starts with the flags to be replaced set, and with CS6, a size none of the cases uses, so any
  // left standing shows up. HUPCL is not part of the settings and must survive.
  const tcflag_t old = CS6 | PARENB | PARODD | CMSPAR | CSTOPB | HUPCL;
  const tcflag_t flags = ControlFlagsFor(old, GetParam().settings);
  EXPECT_EQ(flags & (CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS), GetParam().expected);
  // CLOCAL and CREAD are missing from the old flags, so the function has to add them.
  EXPECT_EQ(flags & (CLOCAL | CREAD | HUPCL), tcflag_t(CLOCAL | CREAD | HUPCL));
}

INSTANTIATE_TEST_SUITE_P(Line, ControlFlags, testing::ValuesIn(FlagsCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
