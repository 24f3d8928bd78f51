// "Save configuration" and "Save scales to module" on the six configuration sheets:
// what each writes, and every way a save can fail with the state it leaves.
#include <QLabel>

#include "ConfigTestSupport.h"

namespace vyn {
namespace {

using namespace test;

// The requests a completed save makes, each as function, register and count: the command is
// written with function 6 and read back with function 3, and that pair is made twice. When the
// command is refused, the failure tables below expect the log to end after the first pair.
const std::vector<Asked> SaveCommand(int number) {
  return {{6, number, 1}, {3, number, 1}, {6, number, 1}, {3, number, 1}};
}

// Cuts the log down to its opening requests, so that what the panel refresh asks afterwards stays
// out of the comparison. The min keeps resize from padding a short log with default entries: a log
// with too few requests stays short and compares unequal.
std::vector<Asked> FirstAsked(const std::vector<vynsim::LoggedRequest>& requests, size_t count) {
  std::vector<Asked> asked = AskedOf(requests);
  asked.resize(std::min(count, asked.size()));
  return asked;
}

std::vector<Asked> Joined(std::vector<Asked> first, const std::vector<Asked>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// One configuration sheet with what its save must send. hardwareCode is expected alike on all
// eight channels, and the size of switchWords is also the register count of the write at 141: one
// for the input sheets, two for the output sheets.
struct ConfigurationCase {
  const char* name;
  uint16_t type;
  SheetMember sheet;
  std::vector<uint16_t> switchWords;  // from register 141
  uint16_t hardwareCode;
  // True when the first request after the save command is another module type read.
  bool panelRefreshChecksType;  // RefreshStatusPanel, else ShowModuleIdentity
  const char* hardwareText;
};

// googletest calls this to print the parameter in its messages; without it the struct would be
// shown as raw bytes.
void PrintTo(const ConfigurationCase& c, std::ostream* os) { *os << c.name; }

// Both voltage input sheets send switch word 0, so only the hardware code tells them apart: 0x1101
// single-ended, 0x1102 differential. The codes are shared between module types: 0x1101 reads
// "Voltage, single-ended" on an input module and "Voltage" on an output module.
const ConfigurationCase ConfigurationCases[] = {
    {"SingleVolt",
     ModuleTypeAIN,
     &TConfigSheets::S_Vinput,
     {0x0000},
     0x1101,
     false,
     "Voltage, single-ended"},
    {"DiffVolt",
     ModuleTypeAIN,
     &TConfigSheets::D_Vinput,
     {0x0000},
     0x1102,
     true,
     "Voltage, differential"},
    {"SingleCurr",
     ModuleTypeAIN,
     &TConfigSheets::S_Iinput,
     {0x06DB},
     0x0101,
     true,
     "Current, single-ended"},
    {"DiffCurr",
     ModuleTypeAIN,
     &TConfigSheets::D_Iinput,
     {0x0924},
     0x0102,
     true,
     "Current, differential"},
    {"VoltOut", ModuleTypeAOT, &TConfigSheets::Voutput, {0x0249, 0x0249}, 0x1101, false, "Voltage"},
    {"CurrOut", ModuleTypeAOT, &TConfigSheets::Ioutput, {0x0DB6, 0x0DB6}, 0x0101, false, "Current"},
};

class SaveConfiguration : public ConfigTest,
                          public testing::WithParamInterface<ConfigurationCase> {};

// The input sheets save only once their DIP box is ticked; the output sheets save with
// it unticked. The module stores both blocks; the panel then shows the new wiring.
TEST_P(SaveConfiguration, WritesTheSheetsWordsAndStoresThem) {
  const ConfigurationCase& c = GetParam();
  Connect(c.type);
  ConfigSheetControls& sheet = Sheet(c.sheet);
  if (c.type == ModuleTypeAIN) {
    EXPECT_FALSE(sheet.CfgSaveButton->isEnabled());
    sheet.DipTickBox->setChecked(true);
  }
  Click(sheet.CfgSaveButton);
  // The streamed front() is evaluated only when the expectation fails, which is when there is a
  // message to show; on an empty list it would be undefined.
  EXPECT_TRUE(recorder.messages.empty()) << recorder.messages.front();

  const auto asked = requests();
  // With one switch word or two, this comes to seven requests: the type check, the two block
  // writes and the four of the save command.
  const std::vector<Asked> writes =
      Joined({TypeRead, {16, 141, static_cast<int>(c.switchWords.size())}, {16, 133, 8}},
             SaveCommand(193));
  // Has to be an ASSERT: the request just past the expected ones is indexed below, and a shorter
  // log would be read out of bounds. It also requires the panel refresh to ask for something.
  ASSERT_GT(asked.size(), writes.size());
  EXPECT_EQ(FirstAsked(asked, writes.size()), writes);
  EXPECT_EQ(AskedOf(asked[writes.size()]) == TypeRead, c.panelRefreshChecksType);
  EXPECT_EQ(WrittenAt(asked, 16, 141), c.switchWords);
  EXPECT_EQ(WrittenAt(asked, 16, 133), std::vector<uint16_t>(8, c.hardwareCode));
  // The input registers show what the module has stored, the holding registers what has merely
  // been written to it. Checking the input side proves that the save command took effect, not just
  // the writes.
  for (int channel = 0; channel < AnalogChannels; ++channel) {
    EXPECT_EQ(module->sim.inputRegister(RegHardwareConfig + channel), c.hardwareCode);
  }
  EXPECT_EQ(module->sim.inputRegister(RegSwitchConfig), c.switchWords[0]);
  EXPECT_EQ(form->StatusPanel.VYNHWLabel->text(), c.hardwareText);
  EXPECT_EQ(form->Settings.HardwareConfigWords, std::vector<uint16_t>(8, c.hardwareCode));
}

INSTANTIATE_TEST_SUITE_P(Sheets, SaveConfiguration, testing::ValuesIn(ConfigurationCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One sheet's radio choices and the codes they must become. N stands for a row with no button
// checked.
struct ScalesCase {
  const char* name;
  uint16_t type;
  SheetMember sheet;
  uint16_t storedHardware;        // so that the module takes the codes
  std::vector<int> rangeColumns;  // per channel row (per pair on the differential sheets)
  std::vector<int> sourceSink;    // per output row, current output sheet only
  std::vector<uint16_t> written;  // registers 101..108
  const char* channel1Text;       // status panel after the save
};

void PrintTo(const ScalesCase& c, std::ostream* os) { *os << c.name; }

// A column picks the code and an empty row gives 0xFFFF: on SingleVolt, columns 0, 1, 2 and N give
// 0x1101, 0x1102, 0x1103 and 0xFFFF. A differential row fills two neighbouring channels, so column
// 2 in the first row of DiffVolt gives 0x1103 twice. On CurrOut the second list sets the high
// byte: range 2 gives 0x0203 with column 1, but 0x0103 with column 0 or N. A row without a range
// is 0xFFFF whatever its second choice.
const ScalesCase ScalesCases[] = {
    {"SingleVolt",
     ModuleTypeAIN,
     &TConfigSheets::S_Vinput,
     0x1101,
     {0, 1, 2, N, 2, 1, 0, N},
     {},
     {0x1101, 0x1102, 0x1103, 0xFFFF, 0x1103, 0x1102, 0x1101, 0xFFFF},
     "AIN1: 0 to 5V"},
    {"DiffVolt",
     ModuleTypeAIN,
     &TConfigSheets::D_Vinput,
     0x1102,
     {2, 1, N, 0},
     {},
     {0x1103, 0x1103, 0x1102, 0x1102, 0xFFFF, 0xFFFF, 0x1101, 0x1101},
     "AIN1: 1 to 5V"},
    {"SingleCurr",
     ModuleTypeAIN,
     &TConfigSheets::S_Iinput,
     0x0101,
     {2, 2, 0, 0, 1, 1, N, 2},
     {},
     {0x0203, 0x0203, 0x0201, 0x0201, 0x0202, 0x0202, 0xFFFF, 0x0203},
     "AIN1: 4 to 20mA"},
    {"DiffCurr",
     ModuleTypeAIN,
     &TConfigSheets::D_Iinput,
     0x0102,
     {N, 0, 1, 2},
     {},
     {0xFFFF, 0xFFFF, 0x0201, 0x0201, 0x0202, 0x0202, 0x0203, 0x0203},
     "AIN1: Scale not set"},
    {"VoltOut",
     ModuleTypeAOT,
     &TConfigSheets::Voutput,
     0x1101,
     {1, 1, N, 0, 0, 2, 2, 1},
     {},
     {0x1102, 0x1102, 0xFFFF, 0x1101, 0x1101, 0x1103, 0x1103, 0x1102},
     "AOT1: 0 to 10V"},
    {"CurrOut",
     ModuleTypeAOT,
     &TConfigSheets::Ioutput,
     0x0101,
     {2, 2, N, 0, 1, N, 0, 2},
     {1, N, 1, 0, 1, N, 0, 0},
     {0x0203, 0x0103, 0xFFFF, 0x0101, 0x0202, 0xFFFF, 0x0101, 0x0103},
     "AOT1: 4 to 20mA, sink"},
};

class SaveScales : public ConfigTest, public testing::WithParamInterface<ScalesCase> {};

TEST_P(SaveScales, WritesARowsCodeToEachChannelAndStoresThem) {
  const ScalesCase& c = GetParam();
  // The hardware code must be in the module before the save, because it refuses scale codes that
  // do not fit its stored configuration; the Refused row of ScalesFailures relies on that.
  ConnectStored(c.type, c.storedHardware, {});
  ConfigSheetControls& sheet = Sheet(c.sheet);
  sheet.DipTickBox->setChecked(true);
  ChooseColumns(sheet.RangeRadios, c.rangeColumns);
  ChooseColumns(sheet.SourceSinkRadios, c.sourceSink);
  Click(sheet.ScaleSaveButton);
  EXPECT_TRUE(recorder.messages.empty()) << recorder.messages.front();

  const auto asked = requests();
  // Six is the type check, the write of the eight codes and the four requests of the save command;
  // later requests are not compared.
  EXPECT_EQ(FirstAsked(asked, 6), Joined({TypeRead, {16, 101, 8}}, SaveCommand(191)));
  EXPECT_EQ(WrittenAt(asked, 16, 101), c.written);
  for (int channel = 0; channel < AnalogChannels; ++channel) {
    EXPECT_EQ(module->sim.inputRegister(RegScales + channel), c.written[channel]) << channel;
  }
  EXPECT_EQ(form->Settings.ChannelScaleWords, c.written);
  EXPECT_EQ(form->StatusPanel.StatusChannelLabels[0]->text(), c.channel1Text);
  // Only the current output sheet has these choices. Its second and sixth rows start with neither
  // button checked, and the sixth has no range either, yet both must show one after the save.
  if (!c.sourceSink.empty()) {
    for (int row = 0; row < AnalogChannels; ++row) {
      EXPECT_NE(CheckedColumn(sheet.SourceSinkRadios[row]), N) << "row " << row << " shows one";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sheets, SaveScales, testing::ValuesIn(ScalesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One way a save can go wrong, shared by the configuration and the scales tests. The fault and the
// type word are applied after the connect, so they meet the save alone.
struct FailureCase {
  const char* name;
  vynsim::FaultSettings fault;
  uint16_t moduleTypeWord;  // as the module answers the check
  std::string message;
  std::vector<Asked> asked;  // and nothing after them: neither the panel nor a save command
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// Refuses requests for one register number only, so the steps before it succeed and the failure
// falls on a chosen step.
vynsim::FaultSettings RefusedAt(uint16_t number) {
  return {.kind = vynsim::Fault::Exception, .onlyNumber = number};
}

// Expected when the module refuses the codes themselves; a refused save command has a shorter
// message of its own.
const std::string ScalesRefused =
    "Error writing scales!\r\nCheck DIP switches.\r\nClick Save Configuration.\r\nCheck scales are "
    "valid.";

// The rows follow the order of the save's steps, each failing later than the one before. The
// request that fails is in the list too, since the simulator logs it even when it refuses or stays
// silent.
const FailureCase ConfigurationFailures[] = {
    {"OtherModule", {}, ModuleTypeAOT, "Wrong module type.", {TypeRead}},
    {"Silent", {vynsim::Fault::Silent}, ModuleTypeAIN, "Modbus communications lost!", {TypeRead}},
    {"SwitchWords",
     RefusedAt(141),
     ModuleTypeAIN,
     "Error writing switch configuration",
     {TypeRead, {16, 141, 1}}},
    {"HardwareCodes",
     RefusedAt(133),
     ModuleTypeAIN,
     "Error writing hardware configuration",
     {TypeRead, {16, 141, 1}, {16, 133, 8}}},
    {"SaveCommand",
     RefusedAt(193),
     ModuleTypeAIN,
     "Error saving hardware and switch configuration",
     {TypeRead, {16, 141, 1}, {16, 133, 8}, {6, 193, 1}, {3, 193, 1}}},
};

class ConfigurationFailure : public ConfigTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(ConfigurationFailure, SaysWhatFailedAndGoesNoFurther) {
  const FailureCase& c = GetParam();
  Connect(ModuleTypeAIN);
  ConfigSheetControls& sheet = Sheet(&TConfigSheets::S_Iinput);
  sheet.DipTickBox->setChecked(true);
  // Changed only now, so that the connect above still finds an input module and the sheet is set
  // up as usual.
  module->sim.setModuleTypeWord(c.moduleTypeWord);
  module->sim.setFault(c.fault);
  Click(sheet.CfgSaveButton);
  EXPECT_EQ(recorder.messages, std::vector<std::string>{c.message});
  EXPECT_EQ(AskedOf(requests()), c.asked);
  // 0x1101 is the code from before the save; this sheet would have stored 0x0101. It must stay
  // even in the SaveCommand row, where both block writes were accepted.
  EXPECT_EQ(module->sim.inputRegister(RegHardwareConfig), 0x1101) << "nothing stored";
  // The name is a plain char pointer, so it is compared through std::string; == on two pointers
  // would compare addresses. In this row the switch words were accepted before the refusal, and
  // they are not taken back.
  if (c.name == std::string("HardwareCodes")) {
    EXPECT_EQ(module->sim.holdingRegister(RegSwitchConfig), 0x06DB) << "the switch words went";
  }
  // The Silent row is left out because lost communications are a case of their own for the panel,
  // which the Comms tests expect to be blanked.
  if (c.fault.kind != vynsim::Fault::Silent) {
    EXPECT_EQ(form->StatusPanel.VYNHWLabel->text(), "Voltage, single-ended") << "panel untouched";
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, ConfigurationFailure, testing::ValuesIn(ConfigurationFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// Refused needs no injected fault: the module itself turns the codes down, because the test stores
// a voltage configuration in it first.
const FailureCase ScalesFailures[] = {
    {"OtherModule", {}, ModuleTypeAIN, "Wrong module type.", {TypeRead}},
    {"Silent", {vynsim::Fault::Silent}, ModuleTypeAOT, "Modbus communications lost!", {TypeRead}},
    // current codes on a module whose stored configuration is voltage
    {"Refused", {}, ModuleTypeAOT, ScalesRefused, {TypeRead, {16, 101, 8}}},
    {"SaveCommand",
     RefusedAt(191),
     ModuleTypeAOT,
     "Error saving scales",
     {TypeRead, {16, 101, 8}, {6, 191, 1}, {3, 191, 1}}},
};

class ScalesFailure : public ConfigTest, public testing::WithParamInterface<FailureCase> {};

// On the current output sheet: a row with neither Source nor Sink shows Source
// afterwards and its codes are kept, whatever happens to the write.
TEST_P(ScalesFailure, SaysWhatFailedKeepsTheBuiltCodesAndGoesNoFurther) {
  const FailureCase& c = GetParam();
  // 0x1101 makes the current codes of this sheet unacceptable to the module; with 0x0101 they fit,
  // and the other rows fail only for the reason they name.
  ConnectStored(ModuleTypeAOT, c.name == std::string("Refused") ? 0x1101 : 0x0101, {});
  ConfigSheetControls& sheet = Sheet(&TConfigSheets::Ioutput);
  sheet.DipTickBox->setChecked(true);
  ChooseColumns(sheet.RangeRadios, {2, 0, 0, 0, 0, 0, 0, 0});
  ChooseColumns(sheet.SourceSinkRadios, {N, 1, 0, 0, 0, 0, 0, 0});
  // Taken before the click, as the text to compare with once the save has failed.
  const QString panelBefore = form->StatusPanel.StatusChannelLabels[0]->text();
  module->sim.setModuleTypeWord(c.moduleTypeWord);
  module->sim.setFault(c.fault);
  Click(sheet.ScaleSaveButton);
  EXPECT_EQ(recorder.messages, std::vector<std::string>{c.message});
  EXPECT_EQ(AskedOf(requests()), c.asked);
  // Range 2 with no choice counts as Source and gives 0x0103; range 0 with column 1 gives 0x0201.
  // The OtherModule row, which stops at the type check, expects them as well, so the codes must be
  // built whatever the module answers.
  EXPECT_EQ(form->Settings.ChannelScaleWords[0], 0x0103);
  EXPECT_EQ(form->Settings.ChannelScaleWords[1], 0x0201);
  EXPECT_EQ(CheckedColumn(sheet.SourceSinkRadios[0]), 0) << "shows Source";
  EXPECT_EQ(module->sim.inputRegister(RegScales), 0x1102) << "nothing stored";
  if (c.fault.kind != vynsim::Fault::Silent) {
    EXPECT_EQ(form->StatusPanel.StatusChannelLabels[0]->text(), panelBefore) << "panel untouched";
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, ScalesFailure, testing::ValuesIn(ScalesFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// A scale read that failed, at the connect or by "Read from module", leaves the rows
// empty: "Save scales to module" then writes nothing while a row is still empty, since
// it would wipe the scale the module holds for that channel. Every row set by the
// operator, or a read that answered, lets it write again.
TEST_F(ConfigTest, AfterAFailedScaleReadAnEmptyRowIsNotWrittenAsNotSet) {
  // No channel holds 0xFFFF, so a scale wiped by mistake would show in the comparison.
  const std::vector<uint16_t> held{0x0201, 0x0202, 0x0201, 0x0203, 0x0202, 0x0201, 0x0203, 0x0202};
  // Captures this rather than the module, since the loop below replaces the module and the lambda
  // must read the current one.
  auto scalesInModule = [this] {
    std::vector<uint16_t> codes;
    for (int channel = 0; channel < AnalogChannels; ++channel)
      codes.push_back(module->sim.inputRegister(RegScales + channel));
    return codes;
  };
  const struct {
    const char* name;
    bool atConnect;
  } cases[] = {{"at the connect", true}, {"by Read from module", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    form.reset();
    module.reset();  // so that the next module's port name is not taken back at its end
    module = std::make_unique<SimulatedModule>(ModuleTypeAIN);
    StoreInModule(0x0101, held);
    form = NewForm();
    ConfigSheetControls& sheet = Sheet(&TConfigSheets::S_Iinput);
    const vynsim::FaultSettings refused{.kind = vynsim::Fault::Exception, .onlyNumber = RegScales};
    // The fault is set before the connect in one case and after it in the other. In the second the
    // connect reads the scales normally, and it is the later failed read that must empty the rows.
    if (c.atConnect) module->sim.setFault(refused);
    form->ConnectButtClick();
    sheet.DipTickBox->setChecked(true);
    if (!c.atConnect) {
      module->sim.setFault(refused);
      Click(sheet.ReadVYNButton);
    }
    // With the module answering again, only the tool's own rule can stop the save below.
    module->sim.setFault({});
    // The sheet has nine rows of range buttons, one more than there are channels; the ninth stays
    // empty throughout and does not hold back a save.
    ASSERT_EQ(Columns(sheet.RangeRadios), std::vector<int>(9, N));

    // One row is set and seven channels are still empty, so the save must stop before its first
    // request, even the type check.
    ChooseColumns(sheet.RangeRadios, {2});
    Click(sheet.ScaleSaveButton);
    EXPECT_EQ(recorder.messages, std::vector<std::string>{ScalesUnreadMessage});
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(scalesInModule(), held);

    ChooseColumns(sheet.RangeRadios, std::vector<int>(8, 1));
    Click(sheet.ScaleSaveButton);
    EXPECT_TRUE(recorder.messages.empty()) << "every row is the operator's";
    EXPECT_EQ(scalesInModule(), std::vector<uint16_t>(8, 0x0202));

    // The save above stored 0x0202 everywhere, so the mixed scales are put back directly for the
    // read to find.
    for (int channel = 0; channel < AnalogChannels; ++channel)
      module->sim.setInputRegister(RegScales + channel, held[channel]);
    Click(sheet.ReadVYNButton);
    // Codes 0x0201, 0x0202 and 0x0203 come back as columns 0, 1 and 2.
    EXPECT_EQ(Columns(sheet.RangeRadios), (std::vector<int>{0, 1, 0, 2, 1, 0, 2, 1, N}));
    // Channel 8 is emptied after a read that answered, so the empty row now counts as a choice and
    // is written as 0xFFFF, while the other seven keep the codes just read.
    UncheckRadioRow(sheet.RangeRadios[7]);
    Click(sheet.ScaleSaveButton);
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_EQ(scalesInModule(), (std::vector<uint16_t>{0x0201, 0x0202, 0x0201, 0x0203, 0x0202,
                                                       0x0201, 0x0203, 0xFFFF}))
        << "after a read that answered, the row left empty is not set";
  }
}

}  // namespace
}  // namespace vyn
