// mbpoll, a Modbus master program written elsewhere, against the simulator.
#include <cstdio>
#include <regex>

#include "SimTestSupport.h"
#include "module/RegisterMap.h"

namespace vynsim::test {
namespace {

// Runs mbpoll once on the device and returns what it printed.
// Values to write follow the device.
std::string mbpoll(const std::string& device, const std::string& args,
                   const std::string& values = {}) {
  const std::string command = "mbpoll -m rtu -a 100 -b 9600 -P none -1 -o 1 " + args + " '" +
                              device + "' " + values + " 2>&1";
  FILE* p = popen(command.c_str(), "r");
  if (!p) return {};
  std::string out;
  char buf[256];
  while (std::fgets(buf, sizeof buf, p)) out += buf;
  pclose(p);
  return out;
}

// The value mbpoll shows for a reference, or -1.
long shownValue(const std::string& output, int reference) {
  std::smatch m;
  const std::regex pattern("\\[" + std::to_string(reference) + "\\]:\\s*(-?\\d+)");
  return std::regex_search(output, m, pattern) ? std::stol(m[1]) : -1;
}

class MbpollTest : public SimulatorTest {
 protected:
  void SetUp() override {
    startSimulator(optionsFor(vyn::ModuleTypeAOT));
    master.reset();  // mbpoll is the master here
  }
};

TEST_F(MbpollTest, ReadsTheModuleTypeWord) {
  const std::string out = mbpoll(sim->devicePath(), "-t 3 -r 195 -c 1");
  EXPECT_EQ(shownValue(out, 195), vyn::ModuleTypeAOT) << out;
}

TEST_F(MbpollTest, WritesAndReadsBackAHoldingRegister) {
  const std::string written = mbpoll(sim->devicePath(), "-t 4 -r 204", "1234");
  EXPECT_EQ(sim->holdingRegister(vyn::RegDropOutputTime), 1234) << written;
  const std::string out = mbpoll(sim->devicePath(), "-t 4 -r 204 -c 1");
  EXPECT_EQ(shownValue(out, 204), 1234) << out;
}

}  // namespace
}  // namespace vynsim::test
