// Analog channels: the arithmetic, and the values a master reads.
#include <cmath>
#include <limits>

#include "AnalogScaling.h"
#include "SimCommands.h"
#include "SimTestSupport.h"
#include "module/RegisterMap.h"
#include "module/SaveGuardWords.h"

namespace vynsim::test {
namespace {

// One scale code and the range it must select: volts, or milliamperes when current is true.
struct RangeCase {
  uint16_t scale;
  double low, high;
  bool current;
};

TEST(AnalogScaling, RangeOfEachScaleCode) {
  // The last three codes all give 0 to 10 V, so an unknown range (0x1104) or kind (0x0301) falls
  // back to the same range as 0xFFFF. That result alone therefore does not tell a valid 0x1102
  // from a code that selects nothing.
  const RangeCase cases[] = {
      {0x1101, 0, 5, false},  {0x1102, 0, 10, false}, {0x1103, 1, 5, false},
      {0x0101, 0, 10, true},  {0x0102, 0, 20, true},  {0x0203, 4, 20, true},
      {0xFFFF, 0, 10, false}, {0x1104, 0, 10, false}, {0x0301, 0, 10, false},  // not set
  };
  for (const RangeCase& c : cases) {
    const AnalogRange r = rangeOfScale(c.scale);
    EXPECT_EQ(r.low, c.low) << std::hex << c.scale;
    EXPECT_EQ(r.high, c.high) << std::hex << c.scale;
    EXPECT_EQ(r.current, c.current) << std::hex << c.scale;
  }
}

constexpr double Infinity = std::numeric_limits<double>::infinity();

// The fraction places the stimulus within the range, 0 at its low end and 1 at its high end. The
// scaled value puts those ends at 0x4000 and 0xC000, which leaves room on both sides for readings
// outside the range.
struct InputCase {
  uint16_t scale;
  double fraction;
  int16_t raw;
  uint16_t scaled;
};

// The fraction becomes a reading, the reading a raw code, and the scaled value is worked back from
// that code. For 0x0203 at 1.0 that is 20 mA, 232 * 20 + 32 = 4672, then 0xC000. At 2.0 on 0x1102
// the 20 V would need 46112, so raw stops at 32767; this reads back as about 14.21 V, or 62940.
// NaN is a case of its own: raw 0 put through the calibration would not give scaled 0.
TEST(AnalogScaling, InputWithDefaultCalibrationFollowsTheStimulus) {
  // raw = 2304 * V + 32 or 232 * mA + 32
  const InputCase cases[] = {
      {0x1102, 0.0, 32, 0x4000},
      {0x1102, 0.5, 11552, 0x8000},
      {0x1102, 1.0, 23072, 0xC000},
      {0x1103, 0.0, 2336, 0x4000},
      {0x0203, 0.0, 960, 0x4000},
      {0x0203, 1.0, 4672, 0xC000},
      {0x1102, 2.0, 32767, 62940},  // beyond the converter: raw clamps, scaled follows the raw
      {0x1102, Infinity, 32767, 62940},
      {0x0203, 1e308, 32767, 0xFFFF},  // the reading itself overflows to an infinity
      {0x1102, -Infinity, -32768, 0},
      {0x1102, std::nan(""), 0, 0},  // no stimulus: nothing reaches the converter
  };
  for (const InputCase& c : cases) {
    const AnalogRange r = rangeOfScale(c.scale);
    // The default calibration depends on the kind of range, 2304 per volt or 232 per milliampere,
    // so it must be chosen from the same scale code that is passed in.
    const AnalogInputValues v =
        analogInput(c.fraction, c.scale, defaultInputCalibration(r.current));
    EXPECT_EQ(v.raw, c.raw) << std::hex << c.scale << " at " << c.fraction;
    EXPECT_EQ(v.scaled, c.scaled) << std::hex << c.scale << " at " << c.fraction;
  }
}

TEST(AnalogScaling, InputScaledValueUsesTheWorkingCalibration) {
  // A span twice the converter's reads half the reading: 10 V shows as 5 V.
  const AnalogInputValues v = analogInput(1.0, 0x1102, {4608, 32});
  // Raw stays at 2304 * 10 + 32, because the calibration passed in does not touch the converter's
  // side. Scaling back gives (23072 - 32) / 4608 = 5 V, the middle of 0 to 10 V.
  EXPECT_EQ(v.raw, 23072);
  EXPECT_EQ(v.scaled, 0x8000);
  // A span of 0 cannot be divided by, so the scaled value is defined as 0 here.
  EXPECT_EQ(analogInput(0.5, 0x1102, {0, 0}).scaled, 0);  // no usable span
}

// The output path runs the other way: scaled value to reading, then span * reading + offset.
// 0xC000 on 0x1102 is 10 V, so 160 * 10 + 2048 = 3648; 0x8000 on 0x0103 is 12 mA, the middle of 4
// to 20.
TEST(AnalogScaling, OutputRawCodeFollowsScaledValueThroughCalibration) {
  EXPECT_EQ(analogOutputRaw(0x4000, 0x1102, {160, 2048}), 2048);
  EXPECT_EQ(analogOutputRaw(0xC000, 0x1102, {160, 2048}), 3648);
  EXPECT_EQ(analogOutputRaw(0x8000, 0x0103, {80, 2304}), 80 * 12 + 2304);
  EXPECT_EQ(analogOutputRaw(0xC000, 0x1102, {160, -4000}), -2400);  // signed codes
}

class AnalogModuleTest : public SimulatorTest {
 protected:
  // Gives all eight channels the same calibration. The working block holds eight offsets first and
  // then eight spans, the reverse of the order inside a stored set. Writing the block changes no
  // stored set; the save that follows does.
  void saveCalibration(uint16_t span, int16_t offset) {
    std::vector<uint16_t> block(16);
    for (int i = 0; i < 8; ++i) {
      block[static_cast<size_t>(i)] = static_cast<uint16_t>(offset);
      block[static_cast<size_t>(i + 8)] = span;
    }
    writeBlock(vyn::RegCalOffsets, block);
    save(vyn::CmdSaveCalibration);
  }
  // The hardware code of all eight channels, stored as the tool stores it.
  void saveHardware(uint16_t code) {
    writeBlock(vyn::RegHardwareConfig, std::vector<uint16_t>(8, code));
    save(vyn::CmdSaveConfiguration);
  }
  // Register numbers count from 1 while libmodbus takes addresses from 0, hence first - 1. A
  // failed ASSERT in these void helpers leaves the helper alone, and the calling test goes on.
  void writeBlock(int first, const std::vector<uint16_t>& words) {
    const int n = static_cast<int>(words.size());
    ASSERT_EQ(modbus_write_registers(master.get(), first - 1, n, words.data()), n);
  }
  // A save takes both guard words, written in this order to the command's register. The register
  // reading 0 afterwards is the sign these tests use that the save is over.
  void save(uint16_t command) {
    writeHolding(command, vyn::SaveGuardWord1);
    writeHolding(command, vyn::SaveGuardWord2);
    ASSERT_EQ(readHolding(command), 0);
  }
  // Uses EXPECT because gtest's ASSERT macros need a void function. The vector has the requested
  // size even when the read fails, so callers can still index it.
  std::vector<uint16_t> readInputs(int first, int count) {
    std::vector<uint16_t> v(static_cast<size_t>(count));
    EXPECT_EQ(modbus_read_input_registers(master.get(), first - 1, count, v.data()), count);
    return v;
  }
};

TEST_F(AnalogModuleTest, InputChannelsFollowStimulusAndCalibration) {
  startSimulator(optionsFor(vyn::ModuleTypeAIN));
  // Stimulus channels count from 1, so channel 3 is found at offset 2 of each register block.
  sim->setAnalogStimulus(3, 1.0);
  EXPECT_EQ(readInput(vyn::RegScaledInputs + 2), 0xC000);
  EXPECT_EQ(readInput(vyn::RegRawInputs + 2), 23072);
  EXPECT_EQ(readInput(vyn::RegScaledInputs), 0x8000);  // others stay mid-range

  saveCalibration(4608, 32);
  // The input is still 10 V, but the doubled span makes it read as 5 V. Raw stays the same, as it
  // does not depend on the working calibration.
  EXPECT_EQ(readInput(vyn::RegScaledInputs + 2), 0x8000);
  EXPECT_EQ(readInput(vyn::RegRawInputs + 2), 23072);
  // stored into the set of the stored hardware configuration (voltage)
  EXPECT_EQ(readInput(vyn::RegStoredCalibration), 4608);
  // A stored set is 16 registers, eight spans and then eight offsets, so offset 16 is the first
  // span of the next set.
  EXPECT_EQ(readInput(vyn::RegStoredCalibration + 8), 32);
  EXPECT_EQ(readInput(vyn::RegStoredCalibration + 16), 232);  // current set untouched
}

TEST_F(AnalogModuleTest, OutputRawCodesFollowWrittenValues) {
  startSimulator(optionsFor(vyn::ModuleTypeAOT));
  std::vector<uint16_t> outputs(8, vyn::ScaledHigh);
  outputs[1] = vyn::ScaledLow;
  ASSERT_EQ(modbus_write_registers(master.get(), vyn::RegScaledOutputs - 1, 8, outputs.data()), 8);
  // With the calibration the module starts with, the high end is 160 * 10 + 2048 = 3648 and the
  // low end is the bare offset, 2048.
  EXPECT_EQ(readInput(vyn::RegRawOutputs), 3648);
  EXPECT_EQ(readInput(vyn::RegRawOutputs + 1), 2048);

  saveCalibration(160, -4000);
  // The raw code follows the new calibration without the output being written again: 160 * 10 -
  // 4000. Registers are unsigned, so the cast is needed to get the negative code back.
  EXPECT_EQ(static_cast<int16_t>(readInput(vyn::RegRawOutputs)), -2400);
}

TEST_F(AnalogModuleTest, StimulusIsSetPerChannelByCommand) {
  startSimulator(optionsFor(vyn::ModuleTypeAIN));
  applyCommand(*sim, parseCommand("stimulus 3 0.25"));
  // A quarter of the range is 0x4000 + 0.25 * 0x8000 = 0x6000; the neighbours keep their mid-range
  // start value.
  EXPECT_EQ(readInputs(vyn::RegScaledInputs, 4),
            (std::vector<uint16_t>{0x8000, 0x8000, 0x6000, 0x8000}));
  applyCommand(*sim, parseCommand("stimulus all 1"));
  EXPECT_EQ(readInputs(vyn::RegScaledInputs, 8), std::vector<uint16_t>(8, 0xC000));
}

// One scale code offered to a module whose stored hardware code is already set. The kind must suit
// the hardware, but the range need not repeat its low byte: 0x1103 is taken on 0x1102. 0xFFFF is
// taken even where no hardware is set.
struct ScaleCase {
  const char* name;
  uint16_t type;
  uint16_t storedHardware;
  uint16_t code;
  bool taken;
};

const ScaleCase ScaleCases[] = {
    {"AinVoltage_1101", vyn::ModuleTypeAIN, 0x1101, 0x1101, true},
    {"AinVoltage_1103", vyn::ModuleTypeAIN, 0x1102, 0x1103, true},
    {"AinVoltage_NoRange", vyn::ModuleTypeAIN, 0x1101, 0xFFFF, true},
    {"AinVoltage_Sink0203", vyn::ModuleTypeAIN, 0x1101, 0x0203, false},
    {"AinVoltage_Source0101", vyn::ModuleTypeAIN, 0x1101, 0x0101, false},
    {"AinVoltage_Zero", vyn::ModuleTypeAIN, 0x1101, 0x0000, false},
    {"AinVoltage_Range4", vyn::ModuleTypeAIN, 0x1101, 0x1104, false},
    {"AinVoltage_Range0", vyn::ModuleTypeAIN, 0x1101, 0x1100, false},
    {"AinCurrent_0203", vyn::ModuleTypeAIN, 0x0101, 0x0203, true},
    {"AinCurrent_1102", vyn::ModuleTypeAIN, 0x0102, 0x1102, false},
    {"AinCurrent_Kind03", vyn::ModuleTypeAIN, 0x0101, 0x0301, false},
    {"AotCurrent_Source", vyn::ModuleTypeAOT, 0x0101, 0x0103, true},
    {"AotCurrent_Sink", vyn::ModuleTypeAOT, 0x0101, 0x0201, true},
    {"AotCurrent_Voltage", vyn::ModuleTypeAOT, 0x0101, 0x1101, false},
    {"AotNotSet_Voltage", vyn::ModuleTypeAOT, 0x0000, 0x1101, false},
    {"AotNotSet_NoRange", vyn::ModuleTypeAOT, 0x0000, 0xFFFF, true},
};

class ScaleRefusalTest : public AnalogModuleTest,
                         public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleRefusalTest, ScaleBlockIsTakenOnlyWhenItFitsTheStoredHardware) {
  const ScaleCase& c = GetParam();
  startSimulator(optionsFor(c.type));
  saveHardware(c.storedHardware);
  // Seven channels carry the not-set code, which is accepted on any hardware used here, so the
  // answer depends on channel 5 alone.
  std::vector<uint16_t> before, block(8, vyn::ScaleNotSet);
  for (uint16_t n = vyn::RegScales; n < vyn::RegScales + 8; ++n)
    before.push_back(sim->holdingRegister(n));
  block[4] = c.code;
  const int answer = modbus_write_registers(master.get(), vyn::RegScales - 1, 8, block.data());
  std::vector<uint16_t> after;
  for (uint16_t n = vyn::RegScales; n < vyn::RegScales + 8; ++n)
    after.push_back(sim->holdingRegister(n));
  if (c.taken) {
    EXPECT_EQ(answer, 8);
    EXPECT_EQ(after, block);
  } else {
    EXPECT_EQ(answer, -1);
    // libmodbus reports the exception answer "illegal data value" as -1 with this errno, which
    // tells a refusal from a timeout.
    EXPECT_EQ(errno, EMBXILVAL);
    EXPECT_EQ(after, before) << "nothing of the block is taken";
  }
  // The same rule for a single register written on its own.
  EXPECT_EQ(modbus_write_register(master.get(), vyn::RegScales + 4 - 1, c.code), c.taken ? 1 : -1);
}

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of ScaleCase.
// Without it a failure would show the bytes of the struct.
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

// The row names become part of the test names, so they must be unique and use just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Scales, ScaleRefusalTest, ::testing::ValuesIn(ScaleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalogModuleTest, EachChannelIsCheckedAgainstItsOwnHardwareCode) {
  startSimulator(optionsFor(vyn::ModuleTypeAIN));
  // Changes the stored hardware code of channel 6 directly, leaving the others on voltage. The
  // same 0x0202 is then taken at index 5 and refused at index 6.
  sim->setInputRegister(vyn::RegHardwareConfig + 5, vyn::HwCurrentSingleEnded);
  std::vector<uint16_t> block(8, 0x1102);
  block[5] = 0x0202;
  ASSERT_EQ(modbus_write_registers(master.get(), vyn::RegScales - 1, 8, block.data()), 8);
  block[6] = 0x0202;
  EXPECT_EQ(modbus_write_registers(master.get(), vyn::RegScales - 1, 8, block.data()), -1);
}

// The sets lie 16 registers apart (143, 159, 175). An output module has no differential set, so
// 0x0102 matches none there.
struct CalibrationSetCase {
  const char* name;
  uint16_t type;
  uint16_t hardware;
  uint16_t firstSpan;  // of the set that follows the hardware; 0 for none
};

const CalibrationSetCase CalibrationSetCases[] = {
    {"AinVoltageSingleEnded", vyn::ModuleTypeAIN, 0x1101, 143},
    {"AinVoltageDifferential", vyn::ModuleTypeAIN, 0x1102, 143},
    {"AinCurrentSingleEnded", vyn::ModuleTypeAIN, 0x0101, 159},
    {"AinCurrentDifferential", vyn::ModuleTypeAIN, 0x0102, 175},
    {"AinNotSet", vyn::ModuleTypeAIN, 0x0000, 0},
    {"AotVoltage", vyn::ModuleTypeAOT, 0x1101, 143},
    {"AotCurrent", vyn::ModuleTypeAOT, 0x0101, 159},
    {"AotDifferentialIsNoSet", vyn::ModuleTypeAOT, 0x0102, 0},
};

class CalibrationSetTest : public AnalogModuleTest,
                           public ::testing::WithParamInterface<CalibrationSetCase> {};

// Storing a configuration loads its set as the working calibration; storing
// the calibration copies it into that set alone.
TEST_P(CalibrationSetTest, StoredSetsFollowTheStoredHardwareConfiguration) {
  const CalibrationSetCase& c = GetParam();
  startSimulator(optionsFor(c.type));
  const int setsCount = c.type == vyn::ModuleTypeAIN ? vyn::StoredCalibrationCountAIN
                                                     : vyn::StoredCalibrationCountAOT;
  saveCalibration(1000, -7);  // into the voltage set: the module starts on voltage
  const std::vector<uint16_t> sets = readInputs(vyn::RegStoredCalibration, setsCount);
  // Index 0 to 7 gives a span and 8 to 15 an offset. It must not be called when firstSpan is 0,
  // since the subtraction would then go below the start of the vector; the conditionals below see
  // to that.
  const auto set = [&sets, &c](int index) {
    return sets[static_cast<size_t>(c.firstSpan - vyn::RegStoredCalibration + index)];
  };

  saveHardware(c.hardware);
  const std::vector<uint16_t> working = readInputs(vyn::RegCalOffsets, 16);
  for (int i = 0; i < 8; ++i) {
    const size_t ch = static_cast<size_t>(i);
    // With no matching set nothing is loaded, and the working calibration keeps the -7 and 1000
    // saved above.
    EXPECT_EQ(working[ch], c.firstSpan ? set(8 + i) : static_cast<uint16_t>(-7)) << "offset " << i;
    EXPECT_EQ(working[8 + ch], c.firstSpan ? set(i) : 1000) << "span " << i;
  }

  saveCalibration(4321, -1234);
  // Starts from the sets as they were and changes just the one that follows the hardware. With
  // firstSpan 0 the loop does not run, so the save must leave all the sets alone.
  std::vector<uint16_t> expected = sets;
  for (int i = 0; c.firstSpan && i < 8; ++i) {
    expected[static_cast<size_t>(c.firstSpan - vyn::RegStoredCalibration + i)] = 4321;
    expected[static_cast<size_t>(c.firstSpan - vyn::RegStoredCalibration + 8 + i)] =
        static_cast<uint16_t>(-1234);
  }
  EXPECT_EQ(readInputs(vyn::RegStoredCalibration, setsCount), expected);
}

void PrintTo(const CalibrationSetCase& c, std::ostream* os) { *os << c.name; }

INSTANTIATE_TEST_SUITE_P(Sets, CalibrationSetTest, ::testing::ValuesIn(CalibrationSetCases),
                         [](const auto& info) { return std::string(info.param.name); });

// On a current configuration the module measures through the current set, so
// the scaled value follows the stimulus without a calibration of its own.
TEST_F(AnalogModuleTest, CurrentInputReadsTrueAfterItsConfigurationIsStored) {
  startSimulator(optionsFor(vyn::ModuleTypeAIN));
  // The hardware code has to be stored before the scales are written: 0x0203 is a current range
  // and would be refused while the module is still on voltage.
  saveHardware(vyn::HwCurrentSingleEnded);
  writeBlock(vyn::RegScales, std::vector<uint16_t>(8, 0x0203));
  save(vyn::CmdSaveScales);
  sim->setAnalogStimulus(1, 0.5);
  // Half of 4 to 20 mA is 12 mA, which lands in the middle of the scaled range.
  EXPECT_EQ(readInput(vyn::RegScaledInputs), 0x8000);
  EXPECT_EQ(readInput(vyn::RegRawInputs), 232 * 12 + 32);
}

}  // namespace
}  // namespace vynsim::test
