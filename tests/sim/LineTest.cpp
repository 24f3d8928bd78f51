// The simulator's line: link, port cycles, stopping, pacing, and the program.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "SimTestSupport.h"
#include "module/RegisterMap.h"

namespace vynsim::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

TEST(SimulatorLine, LinkPointsAtThePtyAndGoesOnStop) {
  TempDir dir;
  const std::string link = dir.file("module");
  {
    ModuleSimulator sim(optionsFor(vyn::ModuleTypeDIO, link));
    sim.start();
    EXPECT_EQ(sim.devicePath(), link);
    EXPECT_EQ(fs::read_symlink(link).string(), sim.ptyName());
    sim.stop();
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
    sim.start();  // serves again on a new pty behind the same link
    EXPECT_EQ(connectMaster(link) != nullptr, true);
  }
  EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
}

TEST(SimulatorLine, LinkPathHoldingAnotherFileIsRefused) {
  TempDir dir;
  const std::string path = dir.file("plain");
  std::fclose(std::fopen(path.c_str(), "w"));
  EXPECT_THROW(ModuleSimulator(optionsFor(vyn::ModuleTypeAIN, path)), std::exception);
  EXPECT_TRUE(fs::is_regular_file(path));
}

TEST(SimulatorLine, UnknownModuleTypeIsRefused) {
  EXPECT_THROW(ModuleSimulator(optionsFor(0x0401)), std::invalid_argument);
}

TEST(SimulatorLine, ServesAcrossManyPortCycles) {
  TempDir dir;
  ModuleSimulator sim(optionsFor(vyn::ModuleTypeAOT, dir.file("module")));
  sim.start();
  for (int cycle = 0; cycle < 5; ++cycle) {
    Master m = connectMaster(sim.devicePath());
    uint16_t v = 0;
    ASSERT_EQ(modbus_read_input_registers(m.get(), vyn::RegModuleType - 1, 1, &v), 1)
        << "cycle " << cycle;
    EXPECT_EQ(v, vyn::ModuleTypeAOT);
  }
}

TEST(SimulatorLine, StopEndsPromptlyEvenInsideALateAnswer) {
  TempDir dir;
  ModuleSimulator sim(optionsFor(vyn::ModuleTypeAIN, dir.file("module")));
  sim.start();
  sim.setFault({Fault::Late, 0x02, 60000});
  Master m = connectMaster(sim.devicePath(), 100, 100);
  uint16_t v = 0;
  modbus_read_input_registers(m.get(), 0, 1, &v);  // the answer is now being held back
  const auto before = Clock::now();
  sim.stop();
  EXPECT_LT(Clock::now() - before, std::chrono::seconds(2));
}

TEST(SimulatorLine, PacedAnswerTakesTheWireTime) {
  TempDir dir;
  ModuleSimulator sim(optionsFor(vyn::ModuleTypeAIN, dir.file("module"), 1200));
  sim.start();
  Master m = connectMaster(sim.devicePath(), 100, 2000);
  std::vector<uint16_t> v(8);
  const auto before = Clock::now();
  ASSERT_EQ(modbus_read_input_registers(m.get(), 0, 8, v.data()), 8);
  // request 8 bytes + answer 21 bytes at 1200 baud, 8.3 ms a byte: about 240 ms
  EXPECT_GE(Clock::now() - before, std::chrono::milliseconds(200));
}

#ifdef VYN708K_SIM_PROGRAM
// The program as a child: first line the device, commands on stdin, and the
// end of stdin ends it and removes the link.
TEST(SimulatorProgram, ServesTakesCommandsAndEndsWithStdin) {
  TempDir dir;
  const std::string link = dir.file("module");
  int toChild[2], fromChild[2];
  ASSERT_EQ(pipe(toChild), 0);
  ASSERT_EQ(pipe(fromChild), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    dup2(toChild[0], STDIN_FILENO);
    dup2(fromChild[1], STDOUT_FILENO);
    close(toChild[1]);
    close(fromChild[0]);
    execl(VYN708K_SIM_PROGRAM, "vyn708k-sim", "--type", "0101", "--address", "17", "--link",
          link.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(toChild[0]);
  close(fromChild[1]);
  FILE* out = fdopen(fromChild[0], "r");
  char line[512] = {};
  ASSERT_NE(std::fgets(line, sizeof line, out), nullptr);
  EXPECT_EQ(std::string(line), link + "\n");

  const std::string command = "type 0401\n";
  ASSERT_EQ(write(toChild[1], command.data(), command.size()),
            static_cast<ssize_t>(command.size()));
  ASSERT_NE(std::fgets(line, sizeof line, out), nullptr);
  EXPECT_EQ(std::string(line), "ok\n");
  {
    Master m = connectMaster(link, 17);
    uint16_t v = 0;
    ASSERT_EQ(modbus_read_input_registers(m.get(), vyn::RegModuleType - 1, 1, &v), 1);
    EXPECT_EQ(v, 0x0401);
  }
  close(toChild[1]);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
  std::fclose(out);
}

// Without commands to read (--no-commands, or stdin that is not a pipe, as a
// script's background job has) the program serves until a signal.
TEST(SimulatorProgram, ServesUntilATerminationSignalWithoutCommands) {
  for (bool devNullInput : {false, true}) {
    SCOPED_TRACE(devNullInput ? "stdin /dev/null" : "--no-commands");
    TempDir dir;
    const std::string link = dir.file("module");
    int toChild[2], fromChild[2];
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(fromChild), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      dup2(devNullInput ? open("/dev/null", O_RDONLY) : toChild[0], STDIN_FILENO);
      dup2(fromChild[1], STDOUT_FILENO);
      close(toChild[1]);
      close(fromChild[0]);
      const char* flag = devNullInput ? "--type" : "--no-commands";
      const char* flagValue = devNullInput ? "0201" : nullptr;
      execl(VYN708K_SIM_PROGRAM, "vyn708k-sim", "--link", link.c_str(), flag, flagValue,
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(toChild[0]);
    close(toChild[1]);  // the end of a command pipe must not stop it here
    close(fromChild[1]);
    FILE* out = fdopen(fromChild[0], "r");
    char line[512] = {};
    ASSERT_NE(std::fgets(line, sizeof line, out), nullptr);
    {
      Master m = connectMaster(link);
      uint16_t v = 0;
      EXPECT_EQ(modbus_read_input_registers(m.get(), vyn::RegModuleType - 1, 1, &v), 1);
    }
    kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
    std::fclose(out);
  }
}
#endif

}  // namespace
}  // namespace vynsim::test
