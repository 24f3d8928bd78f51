// "DIO Check" against a simulated digital I/O module: the poll's exchanges and what
// they show, the "Edit" box, "Send", the targets in the display base, and the set-up
// after a connect.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

#include "ConnectedWindow.h"
#include "WindowTestSupport.h"
#include "app/common/ValueRows.h"
#include "app/window/SheetRooms.h"
#include "app/window/SheetTable.h"
#include "comms/VYN_Modbus.h"

namespace vyn {
namespace {

using namespace test;

// Drives the window's handlers by hand and compares the request log, the sheet's texts and
// buttons, and the registers and coils left in the simulated module. The fixture connects, stops
// the timer and empties the log, so a test starts from a quiet link and calls ModbusTimerTimer for
// a tick. Expected requests are written as function, first number and count, with numbers counted
// from one. Parameterised fixtures repeat the count test in both display bases and the send test
// under several faults. The last test does without the fixture, because it needs an unconnected
// form and two modules in turn.
class DIOCheckTest : public testing::Test {
 protected:
  // The log is cleared after the timer is stopped and the sheet is shown, so neither a stray tick
  // nor a request made by the page change is counted in a test. A failed ASSERT here makes
  // GoogleTest skip the test body.
  void SetUp() override {
    form = NewForm();
    form->ConnectButtClick();
    ASSERT_EQ(form->Session.ModuleTypeCode, ModuleTypeDIO);
    form->ModbusTimer->stop();  // the tests tick by hand
    form->PageControl_VYN->setCurrentIndex(PageDIOCheck);
    module.sim.clearRequests();
    ASSERT_TRUE(recorder.messages.empty());
  }

  TDIOCheckSheet& sheet() { return form->Rooms().DIOCheck; }
  DigitalIOControls& io() { return sheet().DigitalIO; }
  std::vector<Asked> Exchanges() const { return AskedOf(module.sim.requests()); }
  // The output whose "ON" button is selected, for each of the sixteen.
  std::vector<bool> OnButtons() {
    std::vector<bool> on;
    for (const auto& row : io().OutputRadios) on.push_back(row[0]->isChecked());
    return on;
  }
  // Writes all sixteen coils over the form's own link, so the form must be connected, and outputs
  // not listed are switched off. Numbers count from one: {3} sets coils[2].
  void SetCoils(std::initializer_list<int> onOutputs) {
    bool coils[DioDigitalChannels] = {};
    for (int output : onOutputs) coils[output - 1] = true;
    ASSERT_TRUE(WriteCoils(form->Session.Link, 1, DioDigitalChannels, coils));
  }
  static std::vector<bool> Outputs(std::initializer_list<int> onOutputs) {
    std::vector<bool> on(DioDigitalChannels);
    for (int output : onOutputs) on[output - 1] = true;
    return on;
  }

  MessageRecorder recorder;
  ResultsDatabase database;
  SimulatedModule module{ModuleTypeDIO};
  // Declared last and therefore destroyed first, while the module, the database and the recorder
  // still exist.
  std::unique_ptr<TestForm> form;
};

TEST_F(DIOCheckTest, TickMakesSixExchangesInOrderAndFiveWhileEditIsTicked) {
  // The eight registers from 17 hold four counts of two words each, while the four rates from 1
  // take one register each.
  const Asked typeCheck = TypeRead, inputs{2, 1, 16}, coils{1, 1, 16}, counts{4, 17, 8},
              rates{4, 1, 4}, outCounts{4, 9, 8}, targets{3, 9, 8};
  form->ModbusTimerTimer();
  EXPECT_EQ(Exchanges(),
            (std::vector<Asked>{typeCheck, inputs, coils, counts, rates, outCounts, targets}));
  EXPECT_EQ(ControlTexts(sheet().DIOPulseInRateTexts),
            (std::vector<std::string>{"10", "20", "50", "100"}))
      << "the simulated inputs' rates, shown as read";

  // With the box ticked the coil read drops out of the tick, as its answer would replace the
  // buttons being edited. The log is cleared after the click so that the list below holds the
  // tick's requests alone.
  io().EditBox->click();
  module.sim.clearRequests();
  form->ModbusTimerTimer();
  EXPECT_EQ(Exchanges(),
            (std::vector<Asked>{typeCheck, inputs, counts, rates, outCounts, targets}));
  EXPECT_TRUE(recorder.messages.empty());
}

class PulseInputCounts : public DIOCheckTest, public testing::WithParamInterface<bool> {};

TEST_P(PulseInputCounts, AreThirtyTwoBitsHighWordFirst) {
  const bool hex = GetParam();
  for (int i = 0; i < PulseInputChannels; ++i) module.sim.setInputRegister(1 + i, 0);  // held
  // Pairs of high and low word: 0x0001, 0x0000 is 65536, and 0xFFFF, 0xFFFF is -1 in decimal
  // because the 32 bits are shown as a signed number. Hexadecimal shows the same bits unsigned,
  // padded to eight digits.
  const uint16_t words[] = {0x0000, 0x0005, 0x0001, 0x0000, 0x0000, 0x0000, 0xFFFF, 0xFFFF};
  for (int i = 0; i < 8; ++i) module.sim.setInputRegister(17 + i, words[i]);
  (hex ? form->HexButton : form->DecButton)->click();
  form->ModbusTimerTimer();
  const std::vector<std::string> expected =
      hex ? std::vector<std::string>{"$00000005", "$00010000", "$00000000", "$FFFFFFFF"}
          : std::vector<std::string>{"5", "65536", "0", "-1"};
  EXPECT_EQ(ControlTexts(sheet().DIOPulseInCountTexts), expected);
  EXPECT_EQ(ControlTexts(sheet().DIOPulseInRateTexts)[0], hex ? "$0000" : "0");

  // Register 21 is the high word of the third count (17 + 2 * 2). With the low word still 0 the
  // value is 0x80000000, whose decimal text has eleven characters, sign included.
  module.sim.setInputRegister(21, 0x8000);  // the widest count of all
  form->ModbusTimerTimer();
  EXPECT_EQ(sheet().DIOPulseInCountTexts[2]->text(), hex ? "$80000000" : "-2147483648");
  for (const QLabel* box : sheet().DIOPulseInCountTexts) {
    // The label's margin takes room on both sides, so it is subtracted twice before the text's
    // width is compared with what is left.
    const int room = box->contentsRect().width() - 2 * box->margin();
    EXPECT_GE(room, box->fontMetrics().horizontalAdvance(box->text()))
        << box->text().toStdString() << " fits its box";
  }
}

INSTANTIATE_TEST_SUITE_P(Bases, PulseInputCounts, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Hex" : "Dec"; });

TEST_F(DIOCheckTest, InputsThatAreOffShowGreyed) {
  module.sim.setDiscreteInput(1, true);
  module.sim.setDiscreteInput(16, true);
  form->ModbusTimerTimer();
  // The module numbers inputs from one and the labels are indexed from zero, so inputs 1 and 16
  // are labels 0 and 15.
  for (int i = 0; i < DioDigitalChannels; ++i) {
    EXPECT_EQ(io().DigitalInputLabels[i]->isEnabled(), i == 0 || i == 15)
        << io().DigitalInputLabels[i]->text().toStdString();
  }
  EXPECT_EQ(io().DigitalInputLabels[15]->text(), "DIO16");
}

TEST_F(DIOCheckTest, OutputButtonsFollowTheCoilsOnlyWhileEditIsUnticked) {
  // setChecked works on a disabled button, whereas click() would do nothing while "Edit" is
  // unticked. Output 1 is set on here so that the tick has to clear it as well as set output 3.
  io().OutputRadios[0][0]->setChecked(true);  // whatever the buttons showed before
  SetCoils({3});
  form->ModbusTimerTimer();
  EXPECT_EQ(OnButtons(), Outputs({3}));

  io().EditBox->click();
  io().OutputRadios[0][0]->click();
  // Index 1 is the other button of the pair, so this turns output 3 off in the sheet while its
  // coil stays on in the module.
  io().OutputRadios[2][1]->click();
  form->ModbusTimerTimer();
  EXPECT_EQ(OnButtons(), Outputs({1})) << "the technician's choice stays while editing";

  io().EditBox->click();
  form->ModbusTimerTimer();
  EXPECT_EQ(OnButtons(), Outputs({3})) << "unsent, so the module's coils show again";
}

TEST_F(DIOCheckTest, SendWritesTheSixteenOutputsInOneRequest) {
  EXPECT_FALSE(io().SendButton->isEnabled());
  EXPECT_FALSE(io().OutputRadios[0][0]->isEnabled());
  io().EditBox->click();
  EXPECT_TRUE(io().SendButton->isEnabled());
  EXPECT_TRUE(io().OutputGroup->isEnabled());
  for (const auto& row : io().OutputRadios) {
    EXPECT_TRUE(row[0]->isEnabled());
    EXPECT_TRUE(row[1]->isEnabled());
  }
  io().OutputRadios[0][0]->click();
  io().OutputRadios[8][0]->click();
  module.sim.clearRequests();
  io().SendButton->click();

  const auto requests = module.sim.requests();
  ASSERT_EQ(requests.size(), 1u) << "no type check, one write";
  EXPECT_EQ(requests[0].function, 15);
  EXPECT_EQ(requests[0].address, 0);
  EXPECT_EQ(requests[0].count, 16);
  // Function 15 packs eight coils to a byte, lowest number in the lowest bit. Output 1 is bit 0 of
  // the first byte and output 9 is bit 0 of the second.
  EXPECT_EQ(requests[0].values, (std::vector<uint16_t>{0x01, 0x01}));
  for (int n = 1; n <= DioDigitalChannels; ++n) EXPECT_EQ(module.sim.coil(n), n == 1 || n == 9);

  io().EditBox->click();
  EXPECT_FALSE(io().SendButton->isEnabled());
  EXPECT_FALSE(io().OutputRadios[8][0]->isEnabled());
  EXPECT_EQ(OnButtons(), Outputs({1, 9})) << "unticking keeps the selection";
}

// A "Send" whose write the module refuses, garbles or leaves unanswered says so, and
// the buttons keep the technician's choice so that "Send" can be pressed again; a fault
// on a number outside the sixteen coils leaves the write alone.
struct SendFault {
  const char* name;
  vynsim::FaultSettings fault;
  // Whether the error message is expected; false for the fault that lies outside the written
  // range.
  bool fails;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const SendFault& c, std::ostream* os) { *os << c.name; }

class SendFailures : public DIOCheckTest, public testing::WithParamInterface<SendFault> {};

TEST_P(SendFailures, AreReportedAndTheChoiceStaysForTheNextSend) {
  const SendFault& c = GetParam();
  io().EditBox->click();
  io().OutputRadios[0][0]->click();
  io().OutputRadios[8][0]->click();
  module.sim.setFault(c.fault);
  io().SendButton->click();
  // The fault is lifted before the tick, so the tick's own reads succeed and cannot add messages
  // or hide what happened to the buttons.
  module.sim.setFault({});
  EXPECT_EQ(recorder.messages, c.fails ? std::vector<std::string>{"Error sending outputs to 708K"}
                                       : std::vector<std::string>{});
  // "Edit" is still ticked, so this tick leaves the coils unread and the choice must survive. The
  // coils are compared after the second "Send", because a garbled answer does not tell whether the
  // first write took effect.
  form->ModbusTimerTimer();
  EXPECT_EQ(OnButtons(), Outputs({1, 9}));

  recorder.messages.clear();
  io().SendButton->click();
  EXPECT_TRUE(recorder.messages.empty());
  for (int n = 1; n <= DioDigitalChannels; ++n) EXPECT_EQ(module.sim.coil(n), n == 1 || n == 9);
}

// The write covers coils 1 to 16, so a fault tied to 16 hits its last coil and one tied to 17
// falls just past it.
INSTANTIATE_TEST_SUITE_P(
    Faults, SendFailures,
    testing::Values(
        SendFault{"Exception", {.kind = vynsim::Fault::Exception}, true},
        SendFault{"ExceptionOnCoil16", {.kind = vynsim::Fault::Exception, .onlyNumber = 16}, true},
        SendFault{"Silent", {.kind = vynsim::Fault::Silent}, true},
        SendFault{"BadCrc", {.kind = vynsim::Fault::BadCrc}, true},
        SendFault{"EchoAnotherCount", {.kind = vynsim::Fault::EchoValue}, true},
        SendFault{"ExceptionBeyondTheCoils",
                  {.kind = vynsim::Fault::Exception, .onlyNumber = 17},
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DIOCheckTest, DisplayBaseRewritesTheTargetsAtOnceAndTheRestAtTheNextTick) {
  io().PulseOutTargetTexts[0]->setText("100");
  // Text that is not a number becomes zero in the new base, while 100 becomes $0064. The targets
  // are converted from their own text, which is why no request is expected.
  io().PulseOutTargetTexts[1]->setText("abc");
  sheet().DIOPulseInRateTexts[0]->setText("10");
  form->HexButton->click();
  EXPECT_EQ(ControlTexts(io().PulseOutTargetTexts),
            (std::vector<std::string>{"$0064", "$0000", "$0000", "$0000", "$0000", "$0000", "$0000",
                                      "$0000"}));
  EXPECT_EQ(sheet().DIOPulseInRateTexts[0]->text(), "10");
  EXPECT_TRUE(module.sim.requests().empty()) << "nothing is read for the targets";
  form->ModbusTimerTimer();
  EXPECT_EQ(sheet().DIOPulseInRateTexts[0]->text(), "$000A");
}

TEST(DIOSetup, ReadsTheStoredSettingsAndLeavesTheRateButtonsEnabled) {
  MessageRecorder recorder;
  ResultsDatabase database;
  auto form = NewForm();
  TPulseSheets& pulse = form->Rooms().Pulse;
  EXPECT_FALSE(pulse.DIOSetupReadVYNButton->isEnabled());
  EXPECT_FALSE(pulse.DIOSetupSaveButton->isEnabled());
  {
    // The inner scope ends this module before the next one is created, while the form lives on and
    // connects again.
    SimulatedModule module(ModuleTypeDIO);
    // Register 101 holds sixty times the rate, so 600 shows as 10.00. Register 109 counts units of
    // 32 ms: 62 * 32 = 1984 ms, shown as 2 s.
    module.sim.setInputRegister(101, 600);
    module.sim.setHoldingRegister(109, 62);
    form->ConnectButtClick();
    EXPECT_EQ(pulse.DIOMaxRateEdits[0]->text(), "10.00");
    EXPECT_EQ(pulse.PulseOutTimePickers[0]->time(), QTime(0, 0, 2));
  }
  SimulatedModule other(ModuleTypeAIN);
  form->ConnectButtClick();
  // Confirms that the second connect replaced the module type; otherwise the enabled buttons below
  // would prove nothing about another type.
  ASSERT_EQ(form->Session.ModuleTypeCode, ModuleTypeAIN);
  EXPECT_TRUE(pulse.DIOSetupReadVYNButton->isEnabled());
  EXPECT_TRUE(pulse.DIOSetupSaveButton->isEnabled());
  EXPECT_TRUE(recorder.messages.empty());
}

}  // namespace
}  // namespace vyn
