// The register operations against the module simulator on a real pty: every
// operation reaches the module's tables, the guarded save command, and the
// simulator's faulty answers.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "ModuleSimulator.h"
#include "TestLink.h"
#include "comms/VYN_Modbus.h"
#include "module/RegisterMap.h"

namespace {

using namespace vyn;
using vyntest::LinkTo;

class RegisterOperations : public testing::Test {
 protected:
  void SetUp() override { Start(ModuleTypeDIO); }
  void TearDown() override { sim->stop(); }

  void Start(uint16_t moduleType) {
    vynsim::SimulatorOptions options;
    options.moduleType = moduleType;
    options.linkPath = vyntest::TempPath("module");
    sim = std::make_unique<vynsim::ModuleSimulator>(options);
    sim->start();
    link = LinkTo(sim->devicePath());
  }

  std::vector<uint8_t> FunctionsSent() const {
    std::vector<uint8_t> functions;
    for (const auto& request : sim->requests()) functions.push_back(request.function);
    return functions;
  }

  std::unique_ptr<vynsim::ModuleSimulator> sim;
  ModuleLink link;
};

TEST_F(RegisterOperations, ModuleTypeWordAndIdentityAreRead) {
  uint16_t type = 0;
  ASSERT_TRUE(ReadInputRegisters(link, RegModuleType, 1, &type));
  EXPECT_EQ(type, ModuleTypeDIO);
  uint16_t identity[BoardIdentityCount] = {};
  ASSERT_TRUE(ReadInputRegisters(link, RegBoardIdentity, BoardIdentityCount, identity));
  for (uint16_t i = 0; i < BoardIdentityCount; ++i) {
    EXPECT_EQ(identity[i], sim->inputRegister(static_cast<uint16_t>(RegBoardIdentity + i)));
  }
  ASSERT_EQ(sim->requests().size(), 2u);
  EXPECT_EQ(sim->requests()[0].address, RegModuleType - 1);
}

TEST_F(RegisterOperations, RegistersWrittenReadBackThroughBothFunctionCodes) {
  ASSERT_TRUE(WriteRegister(link, RegDropOutputTime, 0x0060));
  EXPECT_EQ(sim->holdingRegister(RegDropOutputTime), 0x0060);
  const TWordArrayDynamic times = {1, 2, 3, 500, 0x7FFF, 0x8000, 0xFFFE, 0};
  ASSERT_TRUE(WriteRegisters(link, RegUpdateTimes, 8, times));
  uint16_t readBack[8] = {};
  ASSERT_TRUE(ReadHoldingRegisters(link, RegUpdateTimes, 8, readBack));
  EXPECT_TRUE(std::equal(times.begin(), times.end(), readBack));
  EXPECT_EQ(FunctionsSent(), (std::vector<uint8_t>{6, 16, 3}));
}

TEST_F(RegisterOperations, CoilsArePackedBothWays) {
  bool outputs[DioDigitalChannels] = {};
  for (int i : {0, 2, 7, 8, 15}) outputs[i] = true;
  ASSERT_TRUE(WriteCoils(link, RegDigitalOutputs, DioDigitalChannels, outputs));
  for (uint16_t n = 1; n <= DioDigitalChannels; ++n) EXPECT_EQ(sim->coil(n), outputs[n - 1]) << n;

  bool coils[DioDigitalChannels] = {};
  ASSERT_TRUE(ReadCoils(link, RegDigitalOutputs, DioDigitalChannels, coils));
  EXPECT_TRUE(std::equal(std::begin(outputs), std::end(outputs), coils));

  bool inputs[DioDigitalChannels] = {};
  ASSERT_TRUE(ReadDiscreteInputs(link, RegDigitalInputs, DioDigitalChannels, inputs));
  for (uint16_t n = 1; n <= DioDigitalChannels; ++n)
    EXPECT_EQ(inputs[n - 1], sim->discreteInput(n)) << n;
}

TEST_F(RegisterOperations, DiscreteInputsSetOnTheModuleAreRead) {
  bool none[DioDigitalChannels] = {};
  ASSERT_TRUE(WriteCoils(link, RegDigitalOutputs, DioDigitalChannels, none));
  sim->setDiscreteInput(3, true);
  sim->setDiscreteInput(12, true);
  bool inputs[DioDigitalChannels];
  std::fill(std::begin(inputs), std::end(inputs), true);
  ASSERT_TRUE(ReadDiscreteInputs(link, RegDigitalInputs, DioDigitalChannels, inputs));
  for (uint16_t n = 1; n <= DioDigitalChannels; ++n)
    EXPECT_EQ(inputs[n - 1], n == 3 || n == 12) << n;
}

struct SaveCase {
  const char* name;
  uint16_t commandRegister;
  vynsim::Fault fault;
  bool saved;
  std::vector<uint8_t> functions;  // one request per port cycle
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

const SaveCase SaveCases[] = {
    {"StoresTheBlockAfterFourCycles", CmdSaveUpdateTimes, vynsim::Fault::None, true, {6, 3, 6, 3}},
    {"NoEchoStopsAfterTwoCycles", CmdSaveUpdateTimes, vynsim::Fault::Exception, false, {6, 3}},
    {"RegisterNotClearedAfterFourCycles", RegUpdateTimes, vynsim::Fault::None, false, {6, 3, 6, 3}},
};

class SaveCommand : public RegisterOperations, public testing::WithParamInterface<SaveCase> {};

TEST_P(SaveCommand, AnswersWhetherTheModuleStoredTheBlock) {
  const SaveCase& c = GetParam();
  const TWordArrayDynamic times = {10, 20, 30, 40, 50, 60, 70, 80};
  ASSERT_TRUE(WriteRegisters(link, RegUpdateTimes, 8, times));
  sim->clearRequests();
  sim->setFault({c.fault});
  EXPECT_EQ(ExecuteSaveCommand(link, c.commandRegister), c.saved);
  EXPECT_EQ(FunctionsSent(), c.functions);
  for (const auto& request : sim->requests()) EXPECT_EQ(request.address, c.commandRegister - 1);
  sim->setFault({});
  uint16_t stored[8] = {};
  ASSERT_TRUE(ReadInputRegisters(link, RegUpdateTimes, 8, stored));
  EXPECT_EQ(std::equal(times.begin(), times.end(), stored), c.saved);
}

INSTANTIATE_TEST_SUITE_P(Save, SaveCommand, testing::ValuesIn(SaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct FaultCase {
  const char* name;
  vynsim::Fault fault;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

const FaultCase FaultCases[] = {
    {"WrongSlave", vynsim::Fault::WrongSlave},
    {"Exception", vynsim::Fault::Exception},
    {"BadCrc", vynsim::Fault::BadCrc},
    {"Truncated", vynsim::Fault::Truncated},
    {"PauseInside", vynsim::Fault::PauseInside},
    {"StalledLine", vynsim::Fault::StalledLine},  // the request never leaves: a silent line
};

class FaultyModule : public RegisterOperations, public testing::WithParamInterface<FaultCase> {};

TEST_P(FaultyModule, ReadFailsAndLeavesTheWordsAndTheNextReadSucceeds) {
  vynsim::FaultSettings fault;
  fault.kind = GetParam().fault;
  fault.delayMs = 100;
  sim->setFault(fault);
  uint16_t words[4] = {0xEEEE, 0xEEEE, 0xEEEE, 0xEEEE};
  EXPECT_FALSE(ReadInputRegisters(link, RegBoardIdentity, 4, words));
  for (uint16_t word : words) EXPECT_EQ(word, 0xEEEE);
  sim->setFault({});
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the rest of a paused answer
  EXPECT_TRUE(ReadInputRegisters(link, RegBoardIdentity, 4, words));
  EXPECT_EQ(words[0], sim->inputRegister(RegBoardIdentity));
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultyModule, testing::ValuesIn(FaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
