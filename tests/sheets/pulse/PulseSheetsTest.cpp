// "Pulse Inputs Setup" and "Pulsed Outputs Setup" against a simulated digital I/O
// module: the maximum rates with their "Div 10" encoding, the update times in 32 ms
// units, and the module-type check before each.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "ConnectedWindow.h"
#include "WindowTestSupport.h"
#include "app/window/SheetRooms.h"
#include "app/window/SheetTable.h"

namespace vyn {
namespace {

using namespace test;

// Checks how the two set-up sheets turn edits into register words and back, and what remains after
// a step fails. A test fills registers or edits, clears the log, presses a button and compares the
// requests, messages, settings and registers. The module keeps two copies: a save writes the
// working registers by function 16, then a save command makes the module store them, and the tests
// look for the stored copy in the input registers of the same numbers. Faults are tied to one
// register number, so the type check ahead of them still succeeds. Expected lists are joined from
// TypeCheck, SaveCommand and literal requests.
const Asked TypeCheck = TypeRead;

class PulseSheetsTest : public testing::Test {
 protected:
  // The timer is stopped and the log emptied after the connect, so the requests of the set-up and
  // of later ticks stay out of the tests' lists. The connect also reads rates and times
  // successfully, and several tests rely on the values it leaves.
  void SetUp() override {
    form = NewForm();
    form->ConnectButtClick();
    ASSERT_EQ(form->Session.ModuleTypeCode, ModuleTypeDIO);
    form->ModbusTimer->stop();
    module.sim.clearRequests();
    ASSERT_TRUE(recorder.messages.empty());
  }

  TPulseSheets& pulse() { return form->Rooms().Pulse; }

  std::vector<Asked> Exchanges() const { return AskedOf(module.sim.requests()); }
  // The values of the one write (function 16) to a wire address.
  std::vector<uint16_t> Written(int address) const {
    // The address is the one on the wire, one less than the register number: 100 for register 101.
    // Without a matching write the result is empty, so callers check the size before they index
    // it; with several, the last one wins.
    std::vector<uint16_t> values;
    for (const auto& r : module.sim.requests()) {
      if (r.function == 16 && r.address == address) values = r.values;
    }
    return values;
  }

  MessageRecorder recorder;
  ResultsDatabase database;
  SimulatedModule module{ModuleTypeDIO};
  // The form comes last so that it is destroyed first, before the module and the recorder.
  std::unique_ptr<TestForm> form;
};

// The guarded save command on a register: armed, checked, stored, checked.
std::vector<Asked> SaveCommand(int number) {
  // Two pairs of a write and its read-back. When the command is refused, the expected lists hold
  // just the first pair, because the second write must not follow a failed check.
  return {{6, number, 1}, {3, number, 1}, {6, number, 1}, {3, number, 1}};
}

template <class T>
std::vector<T> operator+(std::vector<T> a, const std::vector<T>& b) {
  // The left list is taken by value, so appending to it leaves the caller's list as it was.
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Without "Div 10" the word is sixty times the rate, held between 0 and 60000: 1.67 gives 100.2,
// stored as 100. With "Div 10" it is 60000 plus a whole rate: 2.5 gives 60002. A bare 60000
// therefore means 1000 without "Div 10".
struct RateCase {
  const char* typed;
  bool div10;
  uint16_t word;         // written to the module and kept in PulseInputMaxRates
  const char* readBack;  // the edit after the save's read-back
};

TEST_F(PulseSheetsTest, SaveEncodesEachRateStoresItAndReadsItBack) {
  // The edges of the encoding: 1000.5 is cut to 1000, 0.5 with "Div 10" becomes 1, a negative rate
  // becomes 0, and text that is empty or not a number counts as 1000, which gives 60000 without
  // "Div 10" and 61000 with it.
  const RateCase batches[][PulseInputChannels] = {
      {{"1000", false, 60000, "1000"},
       {"1000.5", false, 60000, "1000"},
       {"0.5", true, 60001, "1"},
       {"2.5", true, 60002, "2"}},
      {{"abc", false, 60000, "1000"},
       {"", true, 61000, "1000"},
       {"-5", false, 0, "0.00"},
       {"1.67", false, 100, "1.67"}},
  };
  for (const auto& batch : batches) {
    for (int i = 0; i < PulseInputChannels; ++i) {
      pulse().DIOMaxRateEdits[i]->setText(batch[i].typed);
      pulse().DIODiv10Boxes[i]->setChecked(batch[i].div10);
    }
    module.sim.clearRequests();
    pulse().DIOSetupSaveButton->click();

    // The type is checked twice, before the write and again before the read-back. The read-back
    // uses function 4, so the edits end up showing what the module stored, not what was typed.
    EXPECT_EQ(Exchanges(), (std::vector<Asked>{TypeCheck, {16, 101, 4}} + SaveCommand(191) +
                            std::vector<Asked>{TypeCheck, {4, 101, 4}}));
    const std::vector<uint16_t> written = Written(100);
    ASSERT_EQ(written.size(), 4u);
    for (int i = 0; i < PulseInputChannels; ++i) {
      const RateCase& c = batch[i];
      EXPECT_EQ(written[i], c.word) << '"' << c.typed << '"';
      EXPECT_EQ(module.sim.inputRegister(101 + i), c.word) << "stored: " << c.typed;
      EXPECT_EQ(form->Settings.PulseInputMaxRates[i], c.word) << c.typed;
      EXPECT_EQ(pulse().DIOMaxRateEdits[i]->text(), c.readBack) << c.typed;
      EXPECT_EQ(pulse().DIODiv10Boxes[i]->isChecked(), c.div10) << c.typed;
    }
  }
  // Two saves have passed by now, so a read-back that appended words instead of replacing them
  // would show here as more than four.
  EXPECT_EQ(form->Settings.PulseInputMaxRates.size(), 4u);
  EXPECT_TRUE(recorder.messages.empty());
}

// What reads the stored rates: the button, showing the sheet, and a change of the
// display base while the sheet is in front.
struct ReadTrigger {
  const char* name;
  std::function<void(TestForm&)> run;
  // Runs before the registers are loaded. "DisplayBase" uses it to bring the sheet to the front,
  // where a change of base causes a read.
  std::function<void(TestForm&)> before = [](TestForm&) {};  // sends what it may
};
void PrintTo(const ReadTrigger& t, std::ostream* os) { *os << t.name; }

class RatesRead : public PulseSheetsTest, public testing::WithParamInterface<ReadTrigger> {};

TEST_P(RatesRead, ShowsTheStoredWordsAndKeepsThemInTheirFourPlaces) {
  const uint16_t stored[] = {100, 60500, 60000, 600};
  // Any read this step makes still finds the old registers, and its requests are cleared below.
  // The words expected afterwards can therefore come from run alone.
  GetParam().before(*form);
  for (int i = 0; i < 4; ++i) module.sim.setInputRegister(101 + i, stored[i]);
  module.sim.clearRequests();
  GetParam().run(*form);

  EXPECT_EQ(Exchanges(), (std::vector<Asked>{TypeCheck, {4, 101, 4}}));
  // The same texts are expected after the "Hex" button, so the rates stay decimal in either base.
  // 60500 lies above 60000 and shows as 500 with "Div 10" ticked; 60000 itself shows as 1000 with
  // it clear.
  const char* texts[] = {"1.67", "500", "1000", "10.00"};
  const bool div10[] = {false, true, false, false};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(pulse().DIOMaxRateEdits[i]->text(), texts[i]) << "DIO" << i + 1;
    EXPECT_EQ(pulse().DIODiv10Boxes[i]->isChecked(), div10[i]) << "DIO" << i + 1;
    EXPECT_EQ(form->Settings.PulseInputMaxRates[i], stored[i]) << "DIO" << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, RatesRead,
    testing::Values(
        ReadTrigger{"Button", [](TestForm& f) { f.Rooms().Pulse.DIOSetupReadVYNButton->click(); }},
        ReadTrigger{"SheetShown",
                    [](TestForm& f) { f.PageControl_VYN->setCurrentIndex(PageDIOSetup); }},
        ReadTrigger{"DisplayBase", [](TestForm& f) { f.HexButton->click(); },
                    [](TestForm& f) { f.PageControl_VYN->setCurrentIndex(PageDIOSetup); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PulseSheetsTest, RatesOfAnotherModuleTypeAreNeitherReadNorWritten) {
  // The module changes its type after the connect, so the form still takes it for a digital I/O
  // module and only the check before the transfer can notice.
  module.sim.setModuleTypeWord(ModuleTypeAIN);
  pulse().DIOMaxRateEdits[0]->setText("10");
  pulse().DIODiv10Boxes[0]->setChecked(false);
  for (QPushButton* button : {pulse().DIOSetupSaveButton, pulse().DIOSetupReadVYNButton}) {
    module.sim.clearRequests();
    recorder.messages.clear();
    button->click();
    // The type check is the whole exchange: no rate is read and no word is written once the answer
    // is wrong.
    EXPECT_EQ(Exchanges(), std::vector<Asked>{TypeCheck}) << button->text().toStdString();
    EXPECT_EQ(recorder.messages, std::vector<std::string>{"Wrong module type."});
  }
  EXPECT_EQ(pulse().DIOMaxRateEdits[0]->text(), "10") << "the sheet is unchanged";
  EXPECT_EQ(form->Settings.PulseInputMaxRates[0], 60000) << "what the set-up read, not the edit";
}

// A refused step of a rate read or save: the message, the requests up to the refusal,
// and afterwards the edits and PulseInputMaxRates as they were, the rates marked unread,
// and the module holding its stored rates.
struct RateFailure {
  const char* name;
  vynsim::FaultSettings fault;
  std::function<void(TestForm&)> run;
  const char* message;
  std::vector<Asked> asked;
};
void PrintTo(const RateFailure& f, std::ostream* os) { *os << f.name; }

class RateFailures : public PulseSheetsTest, public testing::WithParamInterface<RateFailure> {};

TEST_P(RateFailures, SayWhatFailedAndKeepTheRatesAsTheyWere) {
  // A successful read comes first: it puts known words into the settings and gives the right to
  // save, without which the save cases would stop before sending a request.
  const uint16_t stored[] = {100, 60500, 60000, 600};
  for (int i = 0; i < 4; ++i) module.sim.setInputRegister(101 + i, stored[i]);
  pulse().DIOSetupReadVYNButton->click();
  ASSERT_TRUE(form->Settings.PulseInputMaxRatesRead);
  // These differ from the texts of the stored words, so a failure path that rewrote the edits
  // would be seen. "abc" and the empty text would turn into 1000 if they were converted in place.
  const char* typed[] = {"12.5", "7", "abc", ""};
  for (int i = 0; i < 4; ++i) pulse().DIOMaxRateEdits[i]->setText(typed[i]);
  pulse().DIODiv10Boxes[0]->setChecked(true);
  module.sim.setFault(GetParam().fault);
  module.sim.clearRequests();

  GetParam().run(*form);
  EXPECT_EQ(recorder.messages, std::vector<std::string>{GetParam().message});
  EXPECT_EQ(Exchanges(), GetParam().asked);
  // A failed save clears this flag as well, yet UnreadSettings expects the next save to go
  // through. The flag therefore cannot be what grants the right to save.
  EXPECT_FALSE(form->Settings.PulseInputMaxRatesRead);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(pulse().DIOMaxRateEdits[i]->text(), typed[i]) << "DIO" << i + 1;
    // The first box was ticked above and the second by the read of 60500; the other two words
    // leave theirs clear.
    EXPECT_EQ(pulse().DIODiv10Boxes[i]->isChecked(), i <= 1) << "DIO" << i + 1;
    EXPECT_EQ(form->Settings.PulseInputMaxRates[i], stored[i]) << "DIO" << i + 1;
    EXPECT_EQ(module.sim.inputRegister(101 + i), stored[i]) << "DIO" << i + 1;
  }
}

// The fault meets reads and writes that touch this number and leaves other requests alone. The
// kind can also be silence or a bad checksum, not just an exception answer.
vynsim::FaultSettings RefusalAt(uint16_t number, vynsim::Fault kind = vynsim::Fault::Exception) {
  return {.kind = kind, .onlyNumber = number};
}

void ClickSave(TestForm& f) { f.Rooms().Pulse.DIOSetupSaveButton->click(); }
void ClickRead(TestForm& f) { f.Rooms().Pulse.DIOSetupReadVYNButton->click(); }

// A refused write ends the save before the command at 191. A refused command comes after the four
// words were sent, so the list also holds the first write to 191 and its read-back, and then
// stops.
INSTANTIATE_TEST_SUITE_P(
    Steps, RateFailures,
    testing::Values(RateFailure{"SaveWrite",
                                RefusalAt(RegMaxPulseRates),
                                ClickSave,
                                "Error saving maximum rates",
                                {TypeCheck, {16, 101, 4}}},
                    RateFailure{"SaveCommand",
                                RefusalAt(CmdSaveScales),
                                ClickSave,
                                "Error saving maximum rates",
                                {TypeCheck, {16, 101, 4}, {6, 191, 1}, {3, 191, 1}}},
                    RateFailure{"ReadButton",
                                RefusalAt(RegMaxPulseRates),
                                ClickRead,
                                "Error reading maximum rates",
                                {TypeCheck, {4, 101, 4}}},
                    RateFailure{"ReadSilent",
                                RefusalAt(RegMaxPulseRates, vynsim::Fault::Silent),
                                ClickRead,
                                "Error reading maximum rates",
                                {TypeCheck, {4, 101, 4}}},
                    RateFailure{
                        "SheetShown",
                        RefusalAt(RegMaxPulseRates, vynsim::Fault::BadCrc),
                        [](TestForm& f) { f.PageControl_VYN->setCurrentIndex(PageDIOSetup); },
                        "Error reading maximum rates",
                        {TypeCheck, {4, 101, 4}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A connect whose set-up cannot read the rates shows nothing for it (as for the update
// times it reads next), keeps the edits and PulseInputMaxRates and marks the rates unread.
TEST_F(PulseSheetsTest, ASetUpThatCannotReadTheRatesKeepsThemAndMarksThemUnread) {
  // 60100 to 60103 differ from the 60000 read by the first connect, so a read that got through in
  // spite of the fault would change the edits and the settings.
  for (int i = 0; i < 4; ++i) module.sim.setInputRegister(101 + i, 60100 + i);
  module.sim.setFault(RefusalAt(RegMaxPulseRates));
  form->ConnectButtClick();
  form->ModbusTimer->stop();

  EXPECT_TRUE(recorder.messages.empty());
  EXPECT_EQ(form->Session.ModuleTypeCode, ModuleTypeDIO);
  EXPECT_FALSE(form->Settings.PulseInputMaxRatesRead);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(pulse().DIOMaxRateEdits[i]->text(), "1000") << "DIO" << i + 1;
    EXPECT_EQ(form->Settings.PulseInputMaxRates[i], 60000) << "DIO" << i + 1;
  }
  // IndexOf gives -1 for a request that is not in the log. Finding the read of the update times
  // shows that the refused rates did not end the set-up.
  EXPECT_NE(IndexOf(module.sim.requests(), {3, 109, 8}), -1) << "the set-up goes on";
}

QTime Mmss(int minutes, int seconds) { return QTime(0, minutes, seconds); }

// A pulse setting whose read at the connect's set-up failed: its save writes nothing
// until a read from this module has answered; a failed save keeps the right to save.
struct UnreadSetting {
  const char* name;
  uint16_t number;  // the first register, refused at the set-up
  // A pointer to a member names the button without a form, since the table of cases is built
  // before a fixture has created one.
  QPushButton* TPulseSheets::*read;
  QPushButton* TPulseSheets::*save;
  const char* unreadMessage;
  Asked write;
  const char* saveFailure;
};
void PrintTo(const UnreadSetting& u, std::ostream* os) { *os << u.name; }

class UnreadSettings : public PulseSheetsTest, public testing::WithParamInterface<UnreadSetting> {
 protected:
  // Log and messages are emptied before the click, so the checks that follow concern this click
  // alone.
  void Click(QPushButton* TPulseSheets::*button) {
    module.sim.clearRequests();
    recorder.messages.clear();
    (pulse().*button)->click();
  }
  // Gives the position of the write in the log, or -1 when there is none; it is not a count.
  int WritesOfTheSetting() const { return IndexOf(module.sim.requests(), GetParam().write); }
};

TEST_P(UnreadSettings, AreNotSavedUntilAReadOfThisModuleAnswered) {
  const UnreadSetting& c = GetParam();
  module.sim.setFault(RefusalAt(c.number));
  // The fixture's own connect has already read both settings, so this second one also shows that a
  // new connect withdraws the right to save that an earlier read gave.
  form->ConnectButtClick();
  form->ModbusTimer->stop();
  // The fault is lifted before the save, so the refusal to save comes from the form and not from
  // the module.
  module.sim.setFault({});
  ASSERT_TRUE(recorder.messages.empty()) << "the set-up says nothing of it";

  Click(c.save);
  EXPECT_EQ(recorder.messages, std::vector<std::string>{c.unreadMessage});
  // Not even the type check goes out, so the form decides this before it uses the link.
  EXPECT_TRUE(module.sim.requests().empty()) << "nothing is sent";

  module.sim.setFault(RefusalAt(c.number));
  Click(c.read);
  module.sim.setFault({});
  Click(c.save);
  EXPECT_EQ(recorder.messages, std::vector<std::string>{c.unreadMessage})
      << "a failed read gives no right to save";

  Click(c.read);
  ASSERT_TRUE(recorder.messages.empty());
  // From here the right to save exists. The refused write must report the save's own failure, not
  // the unread message, and the next click must send the write again.
  module.sim.setFault(RefusalAt(c.number));
  Click(c.save);
  EXPECT_EQ(recorder.messages, std::vector<std::string>{c.saveFailure});
  module.sim.setFault({});
  Click(c.save);
  EXPECT_NE(WritesOfTheSetting(), -1) << "a failed save keeps the right to save again";
  EXPECT_EQ(recorder.messages, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Settings, UnreadSettings,
                         testing::Values(UnreadSetting{"MaxRates",
                                                       RegMaxPulseRates,
                                                       &TPulseSheets::DIOSetupReadVYNButton,
                                                       &TPulseSheets::DIOSetupSaveButton,
                                                       MaxRatesUnreadMessage,
                                                       {16, 101, 4},
                                                       "Error saving maximum rates"},
                                         UnreadSetting{"UpdateTimes",
                                                       RegUpdateTimes,
                                                       &TPulseSheets::PoutSetupReadVYNButton,
                                                       &TPulseSheets::PoutSetupSaveButton,
                                                       UpdateTimesUnreadMessage,
                                                       {16, 109, 8},
                                                       "Error saving update times"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PulseSheetsTest, UpdateTimesAreSavedInUnitsOf32ms) {
  const struct {
    QTime time;
    uint16_t units;
  } cases[] = {
      {Mmss(0, 2), 62}, {Mmss(0, 6), 188},  {Mmss(0, 1), 31},   {Mmss(34, 57), 65531},
      {Mmss(0, 0), 0},  {Mmss(0, 31), 969}, {Mmss(1, 0), 1875}, {Mmss(10, 0), 18750},
  };
  for (int i = 0; i < PulseOutputChannels; ++i)
    pulse().PulseOutTimePickers[i]->setTime(cases[i].time);
  pulse().PoutSetupSaveButton->click();

  // Unlike the rates, the times are not read back after the save command, so the list ends with
  // its last check.
  EXPECT_EQ(Exchanges(), (std::vector<Asked>{TypeCheck, {16, 109, 8}} + SaveCommand(194)));
  const std::vector<uint16_t> written = Written(108);
  ASSERT_EQ(written.size(), 8u);
  for (int i = 0; i < PulseOutputChannels; ++i) {
    EXPECT_EQ(written[i], cases[i].units) << cases[i].time.toString().toStdString();
    EXPECT_EQ(module.sim.inputRegister(109 + i), cases[i].units) << "stored";
  }
  EXPECT_TRUE(recorder.messages.empty()) << "nothing is shown on success";
}

TEST_F(PulseSheetsTest, UpdateTimesAreReadAsWholeSeconds) {
  const struct {
    uint16_t units;
    QTime shown;
  } cases[] = {
      {65535, Mmss(34, 57)}, {62, Mmss(0, 2)},   {31, Mmss(0, 1)}, {0, Mmss(0, 0)},
      {188, Mmss(0, 6)},     {1875, Mmss(1, 0)}, {16, Mmss(0, 1)}, {15, Mmss(0, 0)},
  };
  for (int i = 0; i < PulseOutputChannels; ++i)
    module.sim.setHoldingRegister(109 + i, cases[i].units);
  pulse().PoutSetupReadVYNButton->click();

  // The times are read with function 3, from the holding registers, whereas the rates come from
  // the input registers. That is why the test loads the holding side.
  EXPECT_EQ(Exchanges(), (std::vector<Asked>{TypeCheck, {3, 109, 8}}));
  for (int i = 0; i < PulseOutputChannels; ++i) {
    EXPECT_EQ(pulse().PulseOutTimePickers[i]->time(), cases[i].shown) << cases[i].units;
    EXPECT_EQ(pulse().PulseOutTimePickers[i]->text(), cases[i].shown.toString("mm:ss"));
  }
}

// A refused write or save command of the update times says so and goes no further;
// the module keeps its stored times.
TEST_F(PulseSheetsTest, FailedUpdateTimeSaveSaysSoAtEachStep) {
  const struct {
    uint16_t refused;
    std::vector<Asked> asked;
    uint16_t written;  // holding register 109 afterwards
  } cases[] = {
      {RegUpdateTimes, {TypeCheck, {16, 109, 8}}, 1},
      {CmdSaveUpdateTimes, {TypeCheck, {16, 109, 8}, {6, 194, 1}, {3, 194, 1}}, 62},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refused);
    module.sim.setFault(
        {.kind = vynsim::Fault::Exception, .exceptionCode = 0x04, .onlyNumber = c.refused});
    module.sim.clearRequests();
    recorder.messages.clear();
    pulse().PulseOutTimePickers[0]->setTime(Mmss(0, 2));
    pulse().PoutSetupSaveButton->click();
    EXPECT_EQ(recorder.messages, std::vector<std::string>{"Error saving update times"});
    EXPECT_EQ(Exchanges(), c.asked);
    EXPECT_EQ(module.sim.holdingRegister(109), c.written);
    // The stored copy stays at 1 in both cases, even where the working register has already taken
    // 62.
    EXPECT_EQ(module.sim.inputRegister(109), 1) << "the module did not store them";
  }
}

// The module holds 3 s (94 units) for every output; the set-up could not read them,
// and the operator sets only DIO1: no other output loses its time.
TEST_F(PulseSheetsTest, UpdateTimesSurviveASetUpThatCouldNotReadThem) {
  auto stored = [this] {
    std::vector<uint16_t> units;
    for (int i = 0; i < PulseOutputChannels; ++i)
      units.push_back(module.sim.inputRegister(109 + i));
    return units;
  };
  for (int i = 0; i < PulseOutputChannels; ++i) {
    // Both copies are filled: the sheet reads the holding registers, while the check compares the
    // stored input registers. 3000 / 32 = 93.75 rounds to 94.
    module.sim.setHoldingRegister(109 + i, 94);
    module.sim.setInputRegister(109 + i, 94);
  }
  module.sim.setFault(RefusalAt(RegUpdateTimes));
  form->ConnectButtClick();
  form->ModbusTimer->stop();
  module.sim.setFault({});
  pulse().PulseOutTimePickers[0]->setTime(Mmss(0, 2));
  // A save writes the eight times together, so sending it now would replace the seven untouched
  // outputs with whatever their pickers happen to show. The stored words must all remain 94.
  pulse().PoutSetupSaveButton->click();
  EXPECT_EQ(stored(), std::vector<uint16_t>(8, 94));

  pulse().PoutSetupReadVYNButton->click();
  EXPECT_EQ(pulse().PulseOutTimePickers[7]->time(), Mmss(0, 3));
  // The read above has put 3 s back into this picker, so the operator's time has to be set again
  // before the save.
  pulse().PulseOutTimePickers[0]->setTime(Mmss(0, 2));
  pulse().PoutSetupSaveButton->click();
  EXPECT_EQ(stored(), (std::vector<uint16_t>{62, 94, 94, 94, 94, 94, 94, 94}));
}

TEST_F(PulseSheetsTest, AFailedUpdateTimeReadSaysSoAndLeavesThePickers) {
  for (vynsim::Fault kind : {vynsim::Fault::Exception, vynsim::Fault::Silent}) {
    // One minute is set again on each pass, so a failed read that altered a picker would be
    // noticed for either kind of fault.
    for (QDateTimeEdit* picker : pulse().PulseOutTimePickers) picker->setTime(Mmss(1, 0));
    module.sim.setFault(RefusalAt(RegUpdateTimes, kind));
    recorder.messages.clear();
    pulse().PoutSetupReadVYNButton->click();
    EXPECT_EQ(recorder.messages, std::vector<std::string>{"Error reading update times"});
    for (QDateTimeEdit* picker : pulse().PulseOutTimePickers) EXPECT_EQ(picker->time(), Mmss(1, 0));
  }
}

TEST_F(PulseSheetsTest, UpdateTimePickersStopAtTheLongestTimeARegisterHolds) {
  const struct {
    QTime set;
    QTime kept;
  } cases[] = {
      {Mmss(40, 0), Mmss(34, 57)},
      {Mmss(59, 59), Mmss(34, 57)},
      {QTime(0, 34, 57, 1), QTime(0, 34, 57, 1)},  // within a millisecond
      {Mmss(34, 57), Mmss(34, 57)},
      {Mmss(34, 56), Mmss(34, 56)},
  };
  QDateTimeEdit* picker = pulse().PulseOutTimePickers[7];
  for (const auto& c : cases) {
    picker->setTime(c.set);
    EXPECT_EQ(picker->time(), c.kept) << c.set.toString().toStdString();
  }
}

// As on the platform's pickers, a click selects the section under it, and the digits
// typed then replace that section.
TEST_F(PulseSheetsTest, ClickInAPickerSelectsTheSectionThatTypedDigitsReplace) {
  form->show();
  form->PageControl_VYN->setCurrentIndex(PagePoutSetup);
  QDateTimeEdit* picker = pulse().PulseOutTimePickers[0];
  // The picker keeps its text in an inner line edit. The click must land there, and its font and
  // contents give the position of a character.
  auto* edit = picker->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  // The window must be shown and active before the picker can take the focus, and the events are
  // processed so that this has happened before the first click.
  form->activateWindow();
  picker->setFocus();
  QCoreApplication::processEvents();
  // The position is an index into the text "mm:ss": 4 is the last digit of the seconds and 1 the
  // last digit of the minutes.
  auto typeInto = [&](int position, const char* digits) {
    // Half a digit to the right of the character at `position`.
    const QFontMetrics metrics = edit->fontMetrics();
    const int x = edit->contentsRect().left() +
                  metrics.horizontalAdvance(edit->text().left(position)) +
                  metrics.horizontalAdvance('0') / 2;
    // The cursor goes back to the start first, so that the section under the mouse is selected by
    // the click and not left over from earlier typing.
    edit->setCursorPosition(0);
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(x, edit->height() / 2));
    // Lets work queued by the click finish before the digits arrive; otherwise they could go into
    // the wrong section.
    QCoreApplication::processEvents();
    QTest::keyClicks(picker, digits);
  };
  typeInto(4, "02");
  EXPECT_EQ(picker->time(), Mmss(0, 2));
  // The seconds typed before are still 02, so the picker is asked for 40:02 and falls back to its
  // longest time.
  typeInto(1, "40");
  EXPECT_EQ(picker->time(), Mmss(34, 57)) << "40:02 is beyond what a register holds";
}

}  // namespace
}  // namespace vyn
