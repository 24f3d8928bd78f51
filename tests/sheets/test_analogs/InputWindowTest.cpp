// The analog input test window: live readings, the expected reading of each channel's
// range, the copy buttons, and the pass boxes within the tolerance.
#include <QPushButton>

#include "TestWindowFixture.h"

namespace vyn {
namespace {

using namespace test;

TEST_F(TestWindowFixture, TickShowsEachScaledInputInFourHexadecimalDigits) {
  Connect(ModuleTypeAIN);
  // The stimulus is a fraction of the channel's range, and the reading is $4000 plus that fraction
  // of $8000: 0.0 gives $4000, 0.5 gives $8000, 1.0 gives $C000.
  for (int channel = 1; channel <= 8; ++channel) module->sim.setAnalogStimulus(channel, 0.5);
  module->sim.setAnalogStimulus(2, 0.0);
  module->sim.setAnalogStimulus(3, 1.0);
  TTestAINsForm& window = InputWindow();
  std::vector<std::string> live;
  std::vector<std::string> afterFailedRead;
  OpenModally(window, [&] {
    window.TestModbusTimerTimer();
    live = Texts(window.LiveAIN);
    // The next tick gets no answer. All eight fields must then fall to $0000 rather than keep the
    // last readings, and no message may appear.
    module->sim.setFault({vynsim::Fault::Silent});
    window.TestModbusTimerTimer();
    afterFailedRead = Texts(window.LiveAIN);
    // Lifted before the window closes, because the main poll takes over again then.
    module->sim.setFault({});
  });
  EXPECT_EQ(live, (std::vector<std::string>{"$8000", "$4000", "$C000", "$8000", "$8000", "$8000",
                                            "$8000", "$8000"}));
  EXPECT_EQ(afterFailedRead, std::vector<std::string>(8, "$0000"));
  EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(TestWindowFixture, ExpectedReadingFollowsEachChannelsRange) {
  Connect(ModuleTypeAIN);
  SetHardwareConfig(HwCurrentSingleEnded);
  // One code per channel, set before the opening because the window reads the scales then. For
  // channel 2, 12 of 20 mA gives 16384 + 0.6 * 32768 = 36044.8, rounded to 36045, which is $8CCD.
  const uint16_t scales[8] = {0x0203, 0x0202, 0x0201, 0x0103, ScaleNotSet, 0, 0x0203, 0x0203};
  for (int i = 0; i < 8; ++i) module->sim.setInputRegister(RegScales + i, scales[i]);
  TTestAINsForm& window = InputWindow();
  OpenModally(window, [&] { window.TestStimEdit->setText("12"); });
  // 12 mA: the middle of 4 to 20, 60 % of 0 to 20, 120 % of 0 to 10 (above $C000), and
  // far above the 0 to 1 of the codes that give no range in this window.
  EXPECT_EQ(Texts(window.ExRes), (std::vector<std::string>{"$8000", "$8CCD", "$D99A", "$FFFF",
                                                           "$FFFF", "$FFFF", "$8000", "$8000"}));
}

struct StimulusCase {
  const char* stimulus;
  const char* expected;  // on a 0 to 10V channel
};

class InputStimulus : public TestWindowFixture, public testing::WithParamInterface<StimulusCase> {};

// The reading is 16384 + stimulus / 10 * 32768. 2.5 gives 24576, $6000; 20 gives 81920, held at
// $FFFF; -10 gives -16384, shown as the 32-bit $FFFFC000. Below zero the limit is the smallest
// 32-bit integer, not 0.
TEST_P(InputStimulus, GivesTheExpectedReading) {
  Connect(ModuleTypeAIN);
  TTestAINsForm& window = InputWindow();
  OpenModally(window, [&] { window.TestStimEdit->setText(GetParam().stimulus); });
  EXPECT_EQ(Texts(window.ExRes), std::vector<std::string>(8, GetParam().expected));
}

// 1e30 still fits a 32-bit float and 1e39 does not; both must end at the upper limit. A text that
// is no number leaves the expected reading empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputStimulus,
    testing::Values(StimulusCase{"0", "$4000"}, StimulusCase{"5", "$8000"},
                    StimulusCase{"10", "$C000"}, StimulusCase{"2.5", "$6000"},
                    StimulusCase{"-10", "$FFFFC000"}, StimulusCase{"20", "$FFFF"},
                    // Far outside the range: held, not overflowed.
                    StimulusCase{"1e30", "$FFFF"}, StimulusCase{"-1e30", "$80000000"},
                    StimulusCase{"1e39", "$FFFF"}, StimulusCase{"abc", ""}, StimulusCase{"", ""}));

TEST_F(TestWindowFixture, CopiedReadingsPassWithinTheTolerance) {
  Connect(ModuleTypeAIN);
  for (int channel = 1; channel <= 8; ++channel) module->sim.setAnalogStimulus(channel, 0.5);
  module->sim.setAnalogStimulus(3, 0.52);  // about $8290, beyond $8000 + $0080
  TTestAINsForm& window = InputWindow();
  OpenModally(window, [&] {
    window.TestStimEdit->setText("5");
    // The tick fills the live readings that the copy buttons take over, so it has to come before
    // the clicks.
    window.TestModbusTimerTimer();
    for (QPushButton* copy : window.CopyBtn) copy->click();
    EXPECT_EQ(ColumnTexts(window.ResultGrid, 0), Texts(window.LiveAIN));
    EXPECT_EQ(Ticks(window.PassChk),
              (std::vector<bool>{true, true, false, true, true, true, true, true}));

    // Channel 3 reads about 655 counts above $8000 and $0300 is 768, so it passes now. The box
    // must follow the tolerance without a new copy.
    window.TolEdit->setText("$0300");
    EXPECT_TRUE(window.PassChk[2]->isChecked()) << "a wider tolerance";

    // Back to 128 counts: channel 1 passes from 32640 to 32896, both included. Each text set in
    // the grid must bring its box up to date at once.
    window.TolEdit->setText("$0080");
    const std::pair<const char*, bool> readings[] = {
        {"32896", true},   // $8080 typed in decimal: the upper bound
        {"32897", false},  // one count beyond
        {"$7F80", true},   // the lower bound
        {"$7F7F", false}, {"abc", false}, {"", false},
    };
    for (const auto& [reading, passes] : readings) {
      window.ResultGrid->item(0, 0)->setText(reading);
      EXPECT_EQ(window.PassChk[0]->isChecked(), passes) << reading;
    }
    // 32768 + 2147483647 is more than a signed 32-bit integer holds. A wrapped upper bound would
    // be negative and would fail the 100000.
    window.TolEdit->setText("$7FFFFFFF");
    window.ResultGrid->item(0, 0)->setText("100000");
    EXPECT_TRUE(window.PassChk[0]->isChecked()) << "the bounds do not wrap round";

    window.ClearBtn->click();
    EXPECT_EQ(ColumnTexts(window.ResultGrid, 0), std::vector<std::string>(8, ""));
    EXPECT_EQ(Ticks(window.PassChk), std::vector<bool>(8, false));
  });
  EXPECT_TRUE(recorder.messages.empty());
}

}  // namespace
}  // namespace vyn
