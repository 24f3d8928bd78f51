// The poll timer's tick and the module-type check.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

#include "ConnectedWindow.h"
#include "app/session/ModuleTypeCheck.h"

namespace vyn {
namespace {

using namespace test;

// Checks what a tick of the poll timer sends and how it reacts to a changed, silent or unreachable
// module, along with CheckModuleType. Tests connect, show a page and call ModbusTimerTimer
// themselves, so they need not wait for the real timer. They then look at the simulator's request
// log, the panel and the recorded messages. A tick stays quiet about module trouble and keeps the
// timer going; a port that cannot be opened stops it.
constexpr uint16_t TypeWordAddress = 194;  // input register 195 on the wire

// Function 4 is Modbus Read Input Registers. The count has to be 1, so a longer read that starts
// at the same address does not pass as the type check.
bool IsTypeRead(const vynsim::LoggedRequest& request) {
  return request.function == 4 && request.address == TypeWordAddress && request.count == 1;
}

// A connected window in production-test mode; showing a page forgets the requests made
// so far.
class PollFixture : public ConnectedWindowTest {
 protected:
  // Production-test mode is the default, so the pages it adds are ticked too.
  void Connect(uint16_t type, const std::string& program = "vyn708kT.exe") {
    ConnectedWindowTest::Connect(type, {}, program);
  }
  void ShowPage(int page) {
    ConnectedWindowTest::ShowPage(page);
    // Has to come after the page is shown, so that requests sent by showing it are not taken for
    // requests of the tick.
    module->sim.clearRequests();
  }
};

struct TickCase {
  uint16_t type;
  std::vector<int> polledPages;  // every other visible page sends nothing
};

void PrintTo(const TickCase& c, std::ostream* os) { *os << std::hex << c.type; }

// PollFixture is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second testing::Test base.
class TickOnEachPage : public PollFixture, public testing::WithParamInterface<TickCase> {};

TEST_P(TickOnEachPage, OnlyThePolledPagesSendRequests) {
  Connect(GetParam().type);
  const std::vector<int>& polled = GetParam().polledPages;
  for (int page = 0; page < form->PageControl_VYN->count(); ++page) {
    if (!form->PageControl_VYN->isTabVisible(page)) continue;
    ShowPage(page);
    form->ModbusTimerTimer();
    const auto requests = module->sim.requests();
    if (std::find(polled.begin(), polled.end(), page) != polled.end()) {
      // Stops the test here if nothing was sent, since front() on an empty list is undefined.
      ASSERT_FALSE(requests.empty()) << "page " << page;
      EXPECT_TRUE(IsTypeRead(requests.front())) << "page " << page << " checks the type first";
    } else {
      EXPECT_TRUE(requests.empty()) << "page " << page << " sent " << requests.size();
    }
  }
  EXPECT_TRUE(recorder.messages.empty());
  EXPECT_TRUE(form->ModbusTimer->isActive());
}

// The numbers are page indexes, counted with the hidden pages included.
INSTANTIATE_TEST_SUITE_P(Types, TickOnEachPage,
                         testing::Values(TickCase{0x0101, {4}}, TickCase{0x0201, {10, 11}},
                                         TickCase{0x0301, {15, 16}}));

TEST_F(PollFixture, TickWhosePortCannotOpenStopsTheTimerThenTells) {
  Connect(0x0201);
  ShowPage(11);
  // Starts as true, so the check below also fails if no message is shown. The order matters
  // because a message box that runs its own event loop would let further ticks in while it is
  // open.
  bool timerRunningAtMessage = true;
  SetMessageHandler([&](const std::string& text) {
    recorder.messages.push_back(text);
    timerRunningAtMessage = form->ModbusTimer->isActive();
  });
  // COM1 worked for the connect and now leads nowhere. The tick fails because it opens the port by
  // name again.
  setenv("VYN708K_COM1", "/nonexistent/vyn-com1", 1);
  form->ModbusTimerTimer();
  EXPECT_EQ(recorder.messages, std::vector<std::string>{"Modbus error! Try connecting again."});
  EXPECT_FALSE(timerRunningAtMessage) << "the timer is off before the message shows";
  EXPECT_FALSE(form->ModbusTimer->isActive());
}

TEST_F(PollFixture, TickFollowsASlaveAddressChangedAfterTheConnect) {
  Connect(0x0201);
  ShowPage(11);
  // The simulator and the spin box change together without a new connect. The tick has to take the
  // address from the box and store it in the session, where the connect had left 100.
  module->sim.setSlaveAddress(5);
  form->Sheet<QSpinBox>("SpinEdit_SlaveAddress")->setValue(5);
  form->ModbusTimerTimer();
  const auto requests = module->sim.requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.front().slave, 5);
  EXPECT_EQ(form->Session.Link.SlaveAddress, 5);
  EXPECT_TRUE(form->StatusPanel.ModuleTypeInfoLabel->text().isEmpty());

  // A module of another type at the new address.
  module->sim.setModuleTypeWord(0x0301);
  // The session still expects 0x0201 and the module now answers 0x0301. The panel reports the
  // mismatch while polling goes on.
  form->ModbusTimerTimer();
  EXPECT_EQ(form->StatusPanel.ModuleTypeInfoLabel->text(), "Wrong module type!");
  EXPECT_TRUE(recorder.messages.empty()) << "the poll's check is quiet";
  EXPECT_TRUE(form->ModbusTimer->isActive());
}

TEST_F(PollFixture, TickWhileTheAddressIsRetypedTalksToTheLowestAddress) {
  Connect(0x0201);
  ShowPage(11);
  module->sim.setSlaveAddress(1);
  auto* box = form->Sheet<QSpinBox>("SpinEdit_SlaveAddress");
  // Clears the text inside the spin box, as an operator does before typing a new address. value()
  // still returns 100, but the tick goes by the text and uses address 1 when it is empty.
  box->findChild<QLineEdit*>()->setText("");
  ASSERT_EQ(box->value(), 100) << "the spin box itself keeps its last value";
  form->ModbusTimerTimer();
  const auto requests = module->sim.requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.front().slave, 1);
  EXPECT_TRUE(form->StatusPanel.ModuleTypeInfoLabel->text().isEmpty())
      << "the module at 1 answered";
}

TEST_F(PollFixture, TickOnAnUnpluggedModuleBlanksThePanelQuietly) {
  Connect(0x0201);
  ShowPage(11);
  module->sim.setFault({vynsim::Fault::Silent});
  form->ModbusTimerTimer();
  EXPECT_TRUE(form->StatusPanel.ModelNameLabel->text().isEmpty());
  EXPECT_TRUE(form->StatusPanel.FirmwareLabel->text().isEmpty());
  EXPECT_TRUE(recorder.messages.empty());
  // Polling continues, so later ticks keep trying the module.
  EXPECT_TRUE(form->ModbusTimer->isActive());
}

struct CheckCase {
  bool loud;
  bool silent;          // else the module answers with another type word
  const char* message;  // shown only when loud
  bool panelBlank;
  const char* label;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
  *os << (c.loud ? "loud" : "quiet") << (c.silent ? " silent" : " other type");
}

class CheckModuleTypeCases : public PollFixture, public testing::WithParamInterface<CheckCase> {};

TEST_P(CheckModuleTypeCases, ReportsAndAnswersFalse) {
  const CheckCase& c = GetParam();
  Connect(0x0201, "vyn708k");
  // Leftover text, to show that a check that succeeds clears the label.
  form->StatusPanel.ModuleTypeInfoLabel->setText("stale");
  EXPECT_TRUE(CheckModuleType(form->Session, form->StatusPanel, c.loud));
  EXPECT_TRUE(form->StatusPanel.ModuleTypeInfoLabel->text().isEmpty());

  if (c.silent) {
    module->sim.setFault({vynsim::Fault::Silent});
  } else {
    module->sim.setModuleTypeWord(0x0101);
  }
  // A module of another type leaves the panel texts and sets the label; a silent one blanks the
  // panel and leaves the label empty. The loud flag decides only whether a message is shown as
  // well.
  EXPECT_FALSE(CheckModuleType(form->Session, form->StatusPanel, c.loud));
  const std::vector<std::string> expected =
      c.loud ? std::vector<std::string>{c.message} : std::vector<std::string>{};
  // The recorder has run since before the first check, so this also shows that the successful loud
  // check gave no message.
  EXPECT_EQ(recorder.messages, expected);
  EXPECT_EQ(form->StatusPanel.ModelNameLabel->text().isEmpty(), c.panelBlank);
  EXPECT_EQ(form->StatusPanel.ModuleTypeInfoLabel->text().toStdString(), c.label);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckModuleTypeCases,
    testing::Values(CheckCase{true, false, "Wrong module type.", false, "Wrong module type!"},
                    CheckCase{false, false, "", false, "Wrong module type!"},
                    CheckCase{true, true, "Modbus communications lost!", true, ""},
                    CheckCase{false, true, "", true, ""}));

}  // namespace
}  // namespace vyn
