// The program's arguments and stdin commands.
#include <gtest/gtest.h>

#include "SimCommands.h"

namespace vynsim {
namespace {

using Kind = SimCommand::Kind;

TEST(SimCommands, FaultCommands) {
  struct Case {
    const char* line;
    Fault kind;
    uint8_t exceptionCode;
    int delayMs;
    int truncateBy;
  };
  const FaultSettings d;
  const Case cases[] = {
      {"fault none", Fault::None, d.exceptionCode, d.delayMs, d.truncateBy},
      {"fault silent", Fault::Silent, d.exceptionCode, d.delayMs, d.truncateBy},
      {"fault exception 4", Fault::Exception, 4, d.delayMs, d.truncateBy},
      {"  fault   exception  ", Fault::Exception, d.exceptionCode, d.delayMs, d.truncateBy},
      {"fault truncated 3", Fault::Truncated, d.exceptionCode, d.delayMs, 3},
      {"fault late 250", Fault::Late, d.exceptionCode, 250, d.truncateBy},
      {"fault pause 40", Fault::PauseInside, d.exceptionCode, 40, d.truncateBy},
      {"fault wrong-slave", Fault::WrongSlave, d.exceptionCode, d.delayMs, d.truncateBy},
      {"fault bad-crc", Fault::BadCrc, d.exceptionCode, d.delayMs, d.truncateBy},
      {"fault stalled", Fault::StalledLine, d.exceptionCode, d.delayMs, d.truncateBy},
  };
  for (const Case& c : cases) {
    const SimCommand cmd = parseCommand(c.line);
    ASSERT_EQ(cmd.kind, Kind::Fault) << c.line << ": " << cmd.error;
    EXPECT_EQ(cmd.fault.kind, c.kind) << c.line;
    EXPECT_EQ(cmd.fault.exceptionCode, c.exceptionCode) << c.line;
    EXPECT_EQ(cmd.fault.delayMs, c.delayMs) << c.line;
    EXPECT_EQ(cmd.fault.truncateBy, c.truncateBy) << c.line;
  }
}

TEST(SimCommands, OtherCommands) {
  EXPECT_EQ(parseCommand("type 0401").value, 0x0401);
  EXPECT_EQ(parseCommand("type $0301").value, 0x0301);
  EXPECT_EQ(parseCommand("address 7").value, 7);
  const SimCommand s = parseCommand("stimulus all 0.25");
  EXPECT_EQ(s.kind, Kind::Stimulus);
  EXPECT_EQ(s.channel, 0);
  EXPECT_DOUBLE_EQ(s.fraction, 0.25);
  const SimCommand h = parseCommand("holding 204 0x20");
  EXPECT_EQ(h.kind, Kind::HoldingRegister);
  EXPECT_EQ(h.number, 204);
  EXPECT_EQ(h.value, 0x20);
  EXPECT_EQ(parseCommand("quit").kind, Kind::Quit);
}

TEST(SimCommands, BadCommandsAreRejected) {
  for (const char* line :
       {"", "fault", "fault sleepy", "fault silent 3", "fault exception x", "fault late -1",
        "type 10000", "type", "address 0", "address 248", "stimulus 9 0.5", "stimulus 1 half",
        "input 0 1", "discrete 1 2", "quit now", "reset now"}) {
    const SimCommand cmd = parseCommand(line);
    EXPECT_EQ(cmd.kind, Kind::Invalid) << line;
    EXPECT_FALSE(cmd.error.empty()) << line;
  }
}

TEST(SimCommands, ProgramArguments) {
  const ProgramOptions o = parseProgramOptions(
      {"--type", "0101", "--address", "12", "--link", "/tmp/x", "--baud", "9600"});
  EXPECT_TRUE(o.error.empty()) << o.error;
  EXPECT_EQ(o.simulator.moduleType, 0x0101);
  EXPECT_EQ(o.simulator.slaveAddress, 12);
  EXPECT_EQ(o.simulator.linkPath, "/tmp/x");
  EXPECT_EQ(o.simulator.pacingBaud, 9600u);
  EXPECT_TRUE(o.readCommands);

  const ProgramOptions defaults = parseProgramOptions({});
  EXPECT_EQ(defaults.simulator.moduleType, 0x0201);
  EXPECT_EQ(defaults.simulator.slaveAddress, 100);

  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
           {"--type", "0401"}, {"--type"}, {"--address", "0"}, {"--baud", "fast"}, {"--verbose"}}) {
    EXPECT_FALSE(parseProgramOptions(bad).error.empty()) << bad[0];
  }
}

}  // namespace
}  // namespace vynsim
