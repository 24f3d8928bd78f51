/*
 * Turns program arguments and command lines into plain records, and carries a parsed command out
 * on a running ModuleSimulator. Parsing only fills a record: bad input comes back as text in its
 * error field, and no simulator is touched until applyCommand is called. Numeric words pass
 * through number(), which takes the whole word or nothing, so the narrowing casts after it rely on
 * the bounds given there. A new command needs its parsing in parseCommand, its effect in
 * applyCommand and its line in printUsage.
 */
#include "SimCommands.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>

namespace vynsim {
namespace {

// True when the conversion that began at text ended at the word's last
// character: a NUL byte inside the word ends c_str() early, not the word.
bool endsTheWord(const std::string& text, const char* end) {
  // Without the test for empty text, an empty word would pass, since its start is also its end. A
  // word with no digits fails because strtol and strtod then leave end at the start.
  return !text.empty() && end == text.c_str() + text.size();
}

// A whole number within [min, max]; base 0 accepts decimal and 0x hexadecimal.
std::optional<long> number(const std::string& text, long min, long max, int base = 0) {
  if (text.empty()) return std::nullopt;
  std::string digits = text;
  // Lets "$0201" be read like "0201". A lone "$" leaves nothing to convert and is refused by
  // endsTheWord.
  if (base == 16 && digits[0] == '$') digits.erase(0, 1);
  // strtol sets errno on overflow but does not clear it on success, so an older error would make a
  // good number look bad.
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(digits.c_str(), &end, base);
  if (errno != 0 || !endsTheWord(digits, end) || value < min || value > max) return std::nullopt;
  return value;
}

// A fraction of a channel's range, 0 to 1 (no NaN, no infinity).
std::optional<double> fraction(const std::string& text) {
  errno = 0;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // The range test is negated as a whole because each comparison with NaN is false: written as
  // value < 0 || value > 1, it would let NaN through.
  if (errno != 0 || !endsTheWord(text, end) || !(value >= 0.0 && value <= 1.0)) return std::nullopt;
  return value;
}

// The base is fixed at 16, so "0201", "0x0201" and "$0201" all give 0x0201 (513), never decimal
// 201. Any 16-bit word passes here; parseProgramOptions narrows it to three types, while the type
// command does not.
std::optional<uint16_t> moduleTypeWord(const std::string& text) {
  if (auto v = number(text, 0, 0xFFFF, 16)) return static_cast<uint16_t>(*v);
  return std::nullopt;
}

// The order must follow LineSettings::parity, and the loop bound in parityIndex must follow the
// number of names.
constexpr const char* ParityNames[] = {"none", "odd", "even"};  // by parity index

std::optional<int> parityIndex(const std::string& text) {
  for (int i = 0; i < 3; ++i)
    if (text == ParityNames[i]) return i;
  return std::nullopt;
}

// Only a rate listed in ModuleBaudRates passes: 9600 is taken, 9601 is refused. The lower bound of
// 1 keeps the value positive, so comparing the signed long with the unsigned table entries is
// exact.
std::optional<unsigned> moduleBaudRate(const std::string& text) {
  const auto v = number(text, 1, 4000000);
  const auto* end = std::end(ModuleBaudRates);
  if (!v || std::find(std::begin(ModuleBaudRates), end, *v) == end) return std::nullopt;
  return static_cast<unsigned>(*v);
}

// Compares the whole word, so "0x1", which number() would take, is refused here.
std::optional<int> stopBits(const std::string& text) {
  if (text == "1" || text == "2") return text[0] - '0';
  return std::nullopt;
}

struct FaultName {
  const char* name;
  Fault kind;
};
// The words the fault command knows. A kind without a row here cannot be chosen by a command, and
// the names are repeated by hand in printUsage.
constexpr FaultName FaultNames[] = {
    {"none", Fault::None},
    {"silent", Fault::Silent},
    {"wrong-slave", Fault::WrongSlave},
    {"exception", Fault::Exception},
    {"bad-crc", Fault::BadCrc},
    {"truncated", Fault::Truncated},
    {"late", Fault::Late},
    {"pause", Fault::PauseInside},
    {"stalled", Fault::StalledLine},
    {"echo-address", Fault::EchoAddress},
    {"echo-value", Fault::EchoValue},
};

// Sets only the error and leaves the other fields, kind included, at their defaults.
SimCommand invalid(const std::string& why) {
  SimCommand c;
  c.error = why;
  return c;
}

// Expects the "at NUMBER" pair to be removed already, so words holds the verb, the kind and at
// most one value. Without a value the defaults of FaultSettings stay: "fault late" delays by 1200
// ms.
SimCommand parseFaultKind(const std::vector<std::string>& words) {
  if (words.size() < 2 || words.size() > 3) return invalid("usage: fault KIND [VALUE] [at NUMBER]");
  SimCommand c;
  c.kind = SimCommand::Kind::Fault;
  bool known = false;
  for (const FaultName& f : FaultNames) {
    if (words[1] == f.name) {
      c.fault.kind = f.kind;
      known = true;
    }
  }
  if (!known) return invalid("unknown fault: " + words[1]);
  if (words.size() == 2) return c;
  // Shared by the cases below, so that one check after the switch catches a bad value for each of
  // them: "fault late 700000" is above 600000, leaves v empty and is refused.
  std::optional<long> v;
  switch (c.fault.kind) {
    case Fault::Exception:
      if ((v = number(words[2], 0, 255))) c.fault.exceptionCode = static_cast<uint8_t>(*v);
      break;
    case Fault::Truncated:
      if ((v = number(words[2], 0, 255))) c.fault.truncateBy = static_cast<int>(*v);
      break;
    case Fault::Late:
    case Fault::PauseInside:
      if ((v = number(words[2], 0, 600000))) c.fault.delayMs = static_cast<int>(*v);
      break;
    default:
      return invalid("fault " + words[1] + " takes no value");
  }
  if (!v) return invalid("bad value: " + words[2]);
  return c;
}

// "fault KIND [VALUE] [at NUMBER]": with "at", only requests that touch that 1-based
// register or input number meet the fault.
SimCommand parseFault(std::vector<std::string> words) {
  // 0 means that the fault meets every request, which is why "at 0" is refused below rather than
  // taken as a number.
  uint16_t onlyNumber = 0;
  // Four words are the least that can hold a kind and the pair: "fault late at 5" becomes "fault
  // late" with onlyNumber 5. "fault at 5" is left whole and fails as an unknown fault named "at".
  if (words.size() >= 4 && words[words.size() - 2] == "at") {
    const auto n = number(words.back(), 1, 0xFFFF);
    if (!n) return invalid("bad number: " + words.back());
    onlyNumber = static_cast<uint16_t>(*n);
    words.resize(words.size() - 2);
  }
  SimCommand c = parseFaultKind(words);
  c.fault.onlyNumber = onlyNumber;
  return c;
}

// Shared by input, holding and discrete, which differ only in kind and maxValue (1 for discrete).
// Both upper bounds fit 16 bits, so the casts lose nothing.
SimCommand parseRegisterCommand(SimCommand::Kind kind, const std::vector<std::string>& words,
                                long maxValue) {
  if (words.size() != 3) return invalid("usage: " + words[0] + " NUMBER VALUE");
  const auto n = number(words[1], 1, 0xFFFF);
  const auto v = number(words[2], 0, maxValue);
  if (!n || !v) return invalid("bad number or value");
  SimCommand c;
  c.kind = kind;
  c.number = static_cast<uint16_t>(*n);
  c.value = static_cast<uint16_t>(*v);
  return c;
}

}  // namespace

// Reads from left to right and stops at the first error. A repeated option overrides the earlier
// one, and --help does not end the parsing, so a bad argument after it still sets the error.
ProgramOptions parseProgramOptions(const std::vector<std::string>& args) {
  ProgramOptions o;
  auto fail = [&o](const std::string& why) {
    o.error = why;
    return o;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // An option that needs a value but comes last matches no branch with hasValue and ends in the
    // final else as incomplete. Otherwise the next argument is taken as the value whatever it
    // looks like, even when it starts with dashes.
    const bool hasValue = i + 1 < args.size();
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--no-commands") {
      o.readCommands = false;
    } else if (a == "--type" && hasValue) {
      const auto t = moduleTypeWord(args[++i]);
      if (!t || (*t != 0x0101 && *t != 0x0201 && *t != 0x0301))
        return fail("--type takes 0101, 0201 or 0301");
      o.simulator.moduleType = *t;
    } else if (a == "--address" && hasValue) {
      const auto v = number(args[++i], 1, 247);
      if (!v) return fail("--address takes 1 to 247");
      o.simulator.slaveAddress = static_cast<uint8_t>(*v);
    } else if (a == "--link" && hasValue) {
      o.simulator.linkPath = args[++i];
    } else if (a == "--line-baud" && hasValue) {
      const auto v = moduleBaudRate(args[++i]);
      if (!v) return fail("--line-baud takes a baud rate of the module, 1200 to 115200");
      o.simulator.line.baudRate = *v;
    } else if (a == "--line-parity" && hasValue) {
      const auto v = parityIndex(args[++i]);
      if (!v) return fail("--line-parity takes none, odd or even");
      o.simulator.line.parity = *v;
    } else if (a == "--line-stop-bits" && hasValue) {
      const auto v = stopBits(args[++i]);
      if (!v) return fail("--line-stop-bits takes 1 or 2");
      o.simulator.line.stopBits = *v;
    } else if (a == "--baud" && hasValue) {
      // Unlike --line-baud, this takes rates the module itself cannot use, since it only paces the
      // answers. 0 is refused because pacingBaud 0 means no pacing.
      const auto v = number(args[++i], 1, 4000000);
      if (!v) return fail("--baud takes a baud rate");
      o.simulator.pacingBaud = static_cast<unsigned>(*v);
    } else {
      return fail("unknown or incomplete argument: " + a);
    }
  }
  return o;
}

// The defaults and limits in this text are typed in, not read from SimulatorOptions or
// FaultSettings, so a change there must be repeated here.
void printUsage(std::ostream& out, const std::string& programName) {
  out << "Usage: " << programName
      << " [--type 0101|0201|0301] [--address N] [--link PATH]\n"
         "       [--line-baud N] [--line-parity none|odd|even] [--line-stop-bits 1|2]\n"
         "       [--baud N] [--no-commands]\n"
         "\n"
         "Simulates one VYN 708K module (Modbus RTU slave, default type 0201 at address 100)\n"
         "on a pseudo-terminal. The first line of output is the device to open (the link\n"
         "path when --link is given, else the pty's name). A link path that a running\n"
         "simulator holds (its lock file PATH.lock is held) is refused; a link that a\n"
         "killed simulator left behind is taken over.\n"
         "The module's line settings (default 9600 baud, no parity, 1 stop bit): it answers\n"
         "only a tool set to its baud rate and stop bits (a pty keeps no parity, so parity\n"
         "shows only in register 203). Settings written to registers 202 and 203 take\n"
         "effect on the command reset.\n"
         "--baud paces the answers at that baud rate (10 bits per byte); without it the\n"
         "module answers at once.\n"
         "\n"
         "Serves until SIGINT or SIGTERM, the command quit, or the end of stdin.\n"
         "Commands are read from stdin when it is a pipe or a terminal; any other stdin\n"
         "(such as /dev/null for a background job) and --no-commands leave it unread, and\n"
         "only a signal stops the program.\n"
         "Commands, one per line; each is answered with \"ok\" or \"error: ...\":\n"
         "  fault none | silent | wrong-slave | bad-crc | stalled\n"
         "  fault echo-address         write answers echo their address + 1\n"
         "  fault echo-value           write answers echo their value or count + 1\n"
         "  fault exception [CODE]     exception response (code default 2)\n"
         "  fault truncated [N]        answer cut short by N bytes (default 2)\n"
         "  fault late [MS]            answer after MS milliseconds (default 1200)\n"
         "  fault pause [MS]           pause of MS ms after the 4th byte (default 1200)\n"
         "  fault ... at NUMBER        only requests that touch that register or input\n"
         "  type HHHH                  module-type word (input register 195), hexadecimal\n"
         "  address N                  answer at slave address N\n"
         "  stimulus CH|all FRACTION   analog input stimulus, fraction 0..1 of the range\n"
         "  input N VALUE | holding N VALUE | discrete N 0|1   set a register or input\n"
         "  reset                      the settings in registers 202 and 203 take effect\n"
         "  line BAUD none|odd|even 1|2   put the module on these line settings at once\n"
         "  quit\n";
}

SimCommand parseCommand(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  if (words.empty()) return invalid("empty command");
  const std::string& verb = words[0];
  SimCommand c;
  if (verb == "quit" && words.size() == 1) {
    c.kind = SimCommand::Kind::Quit;
    return c;
  }
  if (verb == "reset" && words.size() == 1) {
    c.kind = SimCommand::Kind::Reset;
    return c;
  }
  if (verb == "line") {
    // The word count is tested before each index, so a short line gives nullopt instead of reading
    // past the end, and both a wrong count and a bad value lead to the usage message.
    const auto baud = words.size() == 4 ? moduleBaudRate(words[1]) : std::nullopt;
    const auto parity = words.size() == 4 ? parityIndex(words[2]) : std::nullopt;
    const auto stop = words.size() == 4 ? stopBits(words[3]) : std::nullopt;
    if (!baud || !parity || !stop) return invalid("usage: line BAUD none|odd|even 1|2");
    c.kind = SimCommand::Kind::Line;
    // The braces fill LineSettings by position: baudRate, parity, stopBits.
    c.line = {*baud, *parity, *stop};
    return c;
  }
  if (verb == "fault") return parseFault(words);
  if (verb == "type" && words.size() == 2) {
    const auto t = moduleTypeWord(words[1]);
    if (!t) return invalid("bad module-type word: " + words[1]);
    c.kind = SimCommand::Kind::TypeWord;
    c.value = *t;
    return c;
  }
  if (verb == "address" && words.size() == 2) {
    // The upper bound also keeps the value within the uint8_t that applyCommand casts it to.
    const auto a = number(words[1], 1, 247);
    if (!a) return invalid("bad address: " + words[1]);
    c.kind = SimCommand::Kind::Address;
    c.value = static_cast<uint16_t>(*a);
    return c;
  }
  if (verb == "stimulus" && words.size() == 3) {
    // Channel 0 stands for all channels. It cannot be typed as a number, since number() starts at
    // 1 here.
    const auto ch = words[1] == "all" ? std::optional<long>(0) : number(words[1], 1, 8);
    const auto f = fraction(words[2]);
    if (!ch || !f) return invalid("usage: stimulus CH|all FRACTION");
    c.kind = SimCommand::Kind::Stimulus;
    c.channel = static_cast<int>(*ch);
    c.fraction = *f;
    return c;
  }
  if (verb == "input") return parseRegisterCommand(SimCommand::Kind::InputRegister, words, 0xFFFF);
  if (verb == "holding")
    return parseRegisterCommand(SimCommand::Kind::HoldingRegister, words, 0xFFFF);
  if (verb == "discrete") return parseRegisterCommand(SimCommand::Kind::DiscreteInput, words, 1);
  // Verbs whose word count is part of their test, such as "type" without a word, also end here.
  // The fault, line and register verbs report their own usage instead.
  return invalid("unknown command: " + line);
}

void applyCommand(ModuleSimulator& simulator, const SimCommand& c) {
  switch (c.kind) {
    case SimCommand::Kind::Fault:
      // Replaces the settings as a whole, so no delay, code or number from an earlier fault
      // carries over.
      simulator.setFault(c.fault);
      break;
    case SimCommand::Kind::TypeWord:
      simulator.setModuleTypeWord(c.value);
      break;
    case SimCommand::Kind::Address:
      simulator.setSlaveAddress(static_cast<uint8_t>(c.value));
      break;
    case SimCommand::Kind::Stimulus:
      // Channel 0 matches on each pass and sets all eight channels; channel 3 matches only when ch
      // is 3.
      for (int ch = 1; ch <= 8; ++ch)
        if (c.channel == 0 || c.channel == ch) simulator.setAnalogStimulus(ch, c.fraction);
      break;
    case SimCommand::Kind::InputRegister:
      simulator.setInputRegister(c.number, c.value);
      break;
    case SimCommand::Kind::HoldingRegister:
      simulator.setHoldingRegister(c.number, c.value);
      break;
    case SimCommand::Kind::DiscreteInput:
      simulator.setDiscreteInput(c.number, c.value != 0);
      break;
    case SimCommand::Kind::Line:
      simulator.setLineSettings(c.line);
      break;
    case SimCommand::Kind::Reset:
      simulator.reset();
      break;
    // Nothing to do on the simulator: ending the program on Quit is left to the caller.
    case SimCommand::Kind::Quit:
    case SimCommand::Kind::Invalid:
      break;
  }
}

}  // namespace vynsim
