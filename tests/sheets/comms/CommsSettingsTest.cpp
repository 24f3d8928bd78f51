// The Comms sheet: the settings read back at connect, "Set comms" with its writes and
// messages, and the module taking the new settings only after its reset.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>

#include "ConnectedWindow.h"
#include "app/sheets/comms/CommsSheet.h"

namespace vyn {
namespace {

using namespace test;

// Presses "Set comms" against a simulated module and checks, request by request, what goes out. A
// press reads the module type first, then writes registers 204 (timeout), 202 (baud rate) and 203
// (parity and stop bits) in that order. A refused write does not stop the ones after it, but a
// wrong type, a silent module or a box text that cannot be used does. SetComms clears the log and
// the messages before its click, so the checks see one press at a time. The written settings take
// effect on the line at the module's reset.
const std::string CommsSet =
    "708K comms set. You must reset the module\r\nfor the new settings to take effect.";
const std::string CommsLost = "Modbus communications lost!";

class CommsTest : public ConnectedWindowTest {
 protected:
  TCommsSheet& comms() { return rooms().Comms; }
  void SetComms() {
    module->sim.clearRequests();
    recorder.messages.clear();
    comms().SetCommsBtn->click();
  }
};

struct LineCase {
  vynsim::LineSettings line;
  const char* baud;
  const char* parity;
  const char* stopBits;
  // The rate divided by 100, so that 115200 fits a sixteen-bit register as 1152.
  uint16_t baudWord;
  // The high byte holds the parity digit twice and the low byte the stop bits twice: Odd with 2
  // stop bits is 0x1122.
  uint16_t parityStopWord;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.baud << c.parity << c.stopBits; }

class CommsReadBack : public CommsTest, public testing::WithParamInterface<LineCase> {};

// The sheet starts from the settings of the connect, and "Set comms" without changes
// writes them back: the timeout, then the baud rate, then parity with stop bits.
TEST_P(CommsReadBack, SheetShowsTheConnectSettingsAndSetCommsWritesThem) {
  const LineCase& c = GetParam();
  Connect(ModuleTypeAIN, c.line);
  EXPECT_EQ(comms().CommsBaudBox->currentText(), c.baud);
  EXPECT_EQ(comms().CommsParityBox->currentText(), c.parity);
  EXPECT_EQ(comms().CommsStopBox->currentText(), c.stopBits);
  // A unit is 32 ms, so 31 units are 992 ms, which the picker shows as a full second.
  EXPECT_EQ(comms().ModbusDropOutputTime->time(), QTime(0, 0, 1)) << "31 units read back";

  SetComms();
  EXPECT_EQ(recorder.messages, std::vector<std::string>{CommsSet});
  const auto asked = requests();
  // Each entry is function, register and count; function 6 is Modbus "write single register". The
  // comparison covers the whole log, so an extra request fails it as well as a missing one.
  EXPECT_EQ(AskedOf(asked), (std::vector<Asked>{TypeRead, {6, 204, 1}, {6, 202, 1}, {6, 203, 1}}));
  EXPECT_EQ(WrittenAt(asked, 6, 204), std::vector<uint16_t>{31});
  EXPECT_EQ(WrittenAt(asked, 6, 202), std::vector<uint16_t>{c.baudWord});
  EXPECT_EQ(WrittenAt(asked, 6, 203), std::vector<uint16_t>{c.parityStopWord});
  EXPECT_EQ(module->sim.lineSettings(), c.line) << "nothing changes before a reset";
}

// The second number of a line is its parity: 0 for None, 1 for Odd, 2 for Even.
INSTANTIATE_TEST_SUITE_P(Lines, CommsReadBack,
                         testing::Values(LineCase{{9600, 0, 1}, "9600", "None", "1", 96, 0x0011},
                                         LineCase{{19200, 2, 2}, "19200", "Even", "2", 192, 0x2222},
                                         LineCase{{1200, 1, 1}, "1200", "Odd", "1", 12, 0x1111},
                                         LineCase{
                                             {115200, 0, 2}, "115200", "None", "2", 1152, 0x0022}));

TEST_F(CommsTest, AChosenBaudRateAndTimeoutAreWritten) {
  Connect(ModuleTypeDIO);
  SelectItem(*form, "CommsBaudBox", "76800");
  SelectItem(*form, "CommsParityBox", "Odd");
  SelectItem(*form, "CommsStopBox", "2");
  // At 31.25 units a second the count is rounded to the nearest: 6 s is 187.5 and becomes 188,
  // 34:57 is 2097 s or 65531.25 and becomes 65531.
  const struct {
    QTime picker;
    uint16_t units;
  } times[] = {{QTime(0, 0, 0), 0}, {QTime(0, 0, 6), 188}, {QTime(0, 34, 57), 65531}};
  // The boxes stay as chosen while the picker changes, yet each press writes all three registers
  // again.
  for (const auto& t : times) {
    comms().ModbusDropOutputTime->setTime(t.picker);
    SetComms();
    EXPECT_EQ(WrittenAt(requests(), 6, 204), std::vector<uint16_t>{t.units});
    EXPECT_EQ(WrittenAt(requests(), 6, 202), std::vector<uint16_t>{768});
    EXPECT_EQ(WrittenAt(requests(), 6, 203), std::vector<uint16_t>{0x1122});
  }
}

// The picker holds whole seconds, which cannot carry every count of 32 ms: while it
// still shows the timeout read from the module, "Set comms" writes back the units read,
// so that changing only the baud rate leaves the module's timeout as it was.
struct HeldTimeoutCase {
  uint16_t units;     // held by the module at the connect
  QTime shown;        // what the picker shows for them
  uint16_t ofPicker;  // the units of the shown time itself
};

void PrintTo(const HeldTimeoutCase& c, std::ostream* os) { *os << c.units << " units"; }

class HeldTimeout : public CommsTest, public testing::WithParamInterface<HeldTimeoutCase> {
 protected:
  void SetUp() override {
    Connect(ModuleTypeAIN);
    module->sim.setHoldingRegister(RegDropOutputTime, GetParam().units);
    form->ConnectButtClick();
    ASSERT_EQ(comms().ModbusDropOutputTime->time(), GetParam().shown);
    SelectItem(*form, "CommsBaudBox", "19200");
  }
  std::vector<uint16_t> TimeoutWritten() const { return WrittenAt(requests(), 6, 204); }
};

TEST_P(HeldTimeout, IsWrittenBackWhenOnlyTheBaudRateChanged) {
  SetComms();
  EXPECT_EQ(recorder.messages, std::vector<std::string>{CommsSet});
  EXPECT_EQ(TimeoutWritten(), std::vector<uint16_t>{GetParam().units});
  EXPECT_EQ(WrittenAt(requests(), 6, 202), std::vector<uint16_t>{192});
  SetComms();
  EXPECT_EQ(TimeoutWritten(), std::vector<uint16_t>{GetParam().units}) << "again";
}

// A picker the operator changed writes its own value; from then on the module holds
// that value, so going back to the time first shown is a change as well.
TEST_P(HeldTimeout, GivesWayToAChangedPicker) {
  comms().ModbusDropOutputTime->setTime(QTime(0, 0, 6));
  SetComms();
  EXPECT_EQ(TimeoutWritten(), std::vector<uint16_t>{188});
  SetComms();
  EXPECT_EQ(TimeoutWritten(), std::vector<uint16_t>{188}) << "the module holds 188 now";
  comms().ModbusDropOutputTime->setTime(GetParam().shown);
  SetComms();
  EXPECT_EQ(TimeoutWritten(), std::vector<uint16_t>{GetParam().ofPicker});
}

INSTANTIATE_TEST_SUITE_P(Units, HeldTimeout,
                         testing::Values(HeldTimeoutCase{15, QTime(0, 0, 0), 0},
                                         HeldTimeoutCase{47, QTime(0, 0, 2), 62},
                                         HeldTimeoutCase{100, QTime(0, 0, 3), 94},
                                         HeldTimeoutCase{65535, QTime(0, 34, 57), 65531}),
                         [](const auto& info) { return std::to_string(info.param.units); });

TEST_F(CommsTest, TimeoutThatDoesNotAnswerHidesThePickerAndIsLeftAlone) {
  module = std::make_unique<SimulatedModule>(ModuleTypeAOT);
  // The fault must be in place before the connect, because that is when the timeout is read and
  // its controls are hidden. This is why the test builds the module and the window itself.
  module->sim.setFault({.kind = vynsim::Fault::Exception, .onlyNumber = RegDropOutputTime});
  form = NewForm();
  form->ConnectButtClick();
  for (QWidget* control : std::initializer_list<QWidget*>{comms().ModbusDropOutputTime,
                                                          comms().Label146, comms().Label158}) {
    EXPECT_TRUE(control->isHidden()) << control->objectName().toStdString();
  }
  SetComms();
  // Register 204 is left out although it would still refuse, and the press counts as a success.
  EXPECT_EQ(AskedOf(requests()), (std::vector<Asked>{TypeRead, {6, 202, 1}, {6, 203, 1}}));
  EXPECT_EQ(recorder.messages, std::vector<std::string>{CommsSet});
}

// Every write must answer before the module is said to have the settings: a lost
// baud-rate write would leave the module on its old rate.
TEST_F(CommsTest, AnyWriteThatFailsIsReportedAndBlanksThePanel) {
  Connect(ModuleTypeAIN);
  for (uint16_t failing : {RegDropOutputTime, RegBaudRate, RegParityStop}) {
    // The failure of the round before blanked the panel, so it is filled again here. The assertion
    // after it keeps the check for a blank panel from passing on one that was blank all along.
    form->UpdateStatusButClick();
    ASSERT_FALSE(form->StatusPanel.VYNTypeLabel->text().isEmpty());
    module->sim.setFault({.kind = vynsim::Fault::Exception, .onlyNumber = failing});
    SetComms();
    module->sim.setFault({});
    EXPECT_EQ(recorder.messages, std::vector<std::string>{CommsLost}) << failing;
    EXPECT_EQ(AskedOf(requests()),
              (std::vector<Asked>{TypeRead, {6, 204, 1}, {6, 202, 1}, {6, 203, 1}}))
        << "every write is still made, " << failing;
    EXPECT_TRUE(form->StatusPanel.VYNTypeLabel->text().isEmpty()) << failing;
    EXPECT_TRUE(form->StatusPanel.FirmwareLabel->text().isEmpty()) << failing;
  }
}

TEST_F(CommsTest, AnotherOrASilentModuleGetsNothing) {
  Connect(ModuleTypeAIN);
  // The type changes after the connect, which shows that a press asks the module again and does
  // not rely on the session's type.
  module->sim.setModuleTypeWord(ModuleTypeAOT);
  SetComms();
  EXPECT_EQ(recorder.messages, std::vector<std::string>{"Wrong module type."});
  EXPECT_EQ(AskedOf(requests()), std::vector<Asked>{TypeRead});

  // The module still has the other type, but without an answer the loss of communications is
  // reported and not the wrong type.
  module->sim.setFault({vynsim::Fault::Silent});
  SetComms();
  EXPECT_EQ(recorder.messages, std::vector<std::string>{CommsLost});
  EXPECT_TRUE(form->StatusPanel.VYNTypeLabel->text().isEmpty());
}

TEST_F(CommsTest, ATypedBoxTextStopsAtItsStepAfterTheEarlierWrites) {
  Connect(ModuleTypeAIN);
  // The boxes take typed text. Each one is converted just before its own write, so a bad stop-bit
  // text comes to light after the timeout and the baud rate have gone out.
  comms().CommsStopBox->setEditText("3");
  SetComms();
  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_NE(recorder.messages[0].find("'3'"), std::string::npos) << recorder.messages[0];
  EXPECT_EQ(AskedOf(requests()), (std::vector<Asked>{TypeRead, {6, 204, 1}, {6, 202, 1}}));

  comms().CommsStopBox->setEditText("1");
  comms().CommsBaudBox->setEditText("250000");
  SetComms();
  EXPECT_EQ(AskedOf(requests()), (std::vector<Asked>{TypeRead, {6, 204, 1}}));
  // 96 is the 9600 baud written by the press before.
  EXPECT_EQ(module->sim.holdingRegister(RegBaudRate), 96) << "the typed rate is not written";
}

// After "Set comms" the tool goes on with the old settings until the operator connects
// with the new ones; once the module is reset, only the new ones reach it.
TEST_F(CommsTest, TheModuleTakesTheNewSettingsOnItsResetAndAConnectWithThemFindsIt) {
  Connect(ModuleTypeAIN);
  SelectItem(*form, "CommsBaudBox", "19200");
  SelectItem(*form, "CommsParityBox", "Even");
  SelectItem(*form, "CommsStopBox", "2");
  SetComms();
  ASSERT_EQ(recorder.messages, std::vector<std::string>{CommsSet});
  form->UpdateStatusButClick();
  EXPECT_EQ(recorder.messages.size(), 1u) << "the old settings still reach the module";

  // The reset is what moves the written registers onto the line. Until then the module listened
  // with its old settings, as the status update above shows.
  module->sim.reset();
  EXPECT_EQ(module->sim.lineSettings(), (vynsim::LineSettings{19200, 2, 2}));
  // The boxes on this sheet do not alter the line the tool itself uses, so it still talks with the
  // old settings and gets no answer.
  SetComms();
  EXPECT_EQ(recorder.messages, std::vector<std::string>{CommsLost});
  recorder.messages.clear();
  form->ConnectButtClick();
  EXPECT_EQ(recorder.messages,
            std::vector<std::string>{
                "Error connecting to 708K! Check slave address and Modbus connection. "});

  recorder.messages.clear();
  // Chooses the settings used for the connect, which are separate from the boxes of the Comms
  // sheet.
  SelectLine({19200, 2, 2});
  form->ConnectButtClick();
  EXPECT_TRUE(recorder.messages.empty());
  EXPECT_EQ(form->Session.ModuleTypeCode, ModuleTypeAIN);
  EXPECT_EQ(comms().CommsBaudBox->currentText(), "19200");
}

}  // namespace
}  // namespace vyn
