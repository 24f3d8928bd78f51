// Analog channels: the arithmetic, and the values a master reads.
#include "AnalogScaling.h"
#include "SimTestSupport.h"
#include "comms/SaveGuardWords.h"
#include "module/RegisterMap.h"

namespace vynsim::test {
namespace {

struct RangeCase {
  uint16_t scale;
  double low, high;
  bool current;
};

TEST(AnalogScaling, RangeOfEachScaleCode) {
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

struct InputCase {
  uint16_t scale;
  double fraction;
  int16_t raw;
  uint16_t scaled;
};

TEST(AnalogScaling, InputWithDefaultCalibrationFollowsTheStimulus) {
  // raw = 2304 * V + 32 or 232 * mA + 32
  const InputCase cases[] = {
      {0x1102, 0.0, 32, 0x4000},   {0x1102, 0.5, 11552, 0x8000}, {0x1102, 1.0, 23072, 0xC000},
      {0x1103, 0.0, 2336, 0x4000}, {0x0203, 0.0, 960, 0x4000},   {0x0203, 1.0, 4672, 0xC000},
      {0x1102, 2.0, 32767, 62940},  // beyond the converter: raw clamps, scaled follows the raw
  };
  for (const InputCase& c : cases) {
    const AnalogRange r = rangeOfScale(c.scale);
    const AnalogInputValues v =
        analogInput(c.fraction, c.scale, defaultInputCalibration(r.current));
    EXPECT_EQ(v.raw, c.raw) << std::hex << c.scale << " at " << c.fraction;
    EXPECT_EQ(v.scaled, c.scaled) << std::hex << c.scale << " at " << c.fraction;
  }
}

TEST(AnalogScaling, InputScaledValueUsesTheWorkingCalibration) {
  // A span twice the converter's reads half the reading: 10 V shows as 5 V.
  const AnalogInputValues v = analogInput(1.0, 0x1102, {4608, 32});
  EXPECT_EQ(v.raw, 23072);
  EXPECT_EQ(v.scaled, 0x8000);
  EXPECT_EQ(analogInput(0.5, 0x1102, {0, 0}).scaled, 0);  // no usable span
}

TEST(AnalogScaling, OutputRawCodeFollowsScaledValueThroughCalibration) {
  EXPECT_EQ(analogOutputRaw(0x4000, 0x1102, {160, 2048}), 2048);
  EXPECT_EQ(analogOutputRaw(0xC000, 0x1102, {160, 2048}), 3648);
  EXPECT_EQ(analogOutputRaw(0x8000, 0x0103, {80, 2304}), 80 * 12 + 2304);
  EXPECT_EQ(analogOutputRaw(0xC000, 0x1102, {160, -4000}), -2400);  // signed codes
}

class AnalogModuleTest : public SimulatorTest {
 protected:
  void saveCalibration(uint16_t span, int16_t offset) {
    std::vector<uint16_t> block(16);
    for (int i = 0; i < 8; ++i) {
      block[static_cast<size_t>(i)] = static_cast<uint16_t>(offset);
      block[static_cast<size_t>(i + 8)] = span;
    }
    ASSERT_EQ(modbus_write_registers(master.get(), vyn::RegCalOffsets - 1, 16, block.data()), 16);
    writeHolding(vyn::CmdSaveCalibration, vyn::SaveGuardWord1);
    writeHolding(vyn::CmdSaveCalibration, vyn::SaveGuardWord2);
  }
};

TEST_F(AnalogModuleTest, InputChannelsFollowStimulusAndCalibration) {
  startSimulator(optionsFor(vyn::ModuleTypeAIN));
  sim->setAnalogStimulus(3, 1.0);
  EXPECT_EQ(readInput(vyn::RegScaledInputs + 2), 0xC000);
  EXPECT_EQ(readInput(vyn::RegRawInputs + 2), 23072);
  EXPECT_EQ(readInput(vyn::RegScaledInputs), 0x8000);  // others stay mid-range

  saveCalibration(4608, 32);
  EXPECT_EQ(readInput(vyn::RegScaledInputs + 2), 0x8000);
  EXPECT_EQ(readInput(vyn::RegRawInputs + 2), 23072);
  // stored into the set of the stored hardware configuration (voltage)
  EXPECT_EQ(readInput(vyn::RegStoredCalibration), 4608);
  EXPECT_EQ(readInput(vyn::RegStoredCalibration + 8), 32);
  EXPECT_EQ(readInput(vyn::RegStoredCalibration + 16), 232);  // current set untouched
}

TEST_F(AnalogModuleTest, OutputRawCodesFollowWrittenValues) {
  startSimulator(optionsFor(vyn::ModuleTypeAOT));
  std::vector<uint16_t> outputs(8, vyn::ScaledHigh);
  outputs[1] = vyn::ScaledLow;
  ASSERT_EQ(modbus_write_registers(master.get(), vyn::RegScaledOutputs - 1, 8, outputs.data()), 8);
  EXPECT_EQ(readInput(vyn::RegRawOutputs), 3648);
  EXPECT_EQ(readInput(vyn::RegRawOutputs + 1), 2048);

  saveCalibration(160, -4000);
  EXPECT_EQ(static_cast<int16_t>(readInput(vyn::RegRawOutputs)), -2400);
}

}  // namespace
}  // namespace vynsim::test
