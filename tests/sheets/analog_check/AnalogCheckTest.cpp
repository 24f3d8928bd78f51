// "AIN Check" and "AOT Check": what a tick asks and shows, "Send", "Edit", "<-- Copy"
// and the refresh when the sheet comes to the front or the display base changes.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ConnectedWindow.h"
#include "app/sheets/analog_check/AnalogCheckSheets.h"
#include "app/window/SheetTable.h"

namespace vyn {
namespace {

using namespace test;

// On and Off serve as the index into a row of OutputRadios and as the value that OutputColumns
// reports, so both uses must change together.
constexpr int On = 0;
constexpr int Off = 1;

// Judges the two check sheets by the requests that the simulated module logged and by the state of
// the controls. ConnectAndShow clears the log as its last step and Tick as its first, so what a
// test then finds in requests() comes from the step under test and not from the connect.
class CheckSheetTest : public ConnectedWindowTest {
 protected:
  TAnalogCheckSheets& check() { return rooms().AnalogCheck; }
  void ConnectAndShow(uint16_t type) {
    Connect(type);
    ShowPage(type == ModuleTypeAIN ? PageAINCheck : PageAOTCheck);
    module->sim.clearRequests();
  }
  void Tick() {
    module->sim.clearRequests();
    form->ModbusTimerTimer();
  }
  // The first requests of the last tick after its type check.
  std::vector<Asked> TickAsked(size_t count) {
    std::vector<Asked> asked = AskedOf(requests());
    EXPECT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), TypeRead);
    asked.erase(asked.begin());
    // A tick that asked for less than count leaves the list short, so the comparison with the
    // expected list fails instead of meeting padded entries.
    asked.resize(std::min(count, asked.size()));
    return asked;
  }
  static std::vector<int> OutputColumns(const DigitalIOControls& io) {
    std::vector<int> columns;
    // The On button alone is looked at, so a row with neither button checked counts as Off.
    for (const auto& row : io.OutputRadios) columns.push_back(row[On]->isChecked() ? On : Off);
    return columns;
  }
  static std::vector<bool> InputsShownOn(const DigitalIOControls& io) {
    std::vector<bool> on;
    for (const QLabel* label : io.DigitalInputLabels) on.push_back(label->isEnabled());
    return on;
  }
};

struct TickCase {
  uint16_t type;
  bool editTicked;
  // Each entry is a Modbus function, a first number and a count: {2, 1, 8} reads discrete inputs 1
  // to 8, {1, 1, 8} reads coils, {4, 1, 8} reads input registers and {16, 1, 8} writes holding
  // registers.
  std::vector<Asked> asked;  // after the type check, before the pulse-output rows
};

void PrintTo(const TickCase& c, std::ostream* os) {
  *os << std::hex << c.type << (c.editTicked ? " edit" : "");
}

class TickRequests : public CheckSheetTest, public testing::WithParamInterface<TickCase> {};

TEST_P(TickRequests, InputsThenCoilsUnlessEditingThenTheAnalogValues) {
  const TickCase& c = GetParam();
  ConnectAndShow(c.type);
  DigitalIOControls& io = c.type == ModuleTypeAIN ? check().AINDigitalIO : check().AOTDigitalIO;
  // Set before the tick, because the box decides whether the tick reads the coils: when it is
  // ticked, {1, 1, 8} drops out and the other two requests keep their order.
  io.EditBox->setChecked(c.editTicked);
  Tick();
  EXPECT_EQ(TickAsked(c.asked.size()), c.asked);
  EXPECT_TRUE(recorder.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, TickRequests,
    testing::Values(TickCase{ModuleTypeAIN, false, {{2, 1, 8}, {1, 1, 8}, {4, 1, 8}}},
                    TickCase{ModuleTypeAIN, true, {{2, 1, 8}, {4, 1, 8}}},
                    TickCase{ModuleTypeAOT, false, {{2, 1, 8}, {1, 1, 8}, {16, 1, 8}}},
                    TickCase{ModuleTypeAOT, true, {{2, 1, 8}, {16, 1, 8}}}));

// "Edit" opens the outputs; "Send" writes exactly the ON states in one request, without
// a type check; while "Edit" is ticked the ticks leave the buttons alone, and once it is
// unticked they show the coils as the module has them.
TEST_F(CheckSheetTest, EditSendAndTheCoilsShownAgain) {
  ConnectAndShow(ModuleTypeAIN);
  DigitalIOControls& io = check().AINDigitalIO;
  EXPECT_FALSE(io.SendButton->isEnabled());
  io.EditBox->setChecked(true);
  EXPECT_TRUE(io.OutputGroup->isEnabled() && io.SendButton->isEnabled());
  for (const auto& row : io.OutputRadios)
    EXPECT_TRUE(row[On]->isEnabled() && row[Off]->isEnabled());

  // Outputs 0, 2 and 7 are coils 1, 3 and 8 and set bits 0, 2 and 7 of the data: 1 + 4 + 128 = 133
  // = 0x85.
  for (int output : {0, 2, 7}) io.OutputRadios[output][On]->click();
  module->sim.clearRequests();
  io.SendButton->click();
  const auto sent = requests();
  EXPECT_EQ(AskedOf(sent), (std::vector<Asked>{{15, 1, 8}}));
  EXPECT_EQ(WrittenAt(sent, 15, 1), std::vector<uint16_t>{0x85});
  Tick();
  EXPECT_EQ(OutputColumns(io), (std::vector<int>{On, Off, On, Off, Off, Off, Off, On}));
  EXPECT_EQ(InputsShownOn(io), (std::vector<bool>{1, 0, 1, 0, 0, 0, 0, 1})) << "looped back";

  // From here output 1 is on at the button but off in the module. The tick under "Edit" does not
  // read the coils, so the choice stays; once the box is unticked, the next tick reads 0x85 again
  // and puts the button back to Off.
  io.OutputRadios[1][On]->click();  // the operator's choice, not sent
  Tick();
  EXPECT_EQ(OutputColumns(io)[1], On) << "kept while editing";
  io.EditBox->setChecked(false);
  EXPECT_FALSE(io.OutputGroup->isEnabled() || io.SendButton->isEnabled());
  for (const auto& row : io.OutputRadios) EXPECT_FALSE(row[On]->isEnabled());
  Tick();
  EXPECT_EQ(OutputColumns(io), (std::vector<int>{On, Off, On, Off, Off, Off, Off, On}));
}

// A "Send" whose write the module refuses, garbles or leaves unanswered says so, on
// either sheet, and the buttons keep the operator's choice so that "Send" can be pressed
// again; a fault on a number outside the eight coils leaves the write alone.
struct SendFault {
  // Ends the generated test name, so it must be unique in the table and hold nothing but letters,
  // digits or underscores.
  const char* name;
  vynsim::FaultSettings fault;
  bool fails;
};

// The write covers coils 1 to 8, so a fault tied to number 8 hits its last coil, while one tied to
// 9 lies just outside and the send succeeds.
const SendFault SendFaults[] = {
    {"Exception", {.kind = vynsim::Fault::Exception}, true},
    {"ExceptionOnCoil8", {.kind = vynsim::Fault::Exception, .onlyNumber = 8}, true},
    {"Silent", {.kind = vynsim::Fault::Silent}, true},
    {"BadCrc", {.kind = vynsim::Fault::BadCrc}, true},
    {"EchoAnotherCount", {.kind = vynsim::Fault::EchoValue}, true},
    {"ExceptionBeyondTheCoils", {.kind = vynsim::Fault::Exception, .onlyNumber = 9}, false},
};

class SendFailures : public CheckSheetTest,
                     public testing::WithParamInterface<std::tuple<uint16_t, SendFault>> {};

TEST_P(SendFailures, AreReportedAndTheChoiceStaysForTheNextSend) {
  const auto& [type, c] = GetParam();
  ConnectAndShow(type);
  DigitalIOControls& io = type == ModuleTypeAIN ? check().AINDigitalIO : check().AOTDigitalIO;
  io.EditBox->setChecked(true);
  for (int output : {0, 7}) io.OutputRadios[output][On]->click();
  module->sim.setFault(c.fault);
  io.SendButton->click();
  // Lifted before the tick, so that the tick and the second "Send" meet a module that answers.
  module->sim.setFault({});
  EXPECT_EQ(recorder.messages, c.fails ? std::vector<std::string>{"Error sending outputs to 708K"}
                                       : std::vector<std::string>{});
  // "Edit" is still ticked, so this tick does not read the coils and cannot replace the choice
  // with what the module holds.
  Tick();
  const std::vector<int> chosen{On, Off, Off, Off, Off, Off, Off, On};
  EXPECT_EQ(OutputColumns(io), chosen);

  recorder.messages.clear();
  io.SendButton->click();
  EXPECT_TRUE(recorder.messages.empty());
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(module->sim.coil(n), n == 1 || n == 8) << n;
}

INSTANTIATE_TEST_SUITE_P(Sheets, SendFailures,
                         testing::Combine(testing::Values(ModuleTypeAIN, ModuleTypeAOT),
                                          testing::ValuesIn(SendFaults)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) == ModuleTypeAIN ? "AIN"
                                                                                       : "AOT") +
                                  std::get<1>(info.param).name;
                         });

TEST_F(CheckSheetTest, ScaledInputsShowInTheDisplayBase) {
  ConnectAndShow(ModuleTypeAIN);
  const double stimulus[8] = {0, 0.25, 0.5, 0.75, 1, 0.1, 0.9, 0.5};
  for (int channel = 1; channel <= 8; ++channel) {
    module->sim.setAnalogStimulus(channel, stimulus[channel - 1]);
  }
  // Decimal goes first because the form is expected to start in that base. Hexadecimal stays in
  // force after the loop, and the "$8000" check below relies on it.
  for (bool hex : {false, true}) {
    if (hex) form->Hex1Click();
    Tick();
    for (int channel = 1; channel <= 8; ++channel) {
      // The expected text is built from the simulator's own register, so the loop tests how a
      // value is shown, not how a stimulus is scaled. The fixed value after the loop pins the
      // scaling, for channel 3 at stimulus 0.5.
      const uint16_t value = module->sim.inputRegister(RegScaledInputs + channel - 1);
      const QString expected = hex ? QStringLiteral("$%1").arg(value, 4, 16, QChar('0')).toUpper()
                                   : QString::number(value);
      EXPECT_EQ(check().AINScaledTexts[channel - 1]->text(), expected) << channel;
    }
  }
  EXPECT_EQ(check().AINScaledTexts[2]->text(), "$8000") << "mid-range";
}

// Reads that fail after the type check show, for that tick, the inputs off, the outputs
// OFF, the values 0 and "Modbus error" beside the panel; no message box.
TEST_F(CheckSheetTest, ReadsThatFailShowZeroes) {
  ConnectAndShow(ModuleTypeAIN);
  DigitalIOControls& io = check().AINDigitalIO;
  // Output 4 is first switched on and seen on, so that the OFF shown after the fault must come
  // from the failed reads.
  io.EditBox->setChecked(true);
  io.OutputRadios[4][On]->click();
  io.SendButton->click();
  io.EditBox->setChecked(false);
  Tick();
  ASSERT_EQ(OutputColumns(io)[4], On);
  // The tick's reads of inputs, coils and values start at number 1, so this one setting makes the
  // three of them fail while the type check still passes.
  module->sim.setFault({.kind = vynsim::Fault::Exception, .onlyNumber = 1});
  Tick();
  EXPECT_EQ(OutputColumns(io), std::vector<int>(8, Off));
  EXPECT_EQ(InputsShownOn(io), std::vector<bool>(8, false));
  EXPECT_EQ(check().AINScaledTexts[0]->text(), "0");
  EXPECT_EQ(form->StatusPanel.ModbusInfoLabel->text(), "Modbus error");
  EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(CheckSheetTest, OutputsFollowTheEditsOnEveryTick) {
  ConnectAndShow(ModuleTypeAOT);
  const struct {
    const char* text;
    // The tick writes the low 16 bits of the number: 70000 becomes 70000 - 65536 = 4464 and -1
    // becomes 0xFFFF. Both "$" and "0x" mark hexadecimal, a leading space is passed over, and a
    // text that is empty or no number counts as 0.
    uint16_t sent;
  } cases[8] = {{"70000", 4464}, {"-1", 0xFFFF}, {"$C000", 0xC000}, {"49152", 0xC000},
                {"", 0},         {"abc", 0},     {"0x10", 16},      {" 12", 12}};
  for (int i = 0; i < 8; ++i) check().AOTScaledEdits[i]->setText(cases[i].text);
  // No edit changes between the two ticks, so the second one proves that the outputs are written
  // again without a change.
  for (int tick = 0; tick < 2; ++tick) {
    Tick();
    std::vector<uint16_t> expected;
    for (const auto& c : cases) expected.push_back(c.sent);
    EXPECT_EQ(WrittenAt(requests(), 16, 1), expected) << "tick " << tick;
  }
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(check().AOTScaledEdits[i]->text(), cases[i].text) << "the tick keeps the text";
    EXPECT_EQ(module->sim.holdingRegister(RegScaledOutputs + i), cases[i].sent);
  }
}

TEST_F(CheckSheetTest, CopyToAllFillsTheEditsAndTheNextTickDrivesThem) {
  ConnectAndShow(ModuleTypeAOT);
  check().AOTCheckCopyFrom->setText("$4000");
  check().AOTCheckCopyButton->click();
  for (const QLineEdit* edit : check().AOTScaledEdits) EXPECT_EQ(edit->text(), "$4000");
  EXPECT_TRUE(requests().empty()) << "nothing is sent by the copy";
  Tick();
  EXPECT_EQ(WrittenAt(requests(), 16, 1), std::vector<uint16_t>(8, 0x4000));

  // An empty source is copied like a value, and the next tick then drives 0 on the eight outputs
  // in place of 0x4000.
  check().AOTCheckCopyFrom->clear();
  check().AOTCheckCopyButton->click();
  for (const QLineEdit* edit : check().AOTScaledEdits) EXPECT_TRUE(edit->text().isEmpty());
  Tick();
  EXPECT_EQ(WrittenAt(requests(), 16, 1), std::vector<uint16_t>(8, 0));
}

// Showing "AOT Check", or a change of base while it is in front, writes the edits and
// the targets again in the base; nothing is read from the module.
TEST_F(CheckSheetTest, RefreshShowsTheEditsAndTargetsAgainInTheBase) {
  Connect(ModuleTypeAOT);
  // The edits are filled while the page is still hidden, because bringing it to the front is what
  // rewrites them. Nothing clears the log in this test, so its last check also needs Connect to
  // leave the log empty.
  for (QLineEdit* edit : check().AOTScaledEdits) edit->clear();
  check().AOTScaledEdits[1]->setText("70000");
  check().AOTScaledEdits[2]->setText("-1");
  check().AOTDigitalIO.PulseOutTargetTexts[0]->setText("255");
  ShowPage(PageAOTCheck);
  EXPECT_EQ(check().AOTScaledEdits[0]->text(), "0");
  EXPECT_EQ(check().AOTScaledEdits[1]->text(), "70000");
  form->Hex1Click();
  EXPECT_EQ(check().AOTScaledEdits[0]->text(), "$0000");
  // The edits are shown whole, 70000 = $11170 and -1 = $FFFFFFFF in 32 bits, although a tick sends
  // just the low 16 bits. Shorter values are padded to four digits.
  EXPECT_EQ(check().AOTScaledEdits[1]->text(), "$11170");
  EXPECT_EQ(check().AOTScaledEdits[2]->text(), "$FFFFFFFF");
  EXPECT_EQ(check().AOTDigitalIO.PulseOutTargetTexts[0]->text(), "$00FF");
  form->Dec1Click();
  EXPECT_EQ(check().AOTScaledEdits[2]->text(), "-1");
  EXPECT_TRUE(requests().empty());
}

TEST_F(CheckSheetTest, AINCheckRefreshRewritesItsTargets) {
  Connect(ModuleTypeAIN);
  ShowPage(PageAINCheck);
  // A target, unlike a scaled edit, is cut to 16 bits when shown again: 65536 = $10000 leaves
  // $0000. A bare "x" marks hexadecimal too, so x1F is 31.
  check().AINDigitalIO.PulseOutTargetTexts[7]->setText("65536");
  check().AINDigitalIO.PulseOutTargetTexts[6]->setText("x1F");
  form->Hex1Click();
  EXPECT_EQ(check().AINDigitalIO.PulseOutTargetTexts[7]->text(), "$0000") << "the low 16 bits";
  EXPECT_EQ(check().AINDigitalIO.PulseOutTargetTexts[6]->text(), "$001F");
  form->Dec1Click();
  EXPECT_EQ(check().AINDigitalIO.PulseOutTargetTexts[6]->text(), "31");
  EXPECT_TRUE(requests().empty());
}

}  // namespace
}  // namespace vyn
