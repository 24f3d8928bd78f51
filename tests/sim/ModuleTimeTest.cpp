// The module's time-driven values, on a clock the test moves itself.
#include <gtest/gtest.h>

#include <chrono>

#include "ModuleModel.h"
#include "module/RegisterMap.h"

namespace vynsim {
namespace {

using std::chrono::milliseconds;

TEST(ModuleTime, PulseOutputCountsStepTowardTheirTargetsAtTheStoredUpdateTimes) {
  const ModuleModel::Clock::time_point start = ModuleModel::Clock::now();
  ModuleModel model(vyn::ModuleTypeAIN, {}, start);
  // DIO1: stored 3 units (96 ms a step; the written, unsaved 1 does not count);
  // DIO2: stored 0, at once; DIO3: the default 1 unit (32 ms), counting down.
  model.setInputRegister(vyn::RegUpdateTimes, 3);
  model.setHoldingRegister(vyn::RegUpdateTimes, 1);
  model.setInputRegister(vyn::RegUpdateTimes + 1, 0);
  model.setInputRegister(vyn::RegPulseOutCounts + 2, 20);
  model.setHoldingRegister(vyn::RegPulseOutTargets, 10);
  model.setHoldingRegister(vyn::RegPulseOutTargets + 1, 500);
  model.setHoldingRegister(vyn::RegPulseOutTargets + 2, 17);

  struct Step {
    int atMs;
    uint16_t dio1, dio2, dio3;
  };
  const Step steps[] = {
      {48, 0, 500, 19}, {100, 1, 500, 17}, {500, 5, 500, 17}, {2000, 10, 500, 17}};
  for (const Step& s : steps) {
    model.advance(start + milliseconds(s.atMs));
    EXPECT_EQ(model.inputRegister(vyn::RegPulseOutCounts), s.dio1) << s.atMs << " ms";
    EXPECT_EQ(model.inputRegister(vyn::RegPulseOutCounts + 1), s.dio2) << s.atMs << " ms";
    EXPECT_EQ(model.inputRegister(vyn::RegPulseOutCounts + 2), s.dio3) << s.atMs << " ms";
  }
}

TEST(ModuleTime, PulseInputCountsAdvanceAtTheirRates) {
  const ModuleModel::Clock::time_point start = ModuleModel::Clock::now();
  ModuleModel model(vyn::ModuleTypeDIO, {}, start);
  const auto count = [&model](int input) {
    const uint16_t high = static_cast<uint16_t>(vyn::RegPulseInputCounts + 2 * input);
    return uint32_t{model.inputRegister(high)} << 16 | model.inputRegister(high + 1);
  };
  // The rates a module starts with: 10, 20, 50 and 100 Hz.
  model.advance(start + milliseconds(2500));
  EXPECT_EQ(count(0), 25u);
  EXPECT_EQ(count(3), 250u);
  model.advance(start + milliseconds(4050));  // fractions carry over
  EXPECT_EQ(count(0), 40u);
  EXPECT_EQ(count(1), 81u);
  EXPECT_EQ(count(2), 202u);
  EXPECT_EQ(count(3), 405u);

  model.setInputRegister(vyn::RegPulseInputRates + 1, 60000);
  model.setInputRegister(vyn::RegPulseInputCounts + 2, 0);
  model.setInputRegister(vyn::RegPulseInputCounts + 3, 0xFFF0);
  model.advance(start + milliseconds(4051));
  EXPECT_EQ(count(1), 0x1002Cu);  // 60 more, carried into the high word
}

// A long time without a request brings more pulses than 32 bits hold: the count wraps
// as the module's counter does.
TEST(ModuleTime, PulseInputCountsWrapAtThirtyTwoBits) {
  struct Case {
    std::chrono::seconds after;
    uint32_t count;  // 65535 pulses a second since the start, modulo 2^32
  };
  const Case cases[] = {
      {std::chrono::hours(20), 423552704u},          // 4718520000 pulses: one wrap
      {std::chrono::hours(24 * 1000), 1457103872u},  // 5662224000000 pulses: 1318 wraps
  };
  for (const Case& c : cases) {
    const ModuleModel::Clock::time_point start = ModuleModel::Clock::now();
    ModuleModel model(vyn::ModuleTypeDIO, {}, start);
    model.setInputRegister(vyn::RegPulseInputRates, 65535);
    model.advance(start + c.after);
    const uint32_t count = uint32_t{model.inputRegister(vyn::RegPulseInputCounts)} << 16 |
                           model.inputRegister(vyn::RegPulseInputCounts + 1);
    EXPECT_EQ(count, c.count) << c.after.count() << " s";
  }
}

TEST(ModuleTime, UnknownTypeOrLineSettingsAreRefused) {
  EXPECT_THROW(ModuleModel(0x0401), std::invalid_argument);
  EXPECT_THROW(ModuleModel(vyn::ModuleTypeDIO, {300}), std::invalid_argument);
}

}  // namespace
}  // namespace vynsim
