// The register operations against the module simulator on a real pty: every
// operation reaches the module's tables, the guarded save command, and the
// simulator's faulty answers.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include "SimulatedModule.h"
#include "TestLink.h"
#include "comms/VYN_Modbus.h"
#include "module/RegisterMap.h"

namespace {

using namespace vyn;
using vyntest::LinkTo;

class RegisterOperations : public testing::Test {
 protected:
  // Derived fixtures that need another module type or line replace this and call Start themselves,
  // so each test builds a single simulator.
  void SetUp() override { Start(ModuleTypeDIO); }

  // Replaces the module and aims a fresh link at its device. The 100 given to the simulator is
  // also the slave address LinkTo uses by default, so the two have to change together.
  void Start(uint16_t moduleType, unsigned pacingBaud = 0, vynsim::LineSettings line = {}) {
    vynsim::SimulatorOptions options = vyn::test::ModuleOptions(moduleType, 100, line);
    options.pacingBaud = pacingBaud;
    // The old module goes before the new one is built; make_unique alone would construct the
    // second while the first still lived. Until the assignment below, sim points at a destroyed
    // object.
    module.reset();
    module = std::make_unique<vyn::test::SimulatedModule>(options);
    sim = &module->sim;
    link = LinkTo(module->Device());
  }

  // Function codes in the order the simulator received them, which lets a test check how an
  // operation talks on the wire and not just its result.
  std::vector<uint8_t> FunctionsSent() const {
    std::vector<uint8_t> functions;
    for (const auto& request : sim->requests()) functions.push_back(request.function);
    return functions;
  }

  // Builds the settings from scratch, so nothing of an earlier fault carries over, and a delay
  // left out goes back to 0.
  void SetFault(vynsim::Fault kind, int delayMs = 0) {
    vynsim::FaultSettings fault;
    fault.kind = kind;
    fault.delayMs = delayMs;
    sim->setFault(fault);
  }

  // Owns the simulator that sim points into. Members are destroyed in reverse order, so link and
  // its port go before the device they use.
  std::unique_ptr<vyn::test::SimulatedModule> module;
  vynsim::ModuleSimulator* sim = nullptr;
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
  // Two requests for two calls: the identity words come in one frame, however many there are.
  ASSERT_EQ(sim->requests().size(), 2u);
  // Register constants count from 1, while the address in the frame counts from 0, hence the
  // subtraction here and in the save tests.
  EXPECT_EQ(sim->requests()[0].address, RegModuleType - 1);
}

TEST_F(RegisterOperations, RegistersWrittenReadBackThroughBothFunctionCodes) {
  ASSERT_TRUE(WriteRegister(link, RegDropOutputTime, 0x0060));
  EXPECT_EQ(sim->holdingRegister(RegDropOutputTime), 0x0060);
  // 0x7FFF, 0x8000 and 0xFFFE lie around and above the signed 16-bit limit, so a conversion
  // through a signed type that went wrong would show.
  const TWordArrayDynamic times = {1, 2, 3, 500, 0x7FFF, 0x8000, 0xFFFE, 0};
  ASSERT_TRUE(WriteRegisters(link, RegUpdateTimes, 8, times));
  uint16_t readBack[8] = {};
  ASSERT_TRUE(ReadHoldingRegisters(link, RegUpdateTimes, 8, readBack));
  EXPECT_TRUE(std::equal(times.begin(), times.end(), readBack));
  // A single register goes out with function 6, a block with 16, and holding registers come back
  // with 3; each operation takes exactly one request.
  EXPECT_EQ(FunctionsSent(), (std::vector<uint8_t>{6, 16, 3}));
}

TEST_F(RegisterOperations, CoilsArePackedBothWays) {
  bool outputs[DioDigitalChannels] = {};
  // Modbus puts the first coil in the lowest bit, so these indexes make the data bytes 0x85 (bits
  // 0, 2, 7) and 0x81 (bits 0, 7). Indexes 7 and 8 sit on either side of the byte boundary, where
  // a packing slip would move a coil.
  for (int i : {0, 2, 7, 8, 15}) outputs[i] = true;
  ASSERT_TRUE(WriteCoils(link, RegDigitalOutputs, DioDigitalChannels, outputs));
  // The simulator numbers coils from 1 and the array from 0, so coil n belongs to outputs[n - 1].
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
  // Starting from true makes the read prove that it writes false for every input that is off;
  // entries it left alone would fail the check below.
  std::fill(std::begin(inputs), std::end(inputs), true);
  ASSERT_TRUE(ReadDiscreteInputs(link, RegDigitalInputs, DioDigitalChannels, inputs));
  for (uint16_t n = 1; n <= DioDigitalChannels; ++n)
    EXPECT_EQ(inputs[n - 1], n == 3 || n == 12) << n;
}

// One run of the save command: the register it is aimed at, the fault in force meanwhile, and the
// result and traffic expected.
struct SaveCase {
  const char* name;
  uint16_t commandRegister;
  vynsim::Fault fault;
  bool saved;
  std::vector<uint8_t> functions;  // one request per port cycle
};

// googletest finds this overload through the namespace of its argument, so it has to stay beside
// the type; failures then show the case name instead of raw bytes.
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

// The first and last rows send the same four requests, so only the return value and the stored
// block tell them apart. The last row aims the command at an ordinary holding register, which
// keeps the written word instead of clearing it. In the middle row the exception answers end the
// attempt after one write and one read.
const SaveCase SaveCases[] = {
    {"StoresTheBlockAfterFourCycles", CmdSaveUpdateTimes, vynsim::Fault::None, true, {6, 3, 6, 3}},
    {"NoEchoStopsAfterTwoCycles", CmdSaveUpdateTimes, vynsim::Fault::Exception, false, {6, 3}},
    {"RegisterNotClearedAfterFourCycles", RegUpdateTimes, vynsim::Fault::None, false, {6, 3, 6, 3}},
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one from RegisterOperations.
class SaveCommand : public RegisterOperations, public testing::WithParamInterface<SaveCase> {};

TEST_P(SaveCommand, AnswersWhetherTheModuleStoredTheBlock) {
  const SaveCase& c = GetParam();
  const TWordArrayDynamic times = {10, 20, 30, 40, 50, 60, 70, 80};
  ASSERT_TRUE(WriteRegisters(link, RegUpdateTimes, 8, times));
  // Drops the block write from the record, so that the function list holds the save command's own
  // requests. The fault is set after that write too, or the block would not reach the module.
  sim->clearRequests();
  sim->setFault({c.fault});
  EXPECT_EQ(ExecuteSaveCommand(link, c.commandRegister), c.saved);
  EXPECT_EQ(FunctionsSent(), c.functions);
  for (const auto& request : sim->requests()) EXPECT_EQ(request.address, c.commandRegister - 1);
  // The fault has to go before the stored block is read, or that read would fail as well.
  sim->setFault({});
  uint16_t stored[8] = {};
  // The same register number is read as input registers here: they show the stored copy, while the
  // write above went to the holding registers. Without a save they must differ from the eight
  // times.
  ASSERT_TRUE(ReadInputRegisters(link, RegUpdateTimes, 8, stored));
  EXPECT_EQ(std::equal(times.begin(), times.end(), stored), c.saved);
}

INSTANTIATE_TEST_SUITE_P(Save, SaveCommand, testing::ValuesIn(SaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A fault and the line state expected after it: nextWaits is compared with LineUnsettled() right
// after the failed read.
struct FaultCase {
  const char* name;
  vynsim::Fault fault;
  bool nextWaits;  // for the line to fall quiet: nothing came, or bytes were still coming
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

const FaultCase FaultCases[] = {
    {"WrongSlave", vynsim::Fault::WrongSlave, false},
    {"Exception", vynsim::Fault::Exception, false},
    {"BadCrc", vynsim::Fault::BadCrc, false},
    {"Truncated", vynsim::Fault::Truncated, false},      // short, ended on silence
    {"PauseInside", vynsim::Fault::PauseInside, false},  // four bytes, then 100 ms of silence
    {"StalledLine", vynsim::Fault::StalledLine, true},   // the request never leaves: a silent line
};

class FaultyModule : public RegisterOperations, public testing::WithParamInterface<FaultCase> {};

TEST_P(FaultyModule, ReadFailsAndLeavesTheWordsAndTheNextReadSucceeds) {
  SetFault(GetParam().fault, 100);
  // A marker pattern: a failed read must leave the caller's buffer as it was, even where part of
  // the answer arrived, as with PauseInside.
  uint16_t words[4] = {0xEEEE, 0xEEEE, 0xEEEE, 0xEEEE};
  EXPECT_FALSE(ReadInputRegisters(link, RegBoardIdentity, 4, words));
  for (uint16_t word : words) EXPECT_EQ(word, 0xEEEE);
  EXPECT_EQ(link.CommPort->LineUnsettled(), GetParam().nextWaits);
  sim->setFault({});
  // 300 ms outlasts the 100 ms pause set above, so the leftover bytes have come in before the next
  // request goes out and cannot arrive in the middle of its answer.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the rest of a paused answer
  EXPECT_TRUE(ReadInputRegisters(link, RegBoardIdentity, 4, words));
  EXPECT_EQ(words[0], sim->inputRegister(RegBoardIdentity));
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultyModule, testing::ValuesIn(FaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A module that cuts every answer short holds up no request: each read fails
// as soon as its answer has ended, and the one after the fault takes the
// module's own words.
TEST_F(RegisterOperations, ShortAnswersFailOneAfterAnotherWithoutAWaitForTheLine) {
  SetFault(vynsim::Fault::Truncated);
  uint16_t words[4] = {0xEEEE, 0xEEEE, 0xEEEE, 0xEEEE};
  // Repeated because a wait caused by one short answer would fall on the request after it; the
  // line must count as settled after every failure.
  for (int read = 1; read <= 3; ++read) {
    EXPECT_FALSE(ReadInputRegisters(link, RegBoardIdentity, 4, words)) << "read " << read;
    EXPECT_FALSE(link.CommPort->LineUnsettled()) << "read " << read;
  }
  for (uint16_t word : words) EXPECT_EQ(word, 0xEEEE);
  // Three requests for three reads: a failed read is not sent again by itself.
  EXPECT_EQ(sim->requests().size(), 3u);

  sim->setFault({});
  ASSERT_TRUE(ReadInputRegisters(link, RegBoardIdentity, 4, words));
  for (uint16_t i = 0; i < 4; ++i) {
    EXPECT_EQ(words[i], sim->inputRegister(static_cast<uint16_t>(RegBoardIdentity + i))) << i;
  }
}

// A module that answers only after the tool has given up (2.45 s): its answer
// arrives while the tool waits for the answer to its next request, which must
// not take it for its own.
TEST_F(RegisterOperations, LateAnswerIsNotTakenAsTheNextRequestsAnswer) {
  // 2750 ms in all, 300 ms past the point where the tool gives up, so the first read has failed
  // before its answer is sent.
  constexpr int BeyondTheToolsWaitMs = 2450 + 300;
  SetFault(vynsim::Fault::Late, BeyondTheToolsWaitMs);
  uint16_t type = 0xEEEE;
  EXPECT_FALSE(ReadInputRegisters(link, RegModuleType, 1, &type));
  uint16_t identity = 0xEEEE;
  // Both reads ask for one input register, and a Modbus read answer carries slave, function and
  // byte count but no address. The late module-type answer therefore has the very form this read
  // expects, and nothing inside the frame could show that it belongs to the earlier request.
  EXPECT_FALSE(ReadInputRegisters(link, RegBoardIdentity, 1, &identity))
      << "took the answer of the module-type read";
  EXPECT_EQ(identity, 0xEEEE);

  sim->setFault({});
  EXPECT_TRUE(ReadInputRegisters(link, RegBoardIdentity, 1, &identity));
  EXPECT_EQ(identity, sim->inputRegister(RegBoardIdentity));
  EXPECT_TRUE(ReadInputRegisters(link, RegModuleType, 1, &type));
  EXPECT_EQ(type, ModuleTypeDIO);
}

// ---- Write answers that echo something else ----------------------------------

using WriteTransaction = std::function<bool(TQJComm& port, std::string& errorText)>;

// One write and the fault that spoils its echo. The write runs twice, first with the fault and
// then without it.
struct EchoCase {
  const char* name;
  vynsim::Fault fault;
  WriteTransaction write;
};

void PrintTo(const EchoCase& c, std::ostream* os) { *os << c.name; }

const TWordArrayDynamic EightTimes = {1, 2, 3, 4, 5, 6, 7, 8};
// Coils 1 and 3 are on and the rest default to off. Ten coils do not fill whole bytes: they need
// two, 0x05 and 0x00.
const bool TenCoils[10] = {true, false, true};

// These wrappers give the port functions the common WriteTransaction shape. They work on the port
// rather than the link because the tests check the error text, and 100 is the simulator's slave
// address.
bool WriteDropOutputTime(TQJComm& port, std::string& errorText) {
  return PortWriteRegister(port, 100, RegDropOutputTime, errorText, 0x0060);
}
bool WriteUpdateTimes(TQJComm& port, std::string& errorText) {
  return PortWriteRegisters(port, 100, RegUpdateTimes, errorText, EightTimes, 8);
}
bool WriteTenCoils(TQJComm& port, std::string& errorText) {
  return PortWriteCoils(port, 100, RegDigitalOutputs, errorText, TenCoils, 10);
}
// Function 5, which the register operations never send: coil 1 on.
bool WriteSingleCoil(TQJComm& port, std::string& errorText) {
  // The master is driven directly, so the port has to be opened and closed here; closing it leaves
  // the second run of the same case to open it afresh.
  port.Open();
  TModbusMaster master(port);
  // Address 0 is coil 1 on the wire, and 0xFF00 is the Modbus value for on.
  const bool ok = master.ModbusWriteSingle(100, 0, 5, 0xFF00, errorText);
  port.Close();
  return ok;
}

// Each of the four write functions meets a wrong address and a wrong second word. For functions 15
// and 16 the echo holds the count in that place and not the data, which is why those rows are
// named Count.
const EchoCase EchoCases[] = {
    {"SingleRegisterAddress", vynsim::Fault::EchoAddress, WriteDropOutputTime},
    {"SingleRegisterValue", vynsim::Fault::EchoValue, WriteDropOutputTime},
    {"SingleCoilAddress", vynsim::Fault::EchoAddress, WriteSingleCoil},
    {"SingleCoilValue", vynsim::Fault::EchoValue, WriteSingleCoil},
    {"RegistersAddress", vynsim::Fault::EchoAddress, WriteUpdateTimes},
    {"RegistersCount", vynsim::Fault::EchoValue, WriteUpdateTimes},
    {"CoilsAddress", vynsim::Fault::EchoAddress, WriteTenCoils},
    {"CoilsCount", vynsim::Fault::EchoValue, WriteTenCoils},
};

class WrongEcho : public RegisterOperations, public testing::WithParamInterface<EchoCase> {};

TEST_P(WrongEcho, IsAnInvalidAnswerAndTheSoundEchoIsTakenAgain) {
  SetFault(GetParam().fault);
  std::string errorText;
  EXPECT_FALSE(GetParam().write(*link.CommPort, errorText));
  // A complete answer with the wrong echo gives the same message that its wording also uses for no
  // answer at all.
  EXPECT_EQ(errorText, "Invalid or no response.");
  sim->setFault({});
  EXPECT_TRUE(GetParam().write(*link.CommPort, errorText));
  // errorText still held the message of the failed write, so this also shows that a successful
  // write empties it.
  EXPECT_EQ(errorText, "");
}

INSTANTIATE_TEST_SUITE_P(Echoes, WrongEcho, testing::ValuesIn(EchoCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Long answers at slow line settings ---------------------------------------

struct SlowLineCase {
  const char* name;
  uint8_t parityIndex;
  uint8_t stopBitsIndex;
  unsigned pacingBaud;  // the simulator sends 10 bits a byte: this paces it as the line would
  uint16_t count;       // input registers from the stored calibration on
};

void PrintTo(const SlowLineCase& c, std::ostream* os) { *os << c.name; }

// An answer has 5 bytes around its data, so 40 registers make 85 bytes. At 12 bits each and 1200
// baud they take 850 ms, the same as 85 bytes of 10 bits at 1000 baud, hence the lower pacing rate
// in the second row.
const SlowLineCase SlowLineCases[] = {
    // 101 answer bytes: about 842 ms on the wire, more than a read may last.
    {"StoredCalibrationOfAnAnalogInputModule", 0, 0, 1200, StoredCalibrationCountAIN},
    // 85 answer bytes of 12 bits (start, 8 data, parity, 2 stop): 850 ms.
    {"FortyRegistersWithParityAndTwoStopBits", 2, 1, 1000, 40},
};

class SlowLine : public RegisterOperations, public testing::WithParamInterface<SlowLineCase> {
 protected:
  void SetUp() override {
    const SlowLineCase& c = GetParam();
    // The index counts stop bits from 0 while the simulator takes their number, so index 1 becomes
    // two stop bits.
    Start(ModuleTypeAIN, c.pacingBaud, {1200, c.parityIndex, c.stopBitsIndex + 1});
  }
};

TEST_P(SlowLine, AnswerLongerThanAReadIsTakenWholeAt1200Baud) {
  const SlowLineCase& c = GetParam();
  // LinkTo leaves the port at 9600 baud without parity, so the settings have to be matched to the
  // simulator's line before the first read opens it.
  link.CommPort->BaudRateIndex = 0;  // 1200 baud
  link.CommPort->ParityIndex = c.parityIndex;
  link.CommPort->StopBitsIndex = c.stopBitsIndex;
  std::vector<uint16_t> words(c.count);
  ASSERT_TRUE(ReadInputRegisters(link, RegStoredCalibration, c.count, words.data()));
  // Every word is compared up to the last, since an answer cut off at the read limit would be
  // missing its tail.
  for (uint16_t i = 0; i < c.count; ++i) {
    EXPECT_EQ(words[i], sim->inputRegister(static_cast<uint16_t>(RegStoredCalibration + i))) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, SlowLine, testing::ValuesIn(SlowLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
