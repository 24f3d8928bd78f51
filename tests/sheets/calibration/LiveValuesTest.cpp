// The polls of the calibration sheets: the live raw values, and on "AOT Calibration"
// the "All AOT" value driven to every output at each tick.
#include <QRadioButton>
#include <functional>

#include "CalibrationFixture.h"

namespace vyn {
namespace {

using namespace test;

// Calls the form's timer handler by hand, since the fixture's Connect stops the real timer, and
// checks what a tick shows and writes. On the input sheet, stimuli set on the simulated module
// come back as signed raw values, in decimal or in hex. On the output sheet a tick ends by writing
// the "All AOT" entry to the eight output registers, so the raw codes that result are shown one
// tick later.
TEST_F(CalibrationFixture, AINTickShowsTheRawConverterValuesSigned) {
  Connect(ModuleTypeAIN);
  CalibrationControls& sheet = ShowCalSheet();
  // The three points lie on one line, raw = 32 + 23040 x fraction: 1.0 gives 23072 and -0.1 gives
  // 32 - 2304 = -2272.
  module->sim.setAnalogStimulus(1, 0.0);   // 0 V: raw 32
  module->sim.setAnalogStimulus(2, 1.0);   // 10 V: raw 23072
  module->sim.setAnalogStimulus(3, -0.1);  // -1 V: raw -2272
  form->ModbusTimerTimer();
  EXPECT_EQ(sheet.LiveRawTexts[0]->text(), "32");
  EXPECT_EQ(sheet.LiveRawTexts[1]->text(), "23072");
  EXPECT_EQ(sheet.LiveRawTexts[2]->text(), "-2272");
  form->Hex1Click();
  form->ModbusTimerTimer();
  EXPECT_EQ(sheet.LiveRawTexts[1]->text(), "$5A20");
  EXPECT_EQ(sheet.LiveRawTexts[2]->text(), "$FFFFF720");
  // Function 16 is Modbus "write multiple registers". The log has not been cleared since the sheet
  // was shown, so this covers both ticks.
  for (const vynsim::LoggedRequest& request : module->sim.requests()) {
    EXPECT_NE(request.function, 16) << "the input sheet writes nothing";
  }
}

struct LevelCase {
  const char* name;
  bool hex;
  // A callable, so that one test body serves button clicks, typed texts and a cleared box alike.
  std::function<void(TCalibrationSheets&)> choose;
  const char* shown;  // "All AOT" after the choice
  uint16_t driven;    // the word each output gets at the next tick
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class AllAOT : public CalibrationFixture, public testing::WithParamInterface<LevelCase> {};

TEST_P(AllAOT, IsDrivenToEveryOutputAtTheNextTick) {
  const LevelCase& c = GetParam();
  Connect(ModuleTypeAOT);
  // Hex has to be on before the choice is made, because the High button fills the box in the
  // number format of the moment.
  if (c.hex) form->Hex1Click();
  ShowCalSheet();
  c.choose(Calibration());
  EXPECT_EQ(Calibration().AOTCalAllEdit->text(), c.shown);
  form->ModbusTimerTimer();
  const auto requests = module->sim.requests();
  ASSERT_FALSE(requests.empty());
  // The last request of the tick is the write, which carries all eight words at once.
  const vynsim::LoggedRequest& write = requests.back();
  EXPECT_EQ(write.function, 16);
  EXPECT_EQ(write.address, RegScaledOutputs - 1);
  EXPECT_EQ(write.values, std::vector<uint16_t>(8, c.driven));
  EXPECT_EQ(Calibration().AOTCalAllEdit->text(), c.shown) << "the tick leaves the entry alone";
  for (uint16_t n = 1; n <= 8; ++n) EXPECT_EQ(module->sim.holdingRegister(n), c.driven);
}

// An empty box drives 0, and a $ entry is taken as hex with the decimal display on. Of a larger
// number the low sixteen bits are driven: 70000 - 65536 = 4464, while the box keeps showing 70000.
INSTANTIATE_TEST_SUITE_P(
    Choices, AllAOT,
    testing::Values(
        LevelCase{"High", false, [](TCalibrationSheets& s) { s.AOTCalHighButton->click(); },
                  "49152", 0xC000},
        LevelCase{"HighInHex", true, [](TCalibrationSheets& s) { s.AOTCalHighButton->click(); },
                  "$C000", 0xC000},
        LevelCase{"Low", false, [](TCalibrationSheets& s) { s.AOTCalLowButton->click(); }, "16384",
                  0x4000},
        LevelCase{"LowAfterHigh", false,
                  [](TCalibrationSheets& s) {
                    s.AOTCalHighButton->click();
                    s.AOTCalLowButton->click();
                  },
                  "16384", 0x4000},
        LevelCase{"Empty", false, [](TCalibrationSheets& s) { s.AOTCalAllEdit->clear(); }, "", 0},
        LevelCase{"Typed", false, [](TCalibrationSheets& s) { s.AOTCalAllEdit->setText("$8000"); },
                  "$8000", 0x8000},
        LevelCase{"LowSixteenBits", false,
                  [](TCalibrationSheets& s) { s.AOTCalAllEdit->setText("70000"); }, "70000", 4464}),
    [](const testing::TestParamInfo<LevelCase>& info) { return info.param.name; });

TEST_F(CalibrationFixture, AOTTickShowsTheRawOutputCodesThatFollowTheOutputs) {
  Connect(ModuleTypeAOT);
  CalibrationControls& sheet = ShowCalSheet();
  // One tick would not be enough: the raw codes that belong to $C000 exist only after the first
  // tick has written it.
  Calibration().AOTCalHighButton->click();
  form->ModbusTimerTimer();  // drives $C000: 10 V on 0 to 10V
  form->ModbusTimerTimer();  // reads the raw codes that followed
  EXPECT_EQ(Texts(sheet.LiveRawTexts), std::vector<std::string>(8, "3648"));  // 160 x 10 + 2048
}

}  // namespace
}  // namespace vyn
