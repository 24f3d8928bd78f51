// The SPAN and OFFSET entries: "Default values", "Read from module", "Convert to
// $0000 - $FFFF" with its button's state, and showing the entries again.
#include <QPushButton>

#include "CalibrationFixture.h"

namespace vyn {
namespace {

using namespace test;

// Gives the eight channels the same hardware code, one input register for each.
void SetHardwareConfig(vynsim::ModuleSimulator& sim, uint16_t code) {
  for (uint16_t n = RegHardwareConfig; n < RegHardwareConfig + 8; ++n)
    sim.setInputRegister(n, code);
}

struct DefaultsCase {
  uint16_t type;
  uint16_t hardwareCode;
  bool silent;
  const char* span;
  const char* offset;
  std::vector<std::string> messages;
};

void PrintTo(const DefaultsCase& c, std::ostream* os) {
  *os << std::hex << c.type << " " << c.hardwareCode << (c.silent ? " silent" : "");
}

class DefaultValues : public CalibrationFixture,
                      public testing::WithParamInterface<DefaultsCase> {};

TEST_P(DefaultValues, FollowTheHardwareConfigurationThatTheRefreshedPanelShows) {
  const DefaultsCase& c = GetParam();
  Connect(c.type);
  CalibrationControls& sheet = ShowCalSheet();
  // Changed after the connect and after the sheet is shown, so the defaults can match the new code
  // only if pressing the button leads to a fresh read of the configuration.
  SetHardwareConfig(module->sim, c.hardwareCode);
  // With a silent module the press still fills the entries, with 2304 and 32 as in the voltage
  // case, and reports the lost communications.
  if (c.silent) module->sim.setFault({vynsim::Fault::Silent});
  module->sim.clearRequests();
  sheet.DefButton->click();
  EXPECT_EQ(recorder.messages, c.messages);
  EXPECT_EQ(Texts(sheet.SpanEdits), std::vector<std::string>(8, c.span));
  EXPECT_EQ(Texts(sheet.OffsetEdits), std::vector<std::string>(8, c.offset));
  // Function 16 is the Modbus write of several registers. The press may read from the module, but
  // the defaults stay on the sheet.
  for (const vynsim::LoggedRequest& request : module->sim.requests()) {
    EXPECT_NE(request.function, 16) << "defaults are not sent";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultValues,
    testing::Values(DefaultsCase{ModuleTypeAIN, HwVoltageSingleEnded, false, "2304", "32", {}},
                    DefaultsCase{ModuleTypeAIN, HwCurrentDifferential, false, "232", "32", {}},
                    DefaultsCase{ModuleTypeAIN,
                                 HwCurrentSingleEnded,
                                 true,
                                 "2304",
                                 "32",
                                 {"Modbus communications lost!"}},
                    DefaultsCase{ModuleTypeAOT, HwVoltageSingleEnded, false, "160", "2048", {}},
                    DefaultsCase{ModuleTypeAOT, HwCurrentSingleEnded, false, "80", "2304", {}}));

TEST_F(CalibrationFixture, ReadFromModuleShowsSpansUnsignedAndOffsetsSigned) {
  Connect(ModuleTypeAIN);
  CalibrationControls& sheet = ShowCalSheet();
  // These are channel 3's registers. The offset is taken as signed, 0xFFE0 = 65504 and 65504 -
  // 65536 = -32, while the span 0xFFFF stays 65535.
  module->sim.setInputRegister(RegCalOffsets + 2, 0xFFE0);
  module->sim.setInputRegister(RegCalSpans + 2, 0xFFFF);
  sheet.ReadVYNButton->click();
  const std::vector<std::string> spans = {"2304", "2304", "65535", "2304",
                                          "2304", "2304", "2304",  "2304"};
  const std::vector<std::string> offsets = {"32", "32", "-32", "32", "32", "32", "32", "32"};
  EXPECT_EQ(Texts(sheet.SpanEdits), spans);
  EXPECT_EQ(Texts(sheet.OffsetEdits), offsets);
  form->Hex1Click();
  sheet.ReadVYNButton->click();
  EXPECT_EQ(sheet.SpanEdits[2]->text(), "$FFFF");
  // A negative offset carries its sign to 32 bits in hexadecimal, so -32 is $FFFFFFE0, while a
  // span has four digits, 2304 = $0900.
  EXPECT_EQ(sheet.OffsetEdits[2]->text(), "$FFFFFFE0");
  EXPECT_EQ(sheet.SpanEdits[0]->text(), "$0900");
  EXPECT_TRUE(recorder.messages.empty());
}

// Spans are checked before offsets: when both rows hold bad entries, this is the one message that
// "Save to module" gives.
const char* const SpanInvalid = "Span data invalid. Nothing written to 708K";
const char* const OffsetInvalid = "Offset data invalid. Nothing written to 708K";

// Ties the fault to requests whose range takes in the number, so that a test can fail the span
// read or the offset read and leave the other one working.
vynsim::FaultSettings FaultOn(vynsim::Fault kind, uint16_t number) {
  vynsim::FaultSettings fault{kind};
  fault.onlyNumber = number;
  return fault;
}

struct ReadFailureCase {
  uint16_t type;
  uint16_t failingRegister;  // the first span or the first offset
  vynsim::Fault fault;
  const char* message;
};

// std::hex stays in force on the stream, so std::dec is needed before the register number.
void PrintTo(const ReadFailureCase& c, std::ostream* os) {
  const char* fault = c.fault == vynsim::Fault::Silent   ? "silent"
                      : c.fault == vynsim::Fault::BadCrc ? "bad-crc"
                                                         : "exception";
  *os << std::hex << c.type << std::dec << " " << fault << " at " << c.failingRegister;
}

// "Read from module" meeting a failed read: the row it could not read keeps what the
// technician sees (here channel 1 retyped), the offsets are not asked for after a
// failed span read, and a "Save to module" afterwards stores no zeros.
class ReadFromModuleFails : public CalibrationFixture,
                            public testing::WithParamInterface<ReadFailureCase> {};

TEST_P(ReadFromModuleFails, KeepsTheRowItCouldNotReadSaysSoAndTheSaveWritesNoZeros) {
  const ReadFailureCase& c = GetParam();
  Connect(c.type);
  CalibrationControls& sheet = ShowCalSheet();
  const StoredCalibration stored = StoredCalibrationOf(module->sim);
  // Both rows are copied before channel 1 is retyped, so they start as the module's values. The
  // lines below put the retyped text into the copies where the sheet is expected to keep it.
  std::vector<std::string> spans = Texts(sheet.SpanEdits);
  std::vector<std::string> offsets = Texts(sheet.OffsetEdits);
  ASSERT_EQ(spans[1], std::to_string(stored.spans[1])) << "the set-up showed the module's spans";
  sheet.SpanEdits[0]->setText("1000");
  sheet.OffsetEdits[0]->setText("-800");
  // The retyped offset survives in both kinds of case: either the offset read fails, or it is not
  // made because the span read failed before it.
  offsets[0] = "-800";
  // A fault on the first offset lets the span read succeed, and that read replaces the retyped
  // 1000 with the stored span. When the span read itself fails, 1000 stays.
  const bool spansRead = c.failingRegister == RegCalOffsets;
  if (!spansRead) spans[0] = "1000";
  module->sim.setFault(FaultOn(c.fault, c.failingRegister));
  sheet.ReadVYNButton->click();
  EXPECT_EQ(recorder.messages, std::vector<std::string>{c.message});
  EXPECT_EQ(Texts(sheet.SpanEdits), spans);
  EXPECT_EQ(Texts(sheet.OffsetEdits), offsets);
  const std::vector<Asked> reads =
      spansRead ? std::vector<Asked>{{4, RegCalSpans, 8}, {4, RegCalOffsets, 8}}
                : std::vector<Asked>{{4, RegCalSpans, 8}};
  EXPECT_EQ(AskedOf(requests()), reads);

  // Lifted so that the save reaches the module and the registers show what it stored.
  module->sim.setFault({});
  recorder.messages.clear();
  sheet.SaveButton->click();
  EXPECT_TRUE(recorder.messages.empty());
  StoredCalibration saved = stored;
  saved.spans[0] = spansRead ? stored.spans[0] : 1000;
  // The registers are unsigned, so -800 is stored as 65536 - 800 = 64736. The other seven channels
  // must still hold what they held before the failed read.
  saved.offsets[0] = static_cast<uint16_t>(-800);
  EXPECT_EQ(StoredCalibrationOf(module->sim), saved) << "only channel 1 as retyped";
}

const char* const SpanReadFailed = "Error reading span from 708K";
const char* const OffsetReadFailed = "Error reading offset from 708K";

// Both module types are tried with either row failing, and the kinds of fault are spread over the
// cases. The expected message depends on the row, not on the type or the kind of fault.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadFromModuleFails,
    testing::Values(
        ReadFailureCase{ModuleTypeAIN, RegCalSpans, vynsim::Fault::Exception, SpanReadFailed},
        ReadFailureCase{ModuleTypeAIN, RegCalOffsets, vynsim::Fault::Exception, OffsetReadFailed},
        ReadFailureCase{ModuleTypeAIN, RegCalSpans, vynsim::Fault::BadCrc, SpanReadFailed},
        ReadFailureCase{ModuleTypeAIN, RegCalOffsets, vynsim::Fault::Silent, OffsetReadFailed},
        ReadFailureCase{ModuleTypeAOT, RegCalSpans, vynsim::Fault::Exception, SpanReadFailed},
        ReadFailureCase{ModuleTypeAOT, RegCalOffsets, vynsim::Fault::Exception, OffsetReadFailed},
        ReadFailureCase{ModuleTypeAOT, RegCalSpans, vynsim::Fault::Silent, SpanReadFailed},
        ReadFailureCase{ModuleTypeAOT, RegCalOffsets, vynsim::Fault::BadCrc, OffsetReadFailed}));

struct SetupFailureCase {
  uint16_t type;
  uint16_t failingRegister;
  const char* saveMessage;
};

void PrintTo(const SetupFailureCase& c, std::ostream* os) {
  *os << std::hex << c.type << std::dec << " fails " << c.failingRegister;
}

// The set-up of a connect meeting a failed calibration read: no message, the row it
// could not read is empty, not left with what an earlier connect read, and "Save to
// module" refuses it instead of storing zeros or another connect's calibration.
class SetupReadFails : public CalibrationFixture,
                       public testing::WithParamInterface<SetupFailureCase> {};

TEST_P(SetupReadFails, LeavesTheRowEmptyWithoutAMessageAndTheSaveRefusesIt) {
  const SetupFailureCase& c = GetParam();
  // This connect succeeds and fills both rows, so finding them empty after the second connect
  // proves that the earlier values were removed.
  Connect(c.type);
  ReconnectMeeting(FaultOn(vynsim::Fault::Exception, c.failingRegister));
  EXPECT_TRUE(recorder.messages.empty());
  CalibrationControls& sheet = ShowCalSheet();
  const StoredCalibration stored = StoredCalibrationOf(module->sim);
  std::vector<std::string> spans(8, "");
  // Spans are read first, so they are shown when the offsets fail. When the spans fail the offset
  // row stays empty as well, which is why the offsets are expected empty in both cases.
  if (c.failingRegister == RegCalOffsets) {
    for (int i = 0; i < 8; ++i) spans[i] = std::to_string(stored.spans[i]);
  }
  EXPECT_EQ(Texts(sheet.SpanEdits), spans);
  EXPECT_EQ(Texts(sheet.OffsetEdits), std::vector<std::string>(8, ""));
  sheet.SaveButton->click();
  EXPECT_EQ(recorder.messages, std::vector<std::string>{c.saveMessage});
  // The save checks the entries before it addresses the module, so a refusal sends no request, not
  // even a type check.
  EXPECT_TRUE(module->sim.requests().empty());
  EXPECT_EQ(StoredCalibrationOf(module->sim), stored);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetupReadFails,
    testing::Values(SetupFailureCase{ModuleTypeAIN, RegCalSpans, SpanInvalid},
                    SetupFailureCase{ModuleTypeAIN, RegCalOffsets, OffsetInvalid},
                    SetupFailureCase{ModuleTypeAOT, RegCalSpans, SpanInvalid},
                    SetupFailureCase{ModuleTypeAOT, RegCalOffsets, OffsetInvalid}));

// Showing the sheet again in another base: entries that "Save to module" would refuse
// keep their text, so the save still refuses them.
class ReshowEntries : public CalibrationFixture, public testing::WithParamInterface<uint16_t> {};

TEST_P(ReshowEntries, KeepsTheTextOfEntriesThatDoNotFitAndShowsTheOthersInTheNewBase) {
  Connect(GetParam());
  CalibrationControls& sheet = ShowCalSheet();
  SetTexts(sheet.RawLowEdits, {"abc", "40000", "-200", ""});
  SetTexts(sheet.RawHighEdits, {"$8000", "32767"});
  // A span fits from 0 to 65535 and an offset from -32768 to 32767. Cutting the others to 16 bits
  // would turn 70000 into 4464 and -65435 into 101, values that fit, and the save would then store
  // a number that nobody typed.
  SetTexts(sheet.SpanEdits, {"70000", "1000", "", "-1", "65535", "0", "1", "2"});
  SetTexts(sheet.OffsetEdits, {"-65435", "-800", "32768", "x", "-32768", "0", "1", "2"});
  form->Hex1Click();
  EXPECT_EQ(Texts(sheet.RawLowEdits)[0], "abc");
  EXPECT_EQ(Texts(sheet.RawLowEdits)[1], "40000");
  // -200 fits the signed range, so it is rewritten with its sign carried to 32 bits: 2^32 - 200 =
  // $FFFFFF38.
  EXPECT_EQ(Texts(sheet.RawLowEdits)[2], "$FFFFFF38");
  EXPECT_EQ(Texts(sheet.RawLowEdits)[3], "");
  EXPECT_EQ(Texts(sheet.RawHighEdits)[0], "$8000");
  EXPECT_EQ(Texts(sheet.RawHighEdits)[1], "$7FFF");
  EXPECT_EQ(Texts(sheet.SpanEdits), (std::vector<std::string>{"70000", "$03E8", "", "-1", "$FFFF",
                                                              "$0000", "$0001", "$0002"}));
  EXPECT_EQ(Texts(sheet.OffsetEdits),
            (std::vector<std::string>{"-65435", "$FFFFFCE0", "32768", "x", "$FFFF8000", "$0000",
                                      "$0001", "$0002"}));
  form->Dec1Click();
  EXPECT_EQ(Texts(sheet.SpanEdits)[1], "1000");
  EXPECT_EQ(Texts(sheet.OffsetEdits)[1], "-800");
  module->sim.clearRequests();
  sheet.SaveButton->click();
  EXPECT_EQ(recorder.messages, std::vector<std::string>{SpanInvalid});
  EXPECT_TRUE(module->sim.requests().empty());
}

INSTANTIATE_TEST_SUITE_P(BothSheets, ReshowEntries, testing::Values(ModuleTypeAIN, ModuleTypeAOT),
                         TypeName);

// This entry follows other rules than the span and offset rows: 70000 is rewritten as $11170
// although it exceeds 16 bits, and an empty text becomes 0 instead of staying empty.
TEST_F(CalibrationFixture, AllAOTIsShownAgainWholeInTheNewBase) {
  Connect(ModuleTypeAOT);
  ShowCalSheet();
  QLineEdit* all = Calibration().AOTCalAllEdit;
  all->setText("70000");
  form->Hex1Click();
  EXPECT_EQ(all->text(), "$11170");
  all->setText("");
  form->Dec1Click();
  EXPECT_EQ(all->text(), "0") << "what the poll drives for an empty entry";
}

// Sets the simulator's registers and nothing in the window. The convert button goes by the status
// panel, so a test must refresh the panel and then show the sheet before the button reflects the
// change. 0x0203 is the scale for 4 to 20mA; 0x0202, used below, is 0 to 20mA.
void ScaleEveryChannelFourToTwentyMA(vynsim::ModuleSimulator& sim) {
  SetHardwareConfig(sim, HwCurrentSingleEnded);
  for (uint16_t n = RegScales; n < RegScales + 8; ++n) sim.setInputRegister(n, 0x0203);
}

// The convert button follows the status panel each time the sheet is shown: enabled
// only while every channel is scaled 4 to 20mA.
TEST_F(CalibrationFixture, ConvertButtonIsEnabledOnlyWhenEveryChannelIsScaledFourToTwentyMA) {
  Connect(ModuleTypeAIN);
  QPushButton* convert = Calibration().AINCal.ConvertButton;
  auto showAfterRefresh = [&] {
    // Leaves the calibration sheet first, because a tab widget signals a page change only when the
    // index differs; otherwise showing the sheet again would not update the button. The refresh
    // comes before the showing, since the button is set from the panel as it then stands.
    form->PageControl_VYN->setCurrentIndex(PageAINCheck);
    form->UpdateStatusButClick();
    ShowCalSheet();
  };
  showAfterRefresh();
  EXPECT_FALSE(convert->isEnabled()) << "scaled 0 to 10V";

  ScaleEveryChannelFourToTwentyMA(module->sim);
  showAfterRefresh();
  EXPECT_TRUE(convert->isEnabled());

  module->sim.setInputRegister(RegScales + 4, 0x0202);
  showAfterRefresh();
  EXPECT_FALSE(convert->isEnabled()) << "channel 5 scaled 0 to 20mA";

  // Channel 5 goes back to 4 to 20mA, so that the silent module alone accounts for the disabled
  // button.
  module->sim.setInputRegister(RegScales + 4, 0x0203);
  module->sim.setFault({vynsim::Fault::Silent});
  showAfterRefresh();
  EXPECT_FALSE(convert->isEnabled()) << "a blank status panel";
}

class ConvertFixture : public CalibrationFixture {
 protected:
  // The AIN sheet in front with every channel scaled 4 to 20mA, so that it converts.
  CalibrationControls& ShowConvertibleSheet() {
    Connect(ModuleTypeAIN);
    // The order matters: the registers are set, the panel is refreshed from them, and then the
    // sheet is shown and sets its button. The expectation below catches a disabled button, on
    // which a later click would do nothing.
    ScaleEveryChannelFourToTwentyMA(module->sim);
    form->UpdateStatusButClick();
    CalibrationControls& sheet = ShowCalSheet();
    EXPECT_TRUE(sheet.ConvertButton->isEnabled());
    return sheet;
  }
};

TEST_F(ConvertFixture, ConvertHalvesTheSpansAndMovesTheOffsets) {
  CalibrationControls& sheet = ShowConvertibleSheet();
  // The new span is half the old one, with a half rounded to the even number: 2305 gives 1152 and
  // 2307 gives 1154. The offset then grows by 12 times the rounded span: 32 + 12 * 1152 = 13856,
  // and 0 + 12 * 1154 = 13848. The result is not held to 16 bits, as 12 * 32768 = 393216 shows.
  // Channels 6 and 7 each hold one entry that does not fit, so neither of their entries changes.
  SetTexts(sheet.SpanEdits, {"2304", "232", "2305", "2307", "65535", "abc", "2304", "2304"});
  SetTexts(sheet.OffsetEdits, {"32", "32", "0", "0", "0", "5", "40000", "32"});
  sheet.ConvertButton->click();
  EXPECT_EQ(Texts(sheet.SpanEdits), (std::vector<std::string>{"1152", "116", "1152", "1154",
                                                              "32768", "abc", "2304", "1152"}));
  EXPECT_EQ(Texts(sheet.OffsetEdits), (std::vector<std::string>{"13856", "1424", "13824", "13848",
                                                                "393216", "5", "40000", "13856"}));
  EXPECT_TRUE(recorder.messages.empty());
  EXPECT_TRUE(module->sim.requests().empty()) << "nothing is sent";
}

struct BadEntryCase {
  const char* span;
  const char* offset;
  const char* saveMessage;
};

void PrintTo(const BadEntryCase& c, std::ostream* os) {
  *os << "span [" << c.span << "] offset [" << c.offset << "]";
}

// An entry that "Save to module" refuses stays as typed, and so does the other entry of
// its channel; the save still refuses it.
class ConvertLeavesBadEntries : public ConvertFixture,
                                public testing::WithParamInterface<BadEntryCase> {};

TEST_P(ConvertLeavesBadEntries, AsTypedAndTheSaveStillRefusesThem) {
  const BadEntryCase& c = GetParam();
  CalibrationControls& sheet = ShowConvertibleSheet();
  // The bad pair sits in channel 3 among seven good ones, which shows that the conversion goes
  // channel by channel: the neighbours still become 1152 and 13856.
  SetTexts(sheet.SpanEdits, {"2304", "2304", c.span, "2304", "2304", "2304", "2304", "2304"});
  SetTexts(sheet.OffsetEdits, {"32", "32", c.offset, "32", "32", "32", "32", "32"});
  sheet.ConvertButton->click();
  EXPECT_EQ(Texts(sheet.SpanEdits), (std::vector<std::string>{"1152", "1152", c.span, "1152",
                                                              "1152", "1152", "1152", "1152"}));
  EXPECT_EQ(Texts(sheet.OffsetEdits),
            (std::vector<std::string>{"13856", "13856", c.offset, "13856", "13856", "13856",
                                      "13856", "13856"}));
  EXPECT_TRUE(recorder.messages.empty());
  // The converted neighbours fit, so channel 3 alone causes the refusal. One bad entry holds back
  // the whole save: nothing is written for the good channels either.
  sheet.SaveButton->click();
  EXPECT_EQ(recorder.messages, std::vector<std::string>{c.saveMessage});
  EXPECT_TRUE(module->sim.requests().empty());
}

// 65536, 32768 and -32769 lie one step outside the ranges. A lone "$" has no digits, and "2304 "
// shows that a trailing space is enough to make an entry invalid.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertLeavesBadEntries,
    testing::Values(
        BadEntryCase{"", "32", SpanInvalid}, BadEntryCase{"abc", "32", SpanInvalid},
        BadEntryCase{"70000", "32", SpanInvalid}, BadEntryCase{"65536", "32", SpanInvalid},
        BadEntryCase{"-1", "32", SpanInvalid}, BadEntryCase{"$", "32", SpanInvalid},
        BadEntryCase{"2304 ", "32", SpanInvalid}, BadEntryCase{"2304", "", OffsetInvalid},
        BadEntryCase{"2304", "x", OffsetInvalid}, BadEntryCase{"2304", "32768", OffsetInvalid},
        BadEntryCase{"2304", "-32769", OffsetInvalid}, BadEntryCase{"2304", "$", OffsetInvalid}));

}  // namespace
}  // namespace vyn
