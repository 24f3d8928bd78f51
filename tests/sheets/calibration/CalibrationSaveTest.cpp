// "Save to module": the check of the entries, the three steps with the message of the
// step that fails, and a calibration that the module then holds.
#include <QPushButton>

#include "CalibrationFixture.h"

namespace vyn {
namespace {

using namespace test;

// Types texts into the span and offset boxes, clicks the save button and compares the recorded
// messages and the simulated module's request log with what is expected. Three parameterised
// suites cover entries refused before a request goes out, a save in which one register refuses,
// and a save that succeeds and is read back. ShowCalSheet clears the request log, so it has to run
// after Connect and before the click for the log to hold the save's traffic alone.
const std::vector<const char*> GoodSpans(8, "1000");
const std::vector<const char*> GoodOffsets(8, "-800");

struct EntryCase {
  std::vector<const char*> spans;
  std::vector<const char*> offsets;
  const char* message;
};

class SaveRefusesEntries : public CalibrationFixture,
                           public testing::WithParamInterface<std::tuple<uint16_t, EntryCase>> {};

TEST_P(SaveRefusesEntries, WithItsMessageAndWritesNothing) {
  const auto& [type, c] = GetParam();
  Connect(type);
  CalibrationControls& sheet = ShowCalSheet();
  SetTexts(sheet.SpanEdits, c.spans);
  SetTexts(sheet.OffsetEdits, c.offsets);
  sheet.SaveButton->click();
  EXPECT_EQ(recorder.messages, std::vector<std::string>{c.message});
  EXPECT_TRUE(module->sim.requests().empty());
}

const char* const SpanInvalid = "Span data invalid. Nothing written to 708K";
const char* const OffsetInvalid = "Offset data invalid. Nothing written to 708K";

// Both module types run with the same six entries, twelve runs in all. 65536 and -1 lie just
// outside the span limits, 32768 just above the offset limit. -65435 would leave 101 in its low
// sixteen bits, so an entry has to be checked before it is cut to a register word.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveRefusesEntries,
    testing::Combine(
        testing::Values(ModuleTypeAIN, ModuleTypeAOT),
        testing::Values(
            // One empty span: the offsets are not looked at.
            EntryCase{{"1000", "1000", "", "1000", "1000", "1000", "1000", "1000"},
                      {"x", "x", "x", "x", "x", "x", "x", "x"},
                      SpanInvalid},
            EntryCase{{"1000", "65536", "1000", "1000", "1000", "1000", "1000", "1000"},
                      GoodOffsets,
                      SpanInvalid},
            EntryCase{{"-1", "1000", "1000", "1000", "1000", "1000", "1000", "1000"},
                      GoodOffsets,
                      SpanInvalid},
            EntryCase{GoodSpans,
                      {"-800", "-800", "-800", "-800", "-800", "-800", "-800", "32768"},
                      OffsetInvalid},
            EntryCase{GoodSpans, {"-65435", "0", "0", "0", "0", "0", "0", "0"}, OffsetInvalid},
            EntryCase{GoodSpans, {"0", "0", "0", "abc", "0", "0", "0", "0"}, OffsetInvalid})));

struct StepCase {
  uint16_t type;
  uint16_t refusedRegister;
  const char* message;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter. The type
// is printed in hex, and std::dec sets the stream back before the register number.
void PrintTo(const StepCase& c, std::ostream* os) {
  *os << std::hex << c.type << " refuses " << std::dec << c.refusedRegister;
}

class SaveStepFails : public CalibrationFixture, public testing::WithParamInterface<StepCase> {};

TEST_P(SaveStepFails, ShowsThatStepsMessageAndGoesNoFurther) {
  const StepCase& c = GetParam();
  Connect(c.type);
  CalibrationControls& sheet = ShowCalSheet();
  SetTexts(sheet.SpanEdits, GoodSpans);
  SetTexts(sheet.OffsetEdits, GoodOffsets);
  vynsim::FaultSettings refusal{vynsim::Fault::Exception};
  // Tied to one register number, the refusal lets the earlier steps through, so the failure lands
  // on the step under test.
  refusal.onlyNumber = c.refusedRegister;
  module->sim.setFault(refusal);
  sheet.SaveButton->click();
  EXPECT_EQ(recorder.messages, std::vector<std::string>{c.message});
  const std::vector<vynsim::LoggedRequest> requests = module->sim.requests();
  ASSERT_FALSE(requests.empty());
  // The log holds zero-based addresses while the fault takes the one-based register number, hence
  // the minus one.
  EXPECT_EQ(requests.back().address, c.refusedRegister - 1) << "nothing after the refused step";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SaveStepFails,
    testing::Values(
        StepCase{ModuleTypeAIN, RegCalSpans, "Error writing span to 708K"},
        StepCase{ModuleTypeAIN, RegCalOffsets, "Error writing offset to 708K"},
        StepCase{ModuleTypeAIN, CmdSaveCalibration, "Error saving calibration data to 708K"},
        StepCase{ModuleTypeAOT, RegCalSpans, "Error writing span to 708K"},
        StepCase{ModuleTypeAOT, RegCalOffsets, "Error writing offset to VYN"},
        StepCase{ModuleTypeAOT, CmdSaveCalibration, "Error saving calibration data to VYN"}));

class SaveStoresTheCalibration : public CalibrationFixture,
                                 public testing::WithParamInterface<uint16_t> {};

TEST_P(SaveStoresTheCalibration, WhichTheModuleThenReadsBack) {
  Connect(GetParam());
  form->Hex1Click();
  CalibrationControls& sheet = ShowCalSheet();
  SetTexts(sheet.SpanEdits, {"1000", "$FFFF", "0", "232", "2304", "160", "80", "$0001"});
  SetTexts(sheet.OffsetEdits, {"-800", "$FFFF8000", "32767", "32", "0", "2048", "2304", "-1"});
  sheet.SaveButton->click();
  EXPECT_TRUE(recorder.messages.empty());
  const uint16_t spans[8] = {1000, 0xFFFF, 0, 232, 2304, 160, 80, 1};
  // Offsets are stored as two's complement words: -800 becomes 65536 - 800 = 64736 = 0xFCE0, and
  // $FFFF8000, which is -32768, becomes 0x8000.
  const uint16_t offsets[8] = {0xFCE0, 0x8000, 32767, 32, 0, 2048, 2304, 0xFFFF};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(module->sim.inputRegister(RegCalSpans + i), spans[i]) << "channel " << i + 1;
    EXPECT_EQ(module->sim.inputRegister(RegCalOffsets + i), offsets[i]) << "channel " << i + 1;
  }
  // With the spans blanked, a text that shows up after the read can only have come from that read.
  SetTexts(sheet.SpanEdits, std::vector<const char*>(8, ""));
  sheet.ReadVYNButton->click();
  EXPECT_EQ(sheet.SpanEdits[0]->text(), "$03E8");
  // A negative offset is shown in hex with its sign extended to 32 bits, so the stored word 0xFCE0
  // reads $FFFFFCE0.
  EXPECT_EQ(sheet.OffsetEdits[0]->text(), "$FFFFFCE0");
}

INSTANTIATE_TEST_SUITE_P(BothSheets, SaveStoresTheCalibration,
                         testing::Values(ModuleTypeAIN, ModuleTypeAOT), TypeName);

}  // namespace
}  // namespace vyn
