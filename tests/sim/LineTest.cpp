// The simulator's line: link, port cycles, stopping, pacing, and the program.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "SimTestSupport.h"
#include "comms/TimerSlack.h"
#include "module/RegisterMap.h"

namespace vynsim::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

uint16_t TypeWordAt(const std::string& link, int slave = 100) {
  Master m = connectMaster(link, slave);
  uint16_t v = 0;
  EXPECT_EQ(modbus_read_input_registers(m.get(), vyn::RegModuleType - 1, 1, &v), 1);
  return v;
}

// Where a symlink points; empty when there is none.
std::string LinkTarget(const std::string& link) {
  std::error_code error;
  const fs::path target = fs::read_symlink(link, error);
  return error ? std::string() : target.string();
}

// Why a simulator with these options cannot be made; empty when it can.
std::string RefusalOf(const SimulatorOptions& options) {
  try {
    ModuleSimulator sim(options);
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

TEST(SimulatorLine, LinkPointsAtThePtyAndGoesOnStop) {
  TempDir dir;
  const std::string link = dir.File("module");
  {
    ModuleSimulator sim(optionsFor(vyn::ModuleTypeDIO, link));
    sim.start();
    EXPECT_EQ(sim.devicePath(), link);
    EXPECT_EQ(fs::read_symlink(link).string(), sim.ptyName());
    sim.stop();
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
    EXPECT_FALSE(fs::exists(link + ".lock"));
    sim.start();  // serves again on a new pty behind the same link
    EXPECT_EQ(connectMaster(link) != nullptr, true);
  }
  EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
}

// A link that a running simulator holds is refused to a second one and stays the
// first one's; once the first is gone, the next takes the path.
TEST(SimulatorLine, LinkInUseIsRefusedAndStaysWithItsSimulator) {
  TempDir dir;
  const std::string link = dir.File("module");
  {
    ModuleSimulator first(optionsFor(vyn::ModuleTypeDIO, link));
    first.start();
    EXPECT_EQ(
        RefusalOf(optionsFor(vyn::ModuleTypeAIN, link)),
        "link path is in use by a running simulator: " + link + " (it holds " + link + ".lock)");
    EXPECT_EQ(LinkTarget(link), first.ptyName());
    EXPECT_EQ(TypeWordAt(link), vyn::ModuleTypeDIO);
  }
  ModuleSimulator next(optionsFor(vyn::ModuleTypeAIN, link));
  next.start();
  EXPECT_EQ(LinkTarget(link), next.ptyName());
  EXPECT_EQ(TypeWordAt(link), vyn::ModuleTypeAIN);
}

// A simulator removes at its stop only a link that still points at its pty.
TEST(SimulatorLine, LinkThatIsNoLongerItsOwnIsLeftAtStop) {
  TempDir dir;
  const std::string link = dir.File("module");
  ModuleSimulator sim(optionsFor(vyn::ModuleTypeDIO, link));
  fs::remove(link);
  fs::create_symlink("/dev/null", link);
  sim.stop();
  EXPECT_EQ(LinkTarget(link), "/dev/null");
}

TEST(SimulatorLine, LinkPathHoldingAnotherFileIsRefused) {
  TempDir dir;
  const std::string path = dir.File("plain");
  std::fclose(std::fopen(path.c_str(), "w"));
  EXPECT_THROW(ModuleSimulator(optionsFor(vyn::ModuleTypeAIN, path)), std::exception);
  EXPECT_TRUE(fs::is_regular_file(path));
}

TEST(SimulatorLine, UnknownModuleTypeIsRefused) {
  EXPECT_THROW(ModuleSimulator(optionsFor(0x0401)), std::invalid_argument);
}

TEST(SimulatorLine, ServesAcrossManyPortCycles) {
  vyn::test::SimulatedModule module(vyn::ModuleTypeAOT);
  ModuleSimulator& sim = module.sim;
  for (int cycle = 0; cycle < 5; ++cycle) {
    Master m = connectMaster(sim.devicePath());
    uint16_t v = 0;
    ASSERT_EQ(modbus_read_input_registers(m.get(), vyn::RegModuleType - 1, 1, &v), 1)
        << "cycle " << cycle;
    EXPECT_EQ(v, vyn::ModuleTypeAOT);
  }
}

TEST(SimulatorLine, StopEndsPromptlyEvenInsideALateAnswer) {
  vyn::test::SimulatedModule module(vyn::ModuleTypeAIN);
  ModuleSimulator& sim = module.sim;
  sim.setFault({Fault::Late, 0x02, 60000});
  Master m = connectMaster(sim.devicePath(), 100, 100);
  uint16_t v = 0;
  modbus_read_input_registers(m.get(), 0, 1, &v);  // the answer is now being held back
  const auto before = Clock::now();
  sim.stop();
  EXPECT_LT(Clock::now() - before, std::chrono::seconds(2));
}

TEST(SimulatorLine, PacedAnswerTakesTheWireTime) {
  vyn::test::SimulatedModule module(optionsFor(vyn::ModuleTypeAIN, {}, 1200));
  ModuleSimulator& sim = module.sim;
  Master m = connectMaster(sim.devicePath(), 100, 2000);
  std::vector<uint16_t> v(8);
  const auto before = Clock::now();
  ASSERT_EQ(modbus_read_input_registers(m.get(), 0, 8, v.data()), 8);
  // request 8 bytes + answer 21 bytes at 1200 baud, 8.3 ms a byte: about 240 ms
  EXPECT_GE(Clock::now() - before, std::chrono::milliseconds(200));
}

#ifdef VYN708K_SIM_PROGRAM
// The simulator program as a child, with a pipe to its stdin (or /dev/null) and
// one from its stdout.
struct SimulatorProgram {
  pid_t pid = -1;
  int input = -1;  // closed at once when the child reads /dev/null
  FILE* output = nullptr;

  SimulatorProgram(std::vector<std::string> args, bool devNullInput) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("pipe failed");
    pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
      dup2(devNullInput ? open("/dev/null", O_RDONLY) : toChild[0], STDIN_FILENO);
      dup2(fromChild[1], STDOUT_FILENO);
      close(toChild[1]);
      close(fromChild[0]);
      std::vector<char*> argv{const_cast<char*>("vyn708k-sim")};
      for (std::string& arg : args) argv.push_back(arg.data());
      argv.push_back(nullptr);
      execv(VYN708K_SIM_PROGRAM, argv.data());
      _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    input = toChild[1];
    output = fdopen(fromChild[0], "r");
  }
  ~SimulatorProgram() {
    if (input >= 0) close(input);
    if (output != nullptr) std::fclose(output);
  }

  std::string ReadLine() {
    char line[512] = {};
    return std::fgets(line, sizeof line, output) != nullptr ? line : "";
  }
  void CloseInput() {
    close(input);
    input = -1;
  }
  // Waits for the child: its exit status, or -1 when it did not exit (a signal ended it).
  int ExitStatus() {
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  bool EndedWell() { return ExitStatus() == 0; }
};

// The timer slack of each thread of a process, in nanoseconds.
std::vector<long> TimerSlacksOf(pid_t pid) {
  std::vector<long> slacks;
  for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
    std::ifstream file("/proc/" + task.path().filename().string() + "/timerslack_ns");
    long slack = -1;
    file >> slack;
    slacks.push_back(slack);
  }
  return slacks;
}

// The first line is the device, commands come on stdin, and the end of stdin ends
// the program and removes the link.
TEST(SimulatorProgram, ServesTakesCommandsAndEndsWithStdin) {
  TempDir dir;
  const std::string link = dir.File("module");
  SimulatorProgram program({"--type", "0101", "--address", "17", "--link", link}, false);
  EXPECT_EQ(program.ReadLine(), link + "\n");
  // Its threads, the one that serves the line included, wake on time.
  const std::vector<long> slacks = TimerSlacksOf(program.pid);
  EXPECT_GE(slacks.size(), 2u);
  for (long slack : slacks) EXPECT_EQ(slack, vyn::FineTimerSlack.count());

  // A NUL byte inside a word makes it no word of digits: the type word stays.
  const std::string refused("type 0201\0zz\n", 13);
  ASSERT_EQ(write(program.input, refused.data(), refused.size()),
            static_cast<ssize_t>(refused.size()));
  EXPECT_EQ(program.ReadLine(), "error: bad module-type word: 0201");  // up to the NUL
  EXPECT_EQ(TypeWordAt(link, 17), 0x0101);

  const std::string command = "type 0401\n";
  ASSERT_EQ(write(program.input, command.data(), command.size()),
            static_cast<ssize_t>(command.size()));
  EXPECT_EQ(program.ReadLine(), "ok\n");
  EXPECT_EQ(TypeWordAt(link, 17), 0x0401);
  program.CloseInput();
  EXPECT_TRUE(program.EndedWell());
  EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
}

// Without commands to read (--no-commands, or stdin that is not a pipe, as a
// script's background job has) the program serves until a signal.
TEST(SimulatorProgram, ServesUntilATerminationSignalWithoutCommands) {
  for (bool devNullInput : {false, true}) {
    SCOPED_TRACE(devNullInput ? "stdin /dev/null" : "--no-commands");
    TempDir dir;
    const std::string link = dir.File("module");
    std::vector<std::string> args{"--link", link};
    if (devNullInput) {
      args.insert(args.end(), {"--type", "0201"});
    } else {
      args.push_back("--no-commands");
    }
    SimulatorProgram program(args, devNullInput);
    program.CloseInput();  // the end of a command pipe must not stop it here
    EXPECT_FALSE(program.ReadLine().empty());
    EXPECT_NE(TypeWordAt(link), 0);
    kill(program.pid, SIGTERM);
    EXPECT_TRUE(program.EndedWell());
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
  }
}
// A second program on a link in use says so and ends with status 1, and the link
// stays the first one's. A killed program leaves its link behind, and the next
// program takes it.
TEST(SimulatorProgram, LinkInUseIsRefusedAndAKilledOnesLinkIsTaken) {
  TempDir dir;
  const std::string link = dir.File("module");
  SimulatorProgram first({"--type", "0101", "--link", link}, false);
  ASSERT_EQ(first.ReadLine(), link + "\n");
  const std::string firstPty = LinkTarget(link);
  {
    SimulatorProgram second({"--link", link}, false);
    EXPECT_EQ(second.ReadLine(), "");  // no device
    second.CloseInput();
    EXPECT_EQ(second.ExitStatus(), 1);
  }
  EXPECT_EQ(LinkTarget(link), firstPty);
  EXPECT_EQ(TypeWordAt(link), vyn::ModuleTypeDIO);

  kill(first.pid, SIGKILL);
  EXPECT_EQ(first.ExitStatus(), -1);
  EXPECT_EQ(LinkTarget(link), firstPty);
  SimulatorProgram next({"--link", link}, false);
  EXPECT_EQ(next.ReadLine(), link + "\n");
  EXPECT_EQ(TypeWordAt(link), vyn::ModuleTypeAIN);
  next.CloseInput();
  EXPECT_TRUE(next.EndedWell());
  EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
  EXPECT_FALSE(fs::exists(link + ".lock"));
}
#endif

}  // namespace
}  // namespace vynsim::test
