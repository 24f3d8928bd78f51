// The module's own line settings: it answers only a tool set to them, and the
// settings written to registers 202 and 203 take effect on a reset.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "Frames.h"
#include "ModuleModel.h"
#include "SimCommands.h"
#include "SimTestSupport.h"
#include "comms/SerialLine.h"
#include "module/RegisterMap.h"

namespace vynsim {

// Puts a tool with line settings of its own on the simulator's device and checks when the module
// answers it. ToolEnd sends raw frames, so a mismatch shows as an empty reply instead of a library
// error. The table-driven test pairs module and tool settings; the tests after it follow settings
// that arrive as register words, by a direct call or as text commands. A test that used the
// libmodbus master drops it before a ToolEnd opens the same device, so one master at a time is on
// the line.
void PrintTo(const LineSettings& l, std::ostream* os) {
  *os << l.baudRate << "/" << l.parity << "/" << l.stopBits;
}

namespace test {
namespace {

// The tool's end of the line, configured by the tool's own terminal code.
class ToolEnd {
 public:
  // Throws when the device cannot be opened or the settings are refused, so a test that gets past
  // this line is talking at the requested settings.
  ToolEnd(const std::string& device, unsigned baudRate, int parity, int stopBits) {
    fd_ = open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd_ < 0) throw std::runtime_error("cannot open " + device);
    vyn::LineSettings settings;
    settings.baudRate = baudRate;
    settings.parity = static_cast<uint8_t>(parity);
    settings.stopBits = stopBits;
    if (!vyn::ApplyLineSettings(fd_, settings)) throw std::runtime_error("settings refused");
  }
  ~ToolEnd() { close(fd_); }

  // Sends a request and returns what comes back before the line stays quiet.
  Frame exchange(Frame request, int quietMs = 200) {
    // The request was taken by value, so sealing it here leaves the caller's frame alone. Callers
    // end their frames with two zero bytes as room for the CRC.
    resealCrc(request);
    if (write(fd_, request.data(), request.size()) != static_cast<ssize_t>(request.size()))
      return {};
    Frame got;
    pollfd p{fd_, POLLIN, 0};
    // The quiet time starts afresh after each chunk, so an answer arriving in pieces is collected
    // whole. A silent module costs one full quietMs and yields an empty frame.
    while (poll(&p, 1, quietMs) > 0) {
      uint8_t b[256];
      const ssize_t n = read(fd_, b, sizeof b);
      if (n <= 0) break;
      got.insert(got.end(), b, b + n);
    }
    return got;
  }
  // Asks slave 100 with function 4 for one register at address 194, which is register 195 counted
  // from one. A good answer has 7 bytes: slave, function, byte count, two data bytes and two CRC
  // bytes. An exception answer has only 5, so the length alone tells them apart.
  bool readsTypeWord() { return exchange({100, 4, 0, 194, 0, 1, 0, 0}).size() == 7; }

 private:
  int fd_ = -1;
};

struct MatchCase {
  const char* name;
  LineSettings module;
  unsigned toolBaud;
  int toolParity;
  int toolStopBits;
  bool answers;
};

// An empty module entry means the default settings, which the first case shows to be 9600 baud,
// parity 0 and 1 stop bit. Parity is coded 0 none, 1 odd, 2 even. A differing rate or stop bit
// count silences the module, but a differing parity alone does not.
const MatchCase MatchCases[] = {
    {"Default", {}, 9600, 0, 1, true},
    {"OtherBaud", {}, 19200, 0, 1, false},
    {"OtherStopBits", {}, 9600, 0, 2, false},
    {"RateWithoutBConstant", {14400, 2, 2}, 14400, 2, 2, true},
    {"NeighbourOfThatRate", {14400, 2, 2}, 19200, 2, 2, false},
    {"ParityIsNotSeenOnAPty", {14400, 2, 2}, 14400, 0, 2, true},
    {"Fastest", {115200, 1, 1}, 115200, 1, 1, true},
    {"ToolSlower", {115200, 1, 1}, 57600, 1, 1, false},
};

class LineMatchTest : public SimulatorTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(LineMatchTest, ModuleAnswersOnlyOnItsOwnSettings) {
  SimulatorOptions options;
  options.line = GetParam().module;
  startSimulator(options);
  master.reset();
  // Empties the log so that the sizes checked below count only the tool's two frames, the read and
  // the write.
  sim->clearRequests();
  ToolEnd tool(sim->devicePath(), GetParam().toolBaud, GetParam().toolParity,
               GetParam().toolStopBits);
  EXPECT_EQ(tool.readsTypeWord(), GetParam().answers);
  // A write it did not make out is neither logged nor taken.
  tool.exchange({100, 6, 0, vyn::RegPulseOutTargets - 1, 0, 77, 0, 0});
  EXPECT_EQ(sim->holdingRegister(vyn::RegPulseOutTargets), GetParam().answers ? 77 : 0);
  EXPECT_EQ(sim->requests().size(), GetParam().answers ? 2u : 0u);
}

// googletest finds this by argument type and prints the case name in place of the raw bytes of the
// struct.
void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }

INSTANTIATE_TEST_SUITE_P(Lines, LineMatchTest, ::testing::ValuesIn(MatchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SimulatorTest, WrittenSettingsTakeEffectOnlyOnReset) {
  startSimulator();
  // The rate is written in hundreds, so 192 means 19200. In 0x2222 the high byte repeats the
  // parity digit and the low byte the stop bits, giving even parity and 2 stop bits.
  writeHolding(vyn::RegBaudRate, 192);
  writeHolding(vyn::RegParityStop, 0x2222);
  EXPECT_EQ(readInput(vyn::RegModuleType), vyn::ModuleTypeAIN) << "old settings until reset";
  EXPECT_EQ(sim->lineSettings(), LineSettings{});

  sim->reset();
  EXPECT_EQ(sim->lineSettings(), (LineSettings{19200, 2, 2}));
  uint16_t v = 0;
  // The master still talks at the old rate, so after the reset its request must time out.
  EXPECT_EQ(modbus_read_input_registers(master.get(), vyn::RegModuleType - 1, 1, &v), -1);
  EXPECT_EQ(errno, ETIMEDOUT);
  master.reset();
  ToolEnd tool(sim->devicePath(), 19200, 2, 2);
  EXPECT_TRUE(tool.readsTypeWord());
}

TEST_F(SimulatorTest, SetLineSettingsMovesTheModuleAndItsRegistersAtOnce) {
  startSimulator();
  // Unlike a register write, this needs no reset, and it brings the registers into line: 2400
  // becomes 24, and parity 1 with 2 stop bits becomes 0x1122.
  sim->setLineSettings({2400, 1, 2});
  EXPECT_EQ(sim->holdingRegister(vyn::RegBaudRate), 24);
  EXPECT_EQ(sim->holdingRegister(vyn::RegParityStop), 0x1122);
  master.reset();
  ToolEnd tool(sim->devicePath(), 2400, 1, 2);
  EXPECT_TRUE(tool.readsTypeWord());
  // An unsupported rate, parity or stop bit count throws, and the settings made above must still
  // stand afterwards.
  EXPECT_THROW(sim->setLineSettings({9601}), std::invalid_argument);
  EXPECT_THROW(sim->setLineSettings({9600, 3, 1}), std::invalid_argument);
  EXPECT_THROW(sim->setLineSettings({9600, 0, 0}), std::invalid_argument);
  EXPECT_EQ(sim->lineSettings(), (LineSettings{2400, 1, 2}));
}

TEST(ModuleReset, TakesEachValidPartOfTheWrittenSettings) {
  struct Case {
    uint16_t baudWord, parityStopWord;
    LineSettings expected;
  };
  const LineSettings start{38400, 1, 2};
  // The two words are judged separately. Word 97 would be 9700 baud, so the start rate of 38400
  // stays while 0x0011 still sets parity 0 and 1 stop bit. The second word counts only as a whole:
  // in 0x0012 the high byte is a valid parity but the low byte does not repeat its digit, so
  // parity 1 and 2 stop bits both stay.
  const Case cases[] = {
      {96, 0x0011, {9600, 0, 1}},   {1152, 0x2211, {115200, 2, 1}}, {144, 0x1111, {14400, 1, 1}},
      {768, 0x0022, {76800, 0, 2}}, {12, 0x2222, {1200, 2, 2}},     {97, 0x0011, {38400, 0, 1}},
      {0, 0x2211, {38400, 2, 1}},   {96, 0x3311, {9600, 1, 2}},     {96, 0x0012, {9600, 1, 2}},
      {96, 0x0033, {9600, 1, 2}},   {384, 0x0000, start},
  };
  for (const Case& c : cases) {
    ModuleModel model(vyn::ModuleTypeDIO, start);
    model.setHoldingRegister(vyn::RegBaudRate, c.baudWord);
    model.setHoldingRegister(vyn::RegParityStop, c.parityStopWord);
    EXPECT_EQ(model.lineSettings(), start);
    model.reset();
    EXPECT_EQ(model.lineSettings(), c.expected)
        << c.baudWord << " " << std::hex << c.parityStopWord;
    // A refused word also stays readable, so after a reset the registers can differ from the
    // settings in use.
    EXPECT_EQ(model.holdingRegister(vyn::RegBaudRate), c.baudWord) << "registers keep the words";
  }
}

TEST(ModuleReset, CommandsReachTheSimulator) {
  // The simulator is never started here; commands and reset work on its state without a line.
  ModuleSimulator sim;
  applyCommand(sim, parseCommand("line 57600 odd 2"));
  EXPECT_EQ(sim.lineSettings(), (LineSettings{57600, 1, 2}));
  sim.setHoldingRegister(vyn::RegBaudRate, 48);
  sim.setHoldingRegister(vyn::RegParityStop, 0x0011);
  applyCommand(sim, parseCommand("reset"));
  EXPECT_EQ(sim.lineSettings(), (LineSettings{4800, 0, 1}));
}

}  // namespace
}  // namespace test
}  // namespace vynsim
