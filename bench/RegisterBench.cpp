// vyn708k-bench-registers: times the register operations against the module
// simulator, which paces its answers at the line's baud rate, and compares
// each with its floor: the wire time of its request and answer frames (10 bits
// a byte) plus the 25 ms of silence that ends every read of an answer. Each
// table is measured twice: at the timer slack the program was started with and
// at the fine slack that the tool and the simulator set for themselves.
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
#include "comms/TimerSlack.h"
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

// The mean time of each operation, or a negative time when a run failed.
// The simulator's thread takes the timer slack the caller has at this moment.
std::vector<double> MeasureAt(unsigned baud, int repetitions) {
  vynsim::SimulatorOptions options;
  options.moduleType = ModuleTypeAIN;
  options.line.baudRate = baud;  // the module answers only at its own rate
  options.pacingBaud = baud;
  options.linkPath = "/tmp/vyn708k-bench-" + std::to_string(getpid()) + "-" + std::to_string(baud);
  vynsim::ModuleSimulator sim(options);
  sim.start();
  setenv("VYN708K_COM1", sim.devicePath().c_str(), 1);

  ModuleLink link;
  link.CommPort = std::make_unique<TQJComm>();
  link.CommPort->BaudRateIndex = BaudRateIndexOf(baud);
  link.CommPort->DataBitsIndex = 4;

  std::vector<double> seconds;
  for (const Operation& operation : Operations()) {
    operation.run(link);  // warm-up
    int failures = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repetitions; ++i) failures += operation.run(link) ? 0 : 1;
    const std::chrono::duration<double> total = std::chrono::steady_clock::now() - start;
    seconds.push_back(failures ? -1.0 : total.count() / repetitions);
  }
  sim.stop();
  return seconds;
}

// Each operation at the two timer slacks: its time, the ratio to its floor and
// the time above the floor per exchange.
bool RunAt(unsigned baud, int repetitions, std::chrono::nanoseconds defaultSlack) {
  SetTimerSlack(defaultSlack);
  const std::vector<double> coarse = MeasureAt(baud, repetitions);
  SetTimerSlack(FineTimerSlack);
  const std::vector<double> fine = MeasureAt(baud, repetitions);

  std::printf("\n%u baud, %d runs each (simulator paced at %u baud)\n", baud, repetitions, baud);
  std::printf("%-28s %9s | %-27s | %-27s\n", "", "", "timer slack (default)", "timer slack 1 ns");
  std::printf("%-28s %9s | %9s %7s %9s | %9s %7s %9s\n", "operation", "floor ms", "ms", "ratio",
              "over ms", "ms", "ratio", "over ms");
  bool allGood = true;
  const std::vector<Operation> operations = Operations();
  for (size_t i = 0; i < operations.size(); ++i) {
    const Operation& operation = operations[i];
    const double floor = FloorSeconds(operation, baud);
    const double exchanges = double(operation.exchanges.size());
    std::printf("%-28s %9.1f", operation.name, floor * 1000);
    for (double measured : {coarse[i], fine[i]}) {
      if (measured < 0) {
        std::printf(" | %-27s", "(failures)");
      } else {
        std::printf(" | %9.2f %7.3f %9.3f", measured * 1000, measured / floor,
                    (measured - floor) / exchanges * 1000);
      }
      allGood = allGood && measured >= 0;
    }
    std::printf("\n");
  }
  return allGood;
}

}  // namespace

int main(int argc, char** argv) {
  const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  const std::chrono::nanoseconds defaultSlack = TimerSlack();
  std::printf("default timer slack %lld ns\n", static_cast<long long>(defaultSlack.count()));
  bool allGood = true;
  for (unsigned baud : {9600u, 115200u})
    allGood = RunAt(baud, repetitions, defaultSlack) && allGood;
  return allGood ? 0 : 1;
}
