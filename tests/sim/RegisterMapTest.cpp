// The register map of each module type as a libmodbus master sees it.
#include <vector>

#include "SimTestSupport.h"
#include "module/RegisterMap.h"
#include "module/SaveGuardWords.h"

namespace vynsim::test {
namespace {

// Checks over a real Modbus line which registers each module type has and how they behave. Each
// TypeCase lists a type's setting blocks, and RegisterMapTest starts a fresh simulator of that
// type for every test. Settings are written to holding registers, while the input registers with
// the same numbers show the stored values; a block's save command carries the one over to the
// other. Register numbers count from one, so direct libmodbus calls subtract one. The tests at the
// end cover pulse input counting and slave addressing on a DIO module.
struct Block {
  uint16_t first;
  uint16_t count;
  uint16_t command;
};

// The commands without a block are save commands that other types use but this type must not carry
// out.
struct TypeCase {
  const char* name;
  uint16_t type;
  int digitalChannels;
  std::vector<Block> blocks;
  std::vector<uint16_t> commandsWithoutBlock;
};

// Command numbers do not follow block order: 194 saves the block at 109, while 192 saves the one
// at 117. DIO has no blocks at 117 and 133, so 192 and 193 are listed as lacking there.
const TypeCase TypeCases[] = {
    {"DIO", vyn::ModuleTypeDIO, 16, {{101, 4, 191}, {109, 8, 194}}, {192, 193}},
    {"AIN",
     vyn::ModuleTypeAIN,
     8,
     {{101, 8, 191}, {109, 8, 194}, {117, 16, 192}, {133, 9, 193}},
     {}},
    {"AOT",
     vyn::ModuleTypeAOT,
     8,
     {{101, 8, 191}, {109, 8, 194}, {117, 16, 192}, {133, 10, 193}},
     {}},
};

class RegisterMapTest : public SimulatorTest, public ::testing::WithParamInterface<TypeCase> {
 protected:
  void SetUp() override {
    SimulatorOptions options;
    options.moduleType = GetParam().type;
    startSimulator(options);
  }

  // Takes a one-based register number. A failed read is reported by the expectation, yet the
  // vector still comes back at full size, so callers can compare it without a length check.
  std::vector<uint16_t> readInputs(int first, int count) {
    std::vector<uint16_t> v(static_cast<size_t>(count));
    EXPECT_EQ(modbus_read_input_registers(master.get(), first - 1, count, v.data()), count);
    return v;
  }

  // The tool's save sequence: arm, read back, store, read back.
  bool executeSave(uint16_t command) {
    writeHolding(command, vyn::SaveGuardWord1);
    // Stops before the storing word if the first one did not read back, so nothing is stored
    // without a confirmed arm.
    if (readHolding(command) != vyn::SaveGuardWord1) return false;
    writeHolding(command, vyn::SaveGuardWord2);
    // The module clears the command register when it has stored the block; any other value here
    // means the save did not happen.
    return readHolding(command) == 0;
  }
};

TEST_P(RegisterMapTest, IdentityTypeAndCommunicationWords) {
  EXPECT_EQ(readInput(vyn::RegModuleType), GetParam().type);
  EXPECT_EQ(readInputs(vyn::RegBoardIdentity, 4),
            (std::vector<uint16_t>{0x0105, 0x1241, 0x0000, 0x1241}));
  // These are the default line settings as words: 96 for 9600 baud, 0x0011 for no parity and 1
  // stop bit.
  EXPECT_EQ(readHolding(vyn::RegBaudRate), 96);
  EXPECT_EQ(readHolding(vyn::RegParityStop), 0x0011);
  writeHolding(vyn::RegDropOutputTime, 1234);
  EXPECT_EQ(readHolding(vyn::RegDropOutputTime), 1234);
}

TEST_P(RegisterMapTest, SettingBlockReadsBackOnlyAfterItsSaveCommand) {
  for (const Block& block : GetParam().blocks) {
    SCOPED_TRACE(block.first);
    const std::vector<uint16_t> before = readInputs(block.first, block.count);
    std::vector<uint16_t> written;
    for (uint16_t i = 0; i < block.count; ++i) {  // scale codes fit the stored voltage setting
      // Scale codes cycle through 0x1101, 0x1102 and 0x1103. Elsewhere each register gets a value
      // built from its own number, so a shifted or swapped store would show.
      written.push_back(static_cast<uint16_t>(
          block.first == vyn::RegScales ? 0x1101 + i % 3 : 0x1100 + block.first + i));
    }
    ASSERT_EQ(modbus_write_registers(master.get(), block.first - 1, block.count, written.data()),
              block.count);
    // The write was accepted, but the input registers must still show the old stored values.
    EXPECT_EQ(readInputs(block.first, block.count), before);

    ASSERT_TRUE(executeSave(block.command));
    EXPECT_EQ(readInputs(block.first, block.count), written);
  }
}

TEST_P(RegisterMapTest, SaveCommandStoresOnlyOnTheSecondGuardWord) {
  const Block block = GetParam().blocks.front();
  const uint16_t stored = readInput(block.first);
  writeHolding(block.first, 0x1103);
  // The first guard word, a stray word and zero all stay in the command register as written and
  // store nothing.
  for (uint16_t word : {vyn::SaveGuardWord1, uint16_t{0x1234}, uint16_t{0}}) {
    writeHolding(block.command, word);
    EXPECT_EQ(readHolding(block.command), word);
    EXPECT_EQ(readInput(block.first), stored) << "stored on word " << word;
  }
  // The word before this one was zero, so the module stores on the second guard word alone; arming
  // first is the tool's own precaution.
  writeHolding(block.command, vyn::SaveGuardWord2);
  EXPECT_EQ(readHolding(block.command), 0);
  EXPECT_EQ(readInput(block.first), 0x1103);
}

TEST_P(RegisterMapTest, CommandOfABlockTheTypeLacksStoresNothing) {
  // Only DIO has entries here; for the other types the loop does not run.
  for (uint16_t command : GetParam().commandsWithoutBlock) {
    EXPECT_FALSE(executeSave(command)) << command;
  }
}

TEST_P(RegisterMapTest, CoilsLoopBackToDiscreteInputs) {
  const int n = GetParam().digitalChannels;
  std::vector<uint8_t> pattern(static_cast<size_t>(n));
  // Every third channel is on, which for 8 channels means 0, 3 and 6. The uneven pattern would
  // expose reversed or shifted bits.
  for (int i = 0; i < n; ++i) pattern[static_cast<size_t>(i)] = (i % 3 == 0) ? 1 : 0;
  ASSERT_EQ(modbus_write_bits(master.get(), 0, n, pattern.data()), n);

  std::vector<uint8_t> coils(static_cast<size_t>(n)), inputs(static_cast<size_t>(n));
  ASSERT_EQ(modbus_read_bits(master.get(), 0, n, coils.data()), n);
  ASSERT_EQ(modbus_read_input_bits(master.get(), 0, n, inputs.data()), n);
  EXPECT_EQ(coils, pattern);
  EXPECT_EQ(inputs, pattern);

  uint8_t beyond = 0;
  // Addresses count from zero, so n is the first one past the last channel and must be refused as
  // an illegal data address.
  EXPECT_EQ(modbus_read_input_bits(master.get(), n, 1, &beyond), -1);
  EXPECT_EQ(errno, EMBXILADD);
}

TEST_P(RegisterMapTest, PulseOutputCountsStepToTheirTargets) {
  // Output 1 at once (update time 0), output 2 one step per 32 ms.
  sim->setInputRegister(vyn::RegUpdateTimes, 0);
  // With update time 0 the count jumps straight to 500, so the very next read must already show
  // it.
  writeHolding(vyn::RegPulseOutTargets, 500);
  writeHolding(vyn::RegPulseOutTargets + 1, 3);
  EXPECT_EQ(readHolding(vyn::RegPulseOutTargets), 500);
  EXPECT_EQ(readInput(vyn::RegPulseOutCounts), 500);

  uint16_t count = 0;
  // Three steps of 32 ms need about 100 ms; the loop allows at least 2 s for a slow machine. The
  // check inside it catches a count that runs past its target.
  for (int i = 0; i < 200 && count != 3; ++i) {
    count = readInput(vyn::RegPulseOutCounts + 1);
    ASSERT_LE(count, 3);
    usleep(10000);
  }
  EXPECT_EQ(count, 3);
}

TEST_P(RegisterMapTest, RequestLogHoldsWhatWasAsked) {
  sim->clearRequests();
  const uint16_t values[2] = {7, 9};
  modbus_write_registers(master.get(), 124, 2, values);
  const uint8_t bits[3] = {1, 0, 1};
  modbus_write_bits(master.get(), 0, 3, bits);
  readInput(vyn::RegModuleType);

  // Addresses are logged as sent, counted from zero, so the type word at register 195 appears as
  // 194. Coils are logged packed with the first in the lowest bit: 1, 0, 1 becomes 0x05.
  const std::vector<LoggedRequest> log = sim->requests();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].function, 16);
  EXPECT_EQ(log[0].address, 124);
  EXPECT_EQ(log[0].count, 2);
  EXPECT_EQ(log[0].values, (std::vector<uint16_t>{7, 9}));
  EXPECT_EQ(log[1].function, 15);
  EXPECT_EQ(log[1].values, (std::vector<uint16_t>{0x05}));
  EXPECT_EQ(log[2].function, 4);
  EXPECT_EQ(log[2].address, 194);
  EXPECT_EQ(log[2].count, 1);
  EXPECT_EQ(log[2].slave, 100);
}

void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.name; }

INSTANTIATE_TEST_SUITE_P(ModuleTypes, RegisterMapTest, ::testing::ValuesIn(TypeCases),
                         [](const auto& info) { return std::string(info.param.name); });

class DioModuleTest : public SimulatorTest {
 protected:
  void SetUp() override {
    SimulatorOptions options;
    options.moduleType = vyn::ModuleTypeDIO;
    startSimulator(options);
  }
};

TEST_F(DioModuleTest, PulseInputCountCarriesIntoItsHighWord) {
  sim->setInputRegister(vyn::RegPulseInputCounts, 0);
  sim->setInputRegister(vyn::RegPulseInputCounts + 1, 0xFFF0);
  // The rate is raised last, once the count is seeded. From 0xFFF0 the low word overflows after 16
  // pulses, well under a millisecond at 60000 Hz. The next carry is more than a second away, so
  // polling every 5 ms finds the high word at 1.
  sim->setInputRegister(vyn::RegPulseInputRates, 60000);
  uint16_t count[2] = {0, 0};
  for (int i = 0; i < 100 && count[0] == 0; ++i) {
    ASSERT_EQ(modbus_read_input_registers(master.get(), vyn::RegPulseInputCounts - 1, 2, count), 2);
    usleep(5000);
  }
  EXPECT_EQ(count[0], 1);  // high word first
}

TEST_F(DioModuleTest, OtherSlaveAddressesAreIgnored) {
  modbus_set_slave(master.get(), 99);
  uint16_t v = 0;
  // A request for another slave gets no answer at all, not an exception, so the master sees a
  // timeout.
  EXPECT_EQ(modbus_read_input_registers(master.get(), vyn::RegModuleType - 1, 1, &v), -1);
  EXPECT_EQ(errno, ETIMEDOUT);

  sim->setSlaveAddress(99);
  EXPECT_EQ(modbus_read_input_registers(master.get(), vyn::RegModuleType - 1, 1, &v), 1);
  EXPECT_EQ(v, vyn::ModuleTypeDIO);
}

}  // namespace
}  // namespace vynsim::test
