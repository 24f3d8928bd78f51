// Opening a test window: the hand-over between the poll timers, the module-type check
// with its message once per opening, and the reads of hardware configuration and scales.
#include <QPushButton>

#include "TestWindowFixture.h"
#include "app/common/UnitVYN_General.h"
#include "module/Encodings.h"

namespace vyn {
namespace {

using namespace test;

class EachWindow : public TestWindowFixture, public testing::WithParamInterface<uint16_t> {
 protected:
  TTestAnalogsForm& Window() {
    if (GetParam() == ModuleTypeAIN) return InputWindow();
    return OutputWindow();
  }
};

std::string WindowName(const testing::TestParamInfo<uint16_t>& info) {
  return info.param == ModuleTypeAIN ? "InputWindow" : "OutputWindow";
}

TEST_P(EachWindow, RunsItsOwnTimerWhileActiveAndHandsBackToThePollTimer) {
  Connect(GetParam());
  TTestAnalogsForm& window = Window();
  ASSERT_TRUE(form->ModbusTimer->isActive());
  bool pollRunning = true;
  bool ownRunning = false;
  OpenModally(window, [&] {
    pollRunning = form->ModbusTimer->isActive();
    ownRunning = window.TestModbusTimer->isActive();
  });
  EXPECT_FALSE(pollRunning);
  EXPECT_TRUE(ownRunning);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(form->ModbusTimer->isActive());
  EXPECT_FALSE(window.TestModbusTimer->isActive());

  // The poll timer runs after the window also when it did not run before.
  form->ModbusTimer->stop();
  OpenModally(window);
  EXPECT_TRUE(form->ModbusTimer->isActive());
  EXPECT_FALSE(window.TestModbusTimer->isActive());
  EXPECT_TRUE(recorder.messages.empty());
}

TEST_P(EachWindow, ShowsTheModuleTypeItsHardwareConfigurationAndEachChannelsScale) {
  Connect(GetParam());
  module->sim.setInputRegister(RegScales + 2, 0x1101);
  module->sim.setInputRegister(RegScales + 7, ScaleNotSet);
  TTestAnalogsForm& window = Window();
  OpenModally(window);
  const bool input = GetParam() == ModuleTypeAIN;
  EXPECT_EQ(window.TypeLabel->text(), input ? "Analog Input module" : "Analog Output module");
  EXPECT_EQ(window.HWLabel->text(), input ? "Voltage, single-ended" : "Voltage");
  EXPECT_EQ(window.StimLabel->text(), input ? "0V, 3.3V, 5V" : "$4000, $8000, $C000");
  EXPECT_EQ(Texts(window.ScaleLabel),
            (std::vector<std::string>{"0 to 10V", "0 to 10V", "0 to 5V", "0 to 10V", "0 to 10V",
                                      "0 to 10V", "0 to 10V", "Scale not set"}));
}

// The expected values follow the scales read at this opening, not an earlier one's.
TEST_P(EachWindow, ExpectedValuesFollowTheScalesOfEachOpening) {
  Connect(GetParam());
  const bool input = GetParam() == ModuleTypeAIN;
  TTestAnalogsForm& window = Window();
  OpenModally(window, [&] { window.TestStimEdit->setText(input ? "5" : "C000"); });
  EXPECT_EQ(window.ExRes[0]->text(), input ? "$8000" : "10");
  SetScales(0x1101);  // 0 to 5V
  OpenModally(window);
  EXPECT_EQ(window.ScaleLabel[0]->text(), "0 to 5V");
  EXPECT_EQ(window.ExRes[0]->text(), input ? "$C000" : "5");
}

// A failed read of the scale codes leaves no range of an earlier opening behind (it
// may have been another module's): no scale, no expected value, no ticked box.
TEST_P(EachWindow, FailedScaleReadLeavesTheChannelsWithoutExpectedValues) {
  Connect(GetParam());
  const bool input = GetParam() == ModuleTypeAIN;
  TTestAnalogsForm& window = Window();
  auto enterTest = [&] {
    window.TestStimEdit->setText(input ? "5" : "C000");
    SetResults(window.ResultGrid, std::vector<const char*>(8, input ? "$8000" : "10"));
  };
  OpenModally(window, enterTest);
  ASSERT_EQ(Ticks(window.PassChk), std::vector<bool>(8, true)) << "a good opening first";

  SetScales(0x1101);
  module->sim.setFault({.kind = vynsim::Fault::Exception, .onlyNumber = RegScales});
  OpenModally(window, [&] {
    enterTest();
    window.Button2->click();
  });
  EXPECT_EQ(Texts(window.ScaleLabel), std::vector<std::string>(8, ""));
  EXPECT_EQ(Texts(window.ExRes), std::vector<std::string>(8, ""));
  EXPECT_EQ(Ticks(window.PassChk), std::vector<bool>(8, false));
  QTableWidget* grid = input ? AINResultsGrid() : AOTResultsGrid();
  EXPECT_EQ(ColumnTexts(grid, 1)[10], "FAIL") << "the copied test fails";
  EXPECT_TRUE(recorder.messages.empty());

  module->sim.setFault({});
  OpenModally(window);
  EXPECT_EQ(window.ScaleLabel[0]->text(), "0 to 5V");
  EXPECT_EQ(window.ExRes[0]->text(), input ? "$C000" : "5");
}

// Sets the screen's scale for the windows made and opened while it lives.
class ScreenScale {
 public:
  explicit ScreenScale(double scale) : saved_(DpiScale) { DpiScale = scale; }
  ~ScreenScale() { DpiScale = saved_; }
  void Set(double scale) { DpiScale = scale; }

 private:
  double saved_;
};

std::string SizeText(const QSize& size) {
  return std::to_string(size.width()) + " x " + std::to_string(size.height());
}

// Each opening gives the window its own size, scaled for the screen, and centres it
// on the main window.
TEST_P(EachWindow, KeepsItsScalingForTheScreenAtEveryOpening) {
  ScreenScale screen(1.5);
  Connect(GetParam());
  form->show();
  TTestAnalogsForm& window = Window();
  std::vector<std::string> sizes = {SizeText(window.size())};  // as it was made
  std::vector<QPoint> centres;
  auto measure = [&] {
    sizes.push_back(SizeText(window.size()));
    centres.push_back(window.frameGeometry().center());
  };
  OpenModally(window, measure);
  OpenModally(window, measure);
  screen.Set(1.0);
  QSize unscaled;
  OpenModally(window, [&] { unscaled = window.size(); });

  const QSize scaled(ScaledWindowSize(unscaled.width(), 1.5),
                     ScaledWindowSize(unscaled.height(), 1.5));
  EXPECT_EQ(sizes, std::vector<std::string>(3, SizeText(scaled)));
  for (const QPoint& centre : centres) {
    EXPECT_LE((centre - form->frameGeometry().center()).manhattanLength(), 2);
  }
}

// The error of a tick (a port that cannot be opened) is shown in a message box, which
// takes the focus; on a platform that does not give it back, the window asks to be
// active again, so that its own timer runs on once the port is back.
TEST_P(EachWindow, TickThatCannotOpenThePortShowsWhyAndTheWindowRunsOnAfterIt) {
  Connect(GetParam());
  TTestAnalogsForm& window = Window();
  const std::string device = module->Device();
  QWidget messageBox;  // takes the focus while it is shown, and keeps it
  SetMessageHandler([&](const std::string& text) {
    recorder.messages.push_back(text);
    messageBox.show();
    messageBox.activateWindow();
    WaitFor([&] { return !window.TestModbusTimer->isActive(); });
    setenv("VYN708K_COM1", device.c_str(), 1);  // the port is back before the operator's OK
    messageBox.hide();
  });
  bool pollRunning = true;
  bool ownRunning = false;
  OpenModally(window, [&] {
    window.TestStimEdit->setText("8000");  // the output window writes only a code
    setenv("VYN708K_COM1", "/nonexistent/vyn-com1", 1);
    WaitFor([&] { return !recorder.messages.empty(); });
    WaitFor([&] { return window.TestModbusTimer->isActive(); });
    pollRunning = form->ModbusTimer->isActive();
    ownRunning = window.TestModbusTimer->isActive();
  });
  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_NE(recorder.messages[0].find("COM1"), std::string::npos) << recorder.messages[0];
  EXPECT_TRUE(ownRunning) << "the window's timer runs again after the message";
  EXPECT_FALSE(pollRunning) << "and the main poll is stopped again";
  EXPECT_TRUE(form->ModbusTimer->isActive()) << "the poll runs after the window";
}

INSTANTIATE_TEST_SUITE_P(Both, EachWindow, testing::Values(ModuleTypeAIN, ModuleTypeAOT),
                         WindowName);

TEST_F(TestWindowFixture, InputWindowInDifferentialWiringLeavesOutTheEvenChannels) {
  Connect(ModuleTypeAIN);
  SetHardwareConfig(HwCurrentDifferential);
  TTestAINsForm& window = InputWindow();
  std::vector<bool> shown;
  OpenModally(window, [&] {
    for (int i = 0; i < 8; ++i) shown.push_back(window.ExRes[i]->isVisible());
    for (int i = 0; i < 8; ++i) shown.push_back(window.PassChk[i]->isVisible());
  });
  EXPECT_EQ(window.HWLabel->text(), "Current, differential");
  EXPECT_EQ(window.StimLabel->text(), "0mA, 8mA, 12mA");
  const std::vector<bool> odd = {true, false, true, false, true, false, true, false};
  std::vector<bool> expected = odd;
  expected.insert(expected.end(), odd.begin(), odd.end());
  EXPECT_EQ(shown, expected);

  SetHardwareConfig(0);
  OpenModally(window, [&] { EXPECT_TRUE(window.ExRes[1]->isVisible()); });
  EXPECT_EQ(window.HWLabel->text(), "Hardware configuration not set.");
  EXPECT_EQ(window.StimLabel->text(), "?");
}

struct NotDetectedCase {
  const char* name;
  uint16_t connectedType;
  bool inputWindow;
  std::function<void(vynsim::ModuleSimulator&)> change;
  const char* message;
};

class NotDetected : public TestWindowFixture,
                    public testing::WithParamInterface<NotDetectedCase> {};

// The window's own message takes the focus and gives it back, as a message box does:
// the check is not made again, so the message shows once, then the window closes.
TEST_P(NotDetected, ShowsItsMessageOncePerOpeningThenClosesAndThePollRunsAgain) {
  const NotDetectedCase& c = GetParam();
  Connect(c.connectedType);
  c.change(module->sim);
  TTestAnalogsForm& window =
      c.inputWindow ? static_cast<TTestAnalogsForm&>(InputWindow()) : OutputWindow();
  SetMessageHandler([&](const std::string& text) {
    recorder.messages.push_back(text);
    QEvent away(QEvent::WindowDeactivate);
    QApplication::sendEvent(&window, &away);
    QEvent back(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &back);
  });
  bool ranWhileOpen = false;
  OpenModally(window, [&] { ranWhileOpen = true; });
  EXPECT_FALSE(ranWhileOpen) << "the window closed by itself";
  EXPECT_EQ(recorder.messages, std::vector<std::string>{c.message});
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(form->ModbusTimer->isActive());
  EXPECT_FALSE(window.TestModbusTimer->isActive());

  OpenModally(window);
  EXPECT_EQ(recorder.messages, (std::vector<std::string>{c.message, c.message}))
      << "once per opening";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NotDetected,
    testing::Values(
        NotDetectedCase{"InputWindowOnAnotherType", ModuleTypeAIN, true,
                        [](vynsim::ModuleSimulator& sim) { sim.setModuleTypeWord(0x0301); },
                        "Error! 708K-12 not detected"},
        NotDetectedCase{"InputWindowOnASilentModule", ModuleTypeAIN, true,
                        [](vynsim::ModuleSimulator& sim) { sim.setFault({vynsim::Fault::Silent}); },
                        "Error! 708K-12 not detected"},
        NotDetectedCase{"OutputWindowOnAnInputModule", ModuleTypeAIN, false,
                        [](vynsim::ModuleSimulator&) {}, "Error! 708K-13 not detected"}),
    [](const testing::TestParamInfo<NotDetectedCase>& info) { return info.param.name; });

// A port that cannot be opened ends the opening as a missing module does.
TEST_F(TestWindowFixture, PortThatCannotBeOpenedShowsItsErrorOnceAndClosesTheWindow) {
  Connect(ModuleTypeAOT);
  setenv("VYN708K_COM1", "/nonexistent/vyn-com1", 1);
  OpenModally(OutputWindow());
  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_FALSE(recorder.messages[0].empty());
  EXPECT_FALSE(OutputWindow().isVisible());
  EXPECT_TRUE(form->ModbusTimer->isActive());
}

}  // namespace
}  // namespace vyn
