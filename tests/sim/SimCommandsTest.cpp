// The program's arguments and stdin commands.
#include <gtest/gtest.h>

#include <string>

#include "SimCommands.h"

namespace vynsim {
namespace {

using Kind = SimCommand::Kind;

// A fault command is a kind, for some kinds a number, and an optional "at N". The number goes to
// the field that kind uses: the exception code, the bytes to cut, or the delay for both late and
// pause.
TEST(SimCommands, FaultCommands) {
  struct Case {
    const char* line;
    Fault kind;
    uint8_t exceptionCode;
    int delayMs;
    int truncateBy;
    // Rows without "at" expect 0. That value is free to mean no limit, because "at 0" is itself
    // refused.
    uint16_t onlyNumber = 0;  // "at N": only requests that touch N
  };
  // Fields a command does not mention must keep these defaults, so the rows compare against them
  // instead of fixed numbers.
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
      {"fault echo-address", Fault::EchoAddress, d.exceptionCode, d.delayMs, d.truncateBy},
      {"fault echo-value", Fault::EchoValue, d.exceptionCode, d.delayMs, d.truncateBy},
      {"fault exception 4 at 801", Fault::Exception, 4, d.delayMs, d.truncateBy, 801},
      {"fault silent at 109", Fault::Silent, d.exceptionCode, d.delayMs, d.truncateBy, 109},
  };
  for (const Case& c : cases) {
    const SimCommand cmd = parseCommand(c.line);
    // Stops at the first line that is not parsed as a fault, since its other fields would say
    // nothing; the parser's error is printed with it.
    ASSERT_EQ(cmd.kind, Kind::Fault) << c.line << ": " << cmd.error;
    EXPECT_EQ(cmd.fault.kind, c.kind) << c.line;
    EXPECT_EQ(cmd.fault.exceptionCode, c.exceptionCode) << c.line;
    EXPECT_EQ(cmd.fault.delayMs, c.delayMs) << c.line;
    EXPECT_EQ(cmd.fault.truncateBy, c.truncateBy) << c.line;
    EXPECT_EQ(cmd.fault.onlyNumber, c.onlyNumber) << c.line;
  }
}

TEST(SimCommands, OtherCommands) {
  // Type words are hexadecimal, with or without a leading $. The command takes 0401, although the
  // --type argument refuses that same word.
  EXPECT_EQ(parseCommand("type 0401").value, 0x0401);
  EXPECT_EQ(parseCommand("type $0301").value, 0x0301);
  EXPECT_EQ(parseCommand("address 7").value, 7);
  const SimCommand s = parseCommand("stimulus all 0.25");
  EXPECT_EQ(s.kind, Kind::Stimulus);
  // "all" is carried as channel 0, which cannot clash with a real channel as those count from 1.
  EXPECT_EQ(s.channel, 0);
  EXPECT_DOUBLE_EQ(s.fraction, 0.25);
  const SimCommand h = parseCommand("holding 204 0x20");
  EXPECT_EQ(h.kind, Kind::HoldingRegister);
  EXPECT_EQ(h.number, 204);
  EXPECT_EQ(h.value, 0x20);
  EXPECT_EQ(parseCommand("quit").kind, Kind::Quit);
  EXPECT_EQ(parseCommand("reset").kind, Kind::Reset);
  const SimCommand l = parseCommand("line 14400 even 2");
  EXPECT_EQ(l.kind, Kind::Line);
  // Parity is held as a number, 1 for odd and 2 for even; the last field is the stop bits.
  EXPECT_EQ(l.line, (LineSettings{14400, 2, 2}));
}

// A refusal must also carry a message, even for an empty line. PrintToString quotes and escapes
// the line, so blanks and control characters show in the output.
void ExpectRejected(const std::string& line) {
  const SimCommand cmd = parseCommand(line);
  EXPECT_EQ(cmd.kind, Kind::Invalid) << testing::PrintToString(line);
  EXPECT_FALSE(cmd.error.empty()) << testing::PrintToString(line);
}

TEST(SimCommands, BadCommandsAreRejected) {
  // Several rows sit just past a limit: addresses 0 and 248 around 1 to 247, type 10000 one above
  // 16 bits, channel 9 of eight. Others have a word too many or too few, such as a number for
  // silent, which takes none.
  for (const char* line : {"",
                           "fault",
                           "fault sleepy",
                           "fault silent 3",
                           "fault exception x",
                           "fault late -1",
                           "fault silent at 0",
                           "fault silent at x",
                           "fault at 801",
                           "fault exception 2 at",
                           "type 10000",
                           "type",
                           "address 0",
                           "address 248",
                           "stimulus 9 0.5",
                           "stimulus 1 half",
                           "input 0 1",
                           "discrete 1 2",
                           "quit now",
                           "reset now"}) {
    ExpectRejected(line);
  }
  // All three line settings are required, and the baud rate must be one of a fixed list, so 9601
  // fails although it is a number.
  for (const char* line : {"line 9600 none", "line 9601 none 1", "line 9600 mark 1",
                           "line 9600 none 3", "line fast none 1"}) {
    ExpectRejected(line);
  }
}

// Arguments that a number conversion would take in part or out of range: a
// fraction that is no number or lies outside 0..1, and words with a NUL byte
// inside, whose digits end before the word does.
TEST(SimCommands, BadArgumentsAreRefusedWithTheCommandsError) {
  using namespace std::string_literals;
  // Both fields are std::string, and the rows use the s suffix, because a plain C string would end
  // at the NUL. In new rows, do not put an octal digit straight after \0, or it becomes part of
  // the escape.
  struct Case {
    std::string line;
    std::string error;
  };
  const char* const stimulusUsage = "usage: stimulus CH|all FRACTION";
  const Case cases[] = {
      {"stimulus 3 nan", stimulusUsage},
      {"stimulus 3 -nan", stimulusUsage},
      {"stimulus 3 inf", stimulusUsage},
      {"stimulus all -infinity", stimulusUsage},
      {"stimulus 3 -0.5", stimulusUsage},
      {"stimulus 3 1.0000001", stimulusUsage},
      {"stimulus 3 1e308", stimulusUsage},
      {"stimulus 3 1e999", stimulusUsage},
      {"stimulus 3 0.5\0zz"s, stimulusUsage},
      {"stimulus 3\0 0.5"s, stimulusUsage},
      {"type 0201\0zz"s, "bad module-type word: 0201\0zz"s},
      {"type $0201\0"s, "bad module-type word: $0201\0"s},
      {"address 7\0x"s, "bad address: 7\0x"s},
      {"fault late 250\0x"s, "bad value: 250\0x"s},
      {"holding 204\0x 5"s, "bad number or value"},
      {"input 1 5\0"s, "bad number or value"},
      {"line 9600\0 none 1"s, "usage: line BAUD none|odd|even 1|2"},
  };
  for (const Case& c : cases) {
    const SimCommand cmd = parseCommand(c.line);
    EXPECT_EQ(cmd.kind, Kind::Invalid) << testing::PrintToString(c.line);
    // The comparison covers the full length, so a message that quotes the bad word must include
    // its NUL and whatever follows.
    EXPECT_EQ(cmd.error, c.error) << testing::PrintToString(c.line);
  }
  // Both ends of 0 to 1 are valid; 1.0000001 above is already outside.
  for (const char* line : {"stimulus 3 0", "stimulus 3 1", "stimulus all 1.0"}) {
    EXPECT_EQ(parseCommand(line).kind, Kind::Stimulus) << line;
  }
}

TEST(SimCommands, ProgramArguments) {
  // The list holds the arguments alone, without the program name in front.
  const ProgramOptions o = parseProgramOptions(
      {"--type", "0101", "--address", "12", "--link", "/tmp/x", "--baud", "9600"});
  EXPECT_TRUE(o.error.empty()) << o.error;
  EXPECT_EQ(o.simulator.moduleType, 0x0101);
  EXPECT_EQ(o.simulator.slaveAddress, 12);
  EXPECT_EQ(o.simulator.linkPath, "/tmp/x");
  EXPECT_EQ(o.simulator.pacingBaud, 9600u);
  EXPECT_TRUE(o.readCommands);
  // --baud sets the pacing and leaves the module's line settings at their defaults; those have
  // their own --line options, tested next.
  EXPECT_EQ(o.simulator.line, LineSettings{});

  const ProgramOptions line = parseProgramOptions(
      {"--line-baud", "76800", "--line-parity", "odd", "--line-stop-bits", "2"});
  EXPECT_TRUE(line.error.empty()) << line.error;
  EXPECT_EQ(line.simulator.line, (LineSettings{76800, 1, 2}));

  const ProgramOptions defaults = parseProgramOptions({});
  EXPECT_EQ(defaults.simulator.moduleType, 0x0201);
  EXPECT_EQ(defaults.simulator.slaveAddress, 100);

  // Each list needs at least one word, because the failure message prints bad[0]. The second row
  // is an option whose value is missing.
  for (const std::vector<std::string>& bad :
       std::vector<std::vector<std::string>>{{"--type", "0401"},
                                             {"--type"},
                                             {"--address", "0"},
                                             {"--baud", "fast"},
                                             {"--verbose"},
                                             {"--line-baud", "300"},
                                             {"--line-parity", "mark"},
                                             {"--line-stop-bits", "0"}}) {
    EXPECT_FALSE(parseProgramOptions(bad).error.empty()) << bad[0];
  }
}

}  // namespace
}  // namespace vynsim
