// vyn708k-bench-registers: times the register operations against the module
// simulator, which paces its answers at the line's baud rate, and compares
// each with its floor: the wire time of its request and answer frames (10 bits
// a byte) plus the 25 ms of silence that ends every read of an answer.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "ModuleSimulator.h"
#include "comms/SerialLine.h"
#include "comms/VYN_Modbus.h"
#include "module/RegisterMap.h"

namespace {

using namespace vyn;

// Sizes are whole RTU frames, address and CRC included, so their sum times ten bits gives the wire
// time.
struct Exchange {
  int requestBytes;
  int answerBytes;
};

struct Operation {
  const char* name;
  // FloorSeconds trusts this list, so it must match the traffic that run causes. A missing
  // exchange lowers the floor by its frames and one silence.
  std::vector<Exchange> exchanges;  // one per port cycle
  std::function<bool(ModuleLink&)> run;
};

constexpr int BitsPerByte = 10;
constexpr double SilenceAfterAnswer = 0.025;

// A read request has a fixed size. The answer wraps the data in address, function, byte count and
// CRC, so four registers give 8 data bytes and a 13-byte answer.
Exchange Read(int dataBytes) { return {8, 5 + dataBytes}; }
// The request carries address, function, start, count, byte count and CRC around the data, and the
// answer repeats only start and count. Eight registers are 25 bytes out and 8 back.
Exchange WriteMultiple(int dataBytes) { return {9 + dataBytes, 8}; }
constexpr Exchange WriteSingle{8, 8};

std::vector<Operation> Operations() {
  // The lambdas capture nothing and name these buffers directly, which works only because they are
  // static. They also outlive the returned list. The largest read here fills all 48 words.
  static uint16_t words[48];
  static bool bits[8];
  static const bool outputs[8] = {true, false, true, true, false, false, true, false};
  static const TWordArrayDynamic eight = {10, 20, 30, 40, 50, 60, 70, 80};
  static const TWordArrayDynamic sixteen(16, 1000);
  return {
      {"ReadInputRegisters 195 x1",
       {Read(2)},
       [](ModuleLink& l) { return ReadInputRegisters(l, RegModuleType, 1, words); }},
      {"ReadInputRegisters 801 x4",
       {Read(8)},
       [](ModuleLink& l) { return ReadInputRegisters(l, RegBoardIdentity, 4, words); }},
      {"ReadInputRegisters 143 x48",
       {Read(96)},
       [](ModuleLink& l) { return ReadInputRegisters(l, RegStoredCalibration, 48, words); }},
      {"ReadHoldingRegisters 109 x8",
       {Read(16)},
       [](ModuleLink& l) { return ReadHoldingRegisters(l, RegUpdateTimes, 8, words); }},
      {"WriteRegister 204",
       {WriteSingle},
       [](ModuleLink& l) { return WriteRegister(l, RegDropOutputTime, 0x0060); }},
      {"WriteRegisters 109 x8",
       {WriteMultiple(16)},
       [](ModuleLink& l) { return WriteRegisters(l, RegUpdateTimes, 8, eight); }},
      {"WriteRegisters 117 x16",
       {WriteMultiple(32)},
       [](ModuleLink& l) { return WriteRegisters(l, RegCalOffsets, 16, sixteen); }},
      {"ReadCoils 1 x8",
       {Read(1)},
       [](ModuleLink& l) { return ReadCoils(l, RegDigitalOutputs, 8, bits); }},
      {"ReadDiscreteInputs 1 x8",
       {Read(1)},
       [](ModuleLink& l) { return ReadDiscreteInputs(l, RegDigitalInputs, 8, bits); }},
      {"WriteCoils 1 x8",
       {WriteMultiple(1)},
       [](ModuleLink& l) { return WriteCoils(l, RegDigitalOutputs, 8, outputs); }},
      {"ExecuteSaveCommand 194",
       {WriteSingle, Read(2), WriteSingle, Read(2)},
       [](ModuleLink& l) { return ExecuteSaveCommand(l, CmdSaveUpdateTimes); }},
  };
}

double FloorSeconds(const Operation& operation, unsigned baud) {
  double seconds = 0;
  for (const Exchange& e : operation.exchanges) {
    // The conversion to double must come first: in integers 150 bits / 9600 would be 0.
    seconds += double(e.requestBytes + e.answerBytes) * BitsPerByte / baud + SilenceAfterAnswer;
  }
  return seconds;
}

// A rate missing from the table gives index 3 rather than an error, so a new rate in main must
// also be in the table.
uint8_t BaudRateIndexOf(unsigned baud) {
  for (uint8_t i = 0; i < BaudRateTable.size(); ++i) {
    if (BaudRateTable[i] == baud) return i;
  }
  return 3;
}

bool RunAt(unsigned baud, int repetitions) {
  vynsim::SimulatorOptions options;
  options.moduleType = ModuleTypeAIN;
  options.line.baudRate = baud;  // the module answers only at its own rate
  options.pacingBaud = baud;
  // Process id and rate keep the links of parallel runs and of the two rates apart.
  options.linkPath = "/tmp/vyn708k-bench-" + std::to_string(getpid()) + "-" + std::to_string(baud);
  vynsim::ModuleSimulator sim(options);
  sim.start();
  // The last argument makes the second rate's path replace the first one's.
  setenv("VYN708K_COM1", sim.devicePath().c_str(), 1);

  ModuleLink link;
  link.CommPort = std::make_unique<TQJComm>();
  link.CommPort->BaudRateIndex = BaudRateIndexOf(baud);
  link.CommPort->DataBitsIndex = 4;

  std::printf("\n%u baud, %d runs each (simulator paced at %u baud)\n", baud, repetitions, baud);
  std::printf("%-30s %12s %12s %8s\n", "operation", "measured ms", "floor ms", "ratio");
  bool allGood = true;
  for (const Operation& operation : Operations()) {
    // Its result is ignored, so a failure here is neither timed nor counted.
    operation.run(link);  // warm-up
    int failures = 0;
    const auto start = std::chrono::steady_clock::now();
    // Failed runs stay in the average, so a row marked with failures is no fair comparison with
    // its floor.
    for (int i = 0; i < repetitions; ++i) failures += operation.run(link) ? 0 : 1;
    const std::chrono::duration<double> total = std::chrono::steady_clock::now() - start;
    const double measured = total.count() / repetitions;
    const double floor = FloorSeconds(operation, baud);
    std::printf("%-30s %12.1f %12.1f %8.2f%s\n", operation.name, measured * 1000, floor * 1000,
                measured / floor, failures ? "  (failures)" : "");
    allGood = allGood && failures == 0;
  }
  sim.stop();
  return allGood;
}

}  // namespace

int main(int argc, char** argv) {
  // Text that is no number reads as 0 and becomes one run, which also keeps the division by
  // repetitions valid.
  const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  bool allGood = true;
  // RunAt stands left of && so that the second rate still runs after the first has failed.
  for (unsigned baud : {9600u, 115200u}) allGood = RunAt(baud, repetitions) && allGood;
  return allGood ? 0 : 1;
}
