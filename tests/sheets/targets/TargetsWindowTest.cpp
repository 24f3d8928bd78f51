// "Edit Targets" opened from the three check sheets against a simulated module: what
// the window loads, what "OK" shows and sends, "Cancel", and the poll meanwhile.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "WindowTestSupport.h"
#include "app/common/ValueRows.h"
#include "app/window/ProgramWindows.h"
#include "app/window/SheetRooms.h"
#include "app/window/SheetTable.h"

namespace vyn {
namespace {

using namespace test;

// Takes labels and line edits alike. The controls must be at least as many as the texts; controls
// beyond the last text keep what they show.
void SetTexts(const auto& controls, const std::vector<std::string>& texts) {
  for (size_t i = 0; i < texts.size(); ++i) controls[i]->setText(QString::fromStdString(texts[i]));
}

struct SenderCase {
  const char* name;
  uint16_t type;
  int page;
  // A plain function pointer, so that a case can be built before any window exists; Connect calls
  // it with the rooms of the form it has just made.
  DigitalIOControls& (*sheet)(TSheetRooms&);
};
// GoogleTest finds this by its name and argument type and prints a parameter with it; otherwise a
// failing case would be shown as raw bytes.
void PrintTo(const SenderCase& c, std::ostream* os) { *os << c.name; }

const SenderCase DIOSender{
    "DIOCheck", ModuleTypeDIO, PageDIOCheck,
    [](TSheetRooms& r) -> DigitalIOControls& { return r.DIOCheck.DigitalIO; }};

class TargetsWindowTest : public testing::Test {
 protected:
  // The simulated module has to exist before the form connects to it, and the request log is
  // cleared last, so that a test sees only what happens after the connecting and the page change.
  void Connect(const SenderCase& sender) {
    module = std::make_unique<SimulatedModule>(sender.type);
    form = NewForm();
    form->ConnectButtClick();
    ASSERT_EQ(form->Session.ModuleTypeCode, sender.type);
    // Stopped so that poll reads do not mix with the window's requests: TargetWrites fails on any
    // function but 16. A test that needs a poll calls the tick itself or starts the timer again.
    form->ModbusTimer->stop();
    form->PageControl_VYN->setCurrentIndex(sender.page);
    ASSERT_EQ(form->PageControl_VYN->currentIndex(), sender.page);
    io = &sender.sheet(form->Rooms());
    module->sim.clearRequests();
  }
  TForm_VYNPulsedOut& window() { return form->Windows().Form_VYNPulsedOut; }

  // Presses "Edit Targets" and runs `act` while the window is open; a window that
  // `act` leaves open is cancelled, so that the test always goes on.
  void WhileOpen(const std::function<void()>& act) {
    bool opened = false;
    // The click below returns only when the modal window has closed, so the action is queued
    // first. The zero timer fires in the window's own event loop, when the window is already up.
    QTimer::singleShot(0, [&] {
      opened = window().isVisible();
      act();
      if (window().isVisible()) window().reject();
    });
    io->EditTargetsButton->click();
    // Stays false also when the click returned without running the action, so the expectations
    // inside an action cannot be skipped unnoticed.
    EXPECT_TRUE(opened);
    EXPECT_FALSE(window().isVisible());
  }
  // The values of the function-16 writes the module got, each a list.
  std::vector<std::vector<uint16_t>> TargetWrites() const {
    std::vector<std::vector<uint16_t>> writes;
    for (const auto& r : module->sim.requests()) {
      EXPECT_EQ(r.function, 16) << "nothing but the targets is sent";
      // Request addresses count from 0 and the simulator's register numbers from 1: address 8 with
      // count 8 is holding registers 9 to 16, one for each pulse output.
      if (r.function == 16 && r.address == 8 && r.count == 8) writes.push_back(r.values);
    }
    return writes;
  }

  MessageRecorder recorder;
  ResultsDatabase database;
  std::unique_ptr<SimulatedModule> module;
  // Declared after the module and so destroyed before it: the window never outlives the module it
  // is connected to.
  std::unique_ptr<TestForm> form;
  // Not owned: points into the rooms of the form and is set by Connect.
  DigitalIOControls* io = nullptr;
};

class FromEachCheckSheet : public TargetsWindowTest,
                           public testing::WithParamInterface<SenderCase> {};

TEST_P(FromEachCheckSheet, LoadsThatSheetsTargetsAndOKShowsAndSendsTheTypedOnes) {
  Connect(GetParam());
  // The texts are put on the sheet only, not in the module, so the window can have them only from
  // the sheet. 65535 is the largest value a 16-bit register holds.
  SetTexts(io->PulseOutTargetTexts, {"1", "2", "3", "4", "5", "6", "7", "65535"});
  WhileOpen([&] {
    EXPECT_EQ(ControlTexts(window().PulseOutTargetEdits),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "65535"}));
    SetTexts(window().PulseOutTargetEdits, {"10", "20", "30", "40", "50", "60", "70", "80"});
    window().Button1->click();
  });
  EXPECT_EQ(window().result(), QDialog::Accepted);
  EXPECT_EQ(form->Rooms().EditTargets.EditTargetsSender, io->EditTargetsButton);
  EXPECT_EQ(ControlTexts(io->PulseOutTargetTexts),
            (std::vector<std::string>{"10", "20", "30", "40", "50", "60", "70", "80"}));
  EXPECT_EQ(TargetWrites(), (std::vector<std::vector<uint16_t>>{{10, 20, 30, 40, 50, 60, 70, 80}}));
  for (int i = 0; i < PulseOutputChannels; ++i) {
    // Register 9 holds 10, register 10 holds 20, and so on to register 16 with 80.
    EXPECT_EQ(module->sim.holdingRegister(9 + i), 10 * (i + 1));
  }
  EXPECT_TRUE(recorder.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Senders, FromEachCheckSheet,
                         testing::Values(DIOSender,
                                         SenderCase{"AINCheck", ModuleTypeAIN, PageAINCheck,
                                                    [](TSheetRooms& r) -> DigitalIOControls& {
                                                      return r.AnalogCheck.AINDigitalIO;
                                                    }},
                                         SenderCase{"AOTCheck", ModuleTypeAOT, PageAOTCheck,
                                                    [](TSheetRooms& r) -> DigitalIOControls& {
                                                      return r.AnalogCheck.AOTDigitalIO;
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TargetsWindowTest, HexadecimalDisplayLoadsAndShowsInHex) {
  Connect(DIOSender);
  module->sim.setHoldingRegister(9, 100);
  form->HexButton->click();
  // Called by hand because Connect stopped the timer. The tick brings the 100 from register 9 to
  // the sheet, as $0064 in hexadecimal display; its reads are then cleared from the log.
  form->ModbusTimerTimer();
  ASSERT_EQ(io->PulseOutTargetTexts[0]->text(), "$0064");
  module->sim.clearRequests();
  WhileOpen([&] {
    EXPECT_EQ(window().PulseOutTargetEdits[0]->text(), "$0064");
    EXPECT_EQ(window().PulseOutTargetEdits[1]->text(), "$0000");
    window().PulseOutTargetEdits[0]->setText("$0200");
    window().Button1->click();
  });
  // $0200 is 512. The seven targets that were not edited go out too, since one write carries all
  // eight.
  EXPECT_EQ(TargetWrites(), (std::vector<std::vector<uint16_t>>{{512, 0, 0, 0, 0, 0, 0, 0}}));
  EXPECT_EQ(io->PulseOutTargetTexts[0]->text(), "$0200");
}

// Each opening starts in DIO1's edit with its target selected: what the technician
// types replaces the target, at the first opening and at the next one.
TEST_F(TargetsWindowTest, TypingAtOpeningReplacesTheTargetShown) {
  Connect(DIOSender);
  SetTexts(io->PulseOutTargetTexts, {"7", "8", "9", "10", "11", "12", "13", "14"});
  // The second round starts with the 512 left by the first. If that text were not selected, the
  // typed 300 would be added to it instead of replacing it.
  for (const char* typed : {"$0200", "300"}) {
    SCOPED_TRACE(typed);
    WhileOpen([&] {
      QWidget* focused = window().focusWidget();
      // A failed ASSERT leaves only this lambda; WhileOpen then cancels the window and the test
      // goes on.
      ASSERT_EQ(focused, window().PulseOutTargetEdits[0]);
      QTest::keyClicks(focused, typed);
      // Return must act as "OK" here: if it left the window open, WhileOpen would cancel it and no
      // write would be logged.
      QTest::keyClick(focused, Qt::Key_Return);
    });
  }
  EXPECT_EQ(TargetWrites(), (std::vector<std::vector<uint16_t>>{{512, 8, 9, 10, 11, 12, 13, 14},
                                                                {300, 8, 9, 10, 11, 12, 13, 14}}));
}

TEST_F(TargetsWindowTest, AnEntryThatIsNoTargetSendsZeroForItsOutputOnly) {
  Connect(DIOSender);
  WhileOpen([&] {
    // 70000 and -1 lie outside 0 to 65535, "abc" and the empty text are no numbers: each sends 0.
    // $FFFF is read as hexadecimal, 65535, and the blank before the 7 does no harm.
    SetTexts(window().PulseOutTargetEdits, {"70000", "-1", "abc", "5", "$FFFF", "", "65535", " 7"});
    window().Button1->click();
  });
  EXPECT_EQ(TargetWrites(), (std::vector<std::vector<uint16_t>>{{0, 0, 0, 5, 65535, 0, 65535, 7}}));
  EXPECT_EQ(ControlTexts(io->PulseOutTargetTexts),
            (std::vector<std::string>{"0", "0", "0", "5", "65535", "0", "65535", "7"}));
  EXPECT_TRUE(recorder.messages.empty()) << "no message for a bad entry";
}

TEST_F(TargetsWindowTest, CancelNeitherShowsNorSends) {
  Connect(DIOSender);
  SetTexts(io->PulseOutTargetTexts, {"1", "2", "3", "4", "5", "6", "7", "8"});
  WhileOpen([&] {
    SetTexts(window().PulseOutTargetEdits, {"9", "9", "9", "9", "9", "9", "9", "9"});
    window().Button2->click();
  });
  EXPECT_EQ(window().result(), QDialog::Rejected);
  // The log was cleared at the end of Connect and the poll is stopped, so a single request of any
  // kind would show here.
  EXPECT_TRUE(module->sim.requests().empty());
  EXPECT_EQ(ControlTexts(io->PulseOutTargetTexts),
            (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
}

TEST_F(TargetsWindowTest, ThePollGoesOnWhileTheWindowIsOpenAndLeavesItsEditsAlone) {
  Connect(DIOSender);
  form->ModbusTimer->start();
  // Differs from both the sheet's first text and the 42 typed below, so each of the two texts
  // shows where it came from.
  module->sim.setHoldingRegister(9, 7);
  WhileOpen([&] {
    window().PulseOutTargetEdits[0]->setText("42");
    // The poll timer's own tick, in the window's modal loop.
    const QDeadlineTimer deadline(20000);
    // This action itself runs inside the modal loop, so the poll timer can fire only if events are
    // processed here. The deadline of 20 seconds ends the wait if no poll comes.
    while (io->PulseOutTargetTexts[0]->text() != "7" && !deadline.hasExpired()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_EQ(io->PulseOutTargetTexts[0]->text(), "7") << "the check sheet was polled";
    EXPECT_EQ(window().PulseOutTargetEdits[0]->text(), "42");
    window().Button2->click();
  });
  EXPECT_TRUE(form->ModbusTimer->isActive());
}

TEST_F(TargetsWindowTest, OKClosesTheWindowAlsoWhenThePortCannotBeOpened) {
  Connect(DIOSender);
  WhileOpen([&] {
    window().PulseOutTargetEdits[0]->setText("3");
    // Set only now, after the connecting, so that the sending on "OK" is the first to meet the
    // missing port.
    setenv("VYN708K_COM1", "/nonexistent/vyn-com1", 1);
    window().Button1->click();
    // Checked inside the action, before WhileOpen could cancel the window: it was "OK" that closed
    // it.
    EXPECT_FALSE(window().isVisible());
  });
  EXPECT_EQ(window().result(), QDialog::Accepted);
  EXPECT_EQ(io->PulseOutTargetTexts[0]->text(), "3") << "shown before the sending";
  ASSERT_EQ(recorder.messages.size(), 1u) << "the port's error is shown";
  EXPECT_NE(recorder.messages[0].find("COM1"), std::string::npos) << recorder.messages[0];
}

}  // namespace
}  // namespace vyn
