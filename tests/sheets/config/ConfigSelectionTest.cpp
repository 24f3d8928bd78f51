// The range buttons as the module's stored codes set them (at connect and by "Read
// from module"), the DIP boxes that open one sheet of a set at a time, and the ALL rows.
#include "ConfigTestSupport.h"

namespace vyn {
namespace {

using namespace test;

// N stands for a row with no button checked. Nine rows are eight channels plus the ALL row; five
// are four channel pairs plus the ALL row.
const std::vector<int> AllEmpty9(9, N);
const std::vector<int> AllEmpty5(5, N);

// One connect to a module whose eight channels share a hardware code. Module type and code
// together pick the sheet: 0x1101 sets S_Vinput on an analog input module but Voutput on an analog
// output module. The scale words then set the rows, one word per row on the eight-channel sheets,
// words 1, 3, 5 and 7 on the paired one.
struct SelectionCase {
  const char* name;
  uint16_t type;
  uint16_t hardwareCode;         // all eight channels
  std::vector<uint16_t> scales;  // 101..108
  SheetMember sheet;             // the sheet whose rows the codes set
  std::vector<int> columns;      // its rows, the ALL row last (untouched: empty)
  std::vector<int> sourceSink;   // current outputs only
};

// googletest finds this overload through the argument's namespace, so it must stay beside the
// struct; failures then print the case name instead of raw bytes.
void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

// A row's column is the low two bits of its word less one: 0x0203 gives 2, while 0x1100 and 0x0004
// leave the row empty. 0xFFFF also leaves it empty, although its low bits are 3. Source/sink comes
// from the high byte: 0x0203 gives column 1, 0x0101 and 0x1103 give 0, 0x0302 and 0x0000 give
// none. The last source/sink entry is 0 because a connect does not clear that ALL row.
const SelectionCase SelectionCases[] = {
    {"DiffCurrentPairsFromOddChannels",
     ModuleTypeAIN,
     0x0102,
     {0x0203, 0x0203, 0x0201, 0x0201, 0x0202, 0x0202, 0x0203, 0x0203},
     &TConfigSheets::D_Iinput,
     {2, 0, 1, 2, N},
     {}},
    {"OnlyTheLowTwoBitsCount",
     ModuleTypeAIN,
     0x1101,
     {0x0202, 0x1100, 0x0004, 0x0000, 0xFFFF, 0x1103, 0x1101, 0x0201},
     &TConfigSheets::S_Vinput,
     {1, N, N, N, N, 2, 0, 0, N},
     {}},
    {"CurrentOutputRangeAndSourceSink",
     ModuleTypeAOT,
     0x0101,
     {0x0203, 0x0101, 0x0102, 0xFFFF, 0x0302, 0x0201, 0x1103, 0x0000},
     &TConfigSheets::Ioutput,
     {2, 0, 1, N, 1, 0, 2, N, N},
     {1, 0, 0, N, N, 1, 0, N, 0}},
    {"VoltageOutput",
     ModuleTypeAOT,
     0x1101,
     {0x1101, 0x1102, 0x1103, 0x1101, 0x1102, 0x1103, 0x1101, 0x1102},
     &TConfigSheets::Voutput,
     {0, 1, 2, 0, 1, 2, 0, 1, N},
     {}},
};

class ConnectSelection : public ConfigTest, public testing::WithParamInterface<SelectionCase> {};

TEST_P(ConnectSelection, TheMatchingSheetShowsTheStoredCodesAndNoOtherChanges) {
  const SelectionCase& c = GetParam();
  // The codes are in the module before the window connects, because the connect is what reads
  // them.
  ConnectStored(c.type, c.hardwareCode, c.scales);
  EXPECT_EQ(form->Settings.CommonHardwareConfig, c.hardwareCode);
  EXPECT_EQ(Columns(Sheet(c.sheet).RangeRadios), c.columns);
  if (!c.sourceSink.empty()) {
    EXPECT_EQ(Columns(Sheet(c.sheet).SourceSinkRadios), c.sourceSink);
  }
  // The other five sheets are checked whatever the module type, output sheets on an input module
  // included, so codes landing on a second sheet fail here.
  for (SheetMember other :
       {&TConfigSheets::S_Vinput, &TConfigSheets::D_Vinput, &TConfigSheets::S_Iinput,
        &TConfigSheets::D_Iinput, &TConfigSheets::Voutput, &TConfigSheets::Ioutput}) {
    if (other == c.sheet) continue;
    const RadioArray& radios = Sheet(other).RangeRadios;
    EXPECT_EQ(Columns(radios), radios.size() == 9 ? AllEmpty9 : AllEmpty5);
  }
}

INSTANTIATE_TEST_SUITE_P(Codes, ConnectSelection, testing::ValuesIn(SelectionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigTest, MixedHardwareCodesSetNoSheet) {
  // Built by hand, because ConnectStored would write one hardware code to all eight channels, and
  // this test needs one channel to differ.
  module = std::make_unique<SimulatedModule>(ModuleTypeAIN);
  module->sim.setInputRegister(RegHardwareConfig + 4, 0x0101);  // channel 5
  form = NewForm();
  form->ConnectButtClick();
  // One differing channel is enough to make the common code 0, which matches no sheet, so the rows
  // stay empty.
  EXPECT_EQ(form->Settings.CommonHardwareConfig, 0);
  EXPECT_EQ(Columns(Sheet(&TConfigSheets::S_Vinput).RangeRadios), AllEmpty9);
  EXPECT_EQ(Columns(Sheet(&TConfigSheets::S_Iinput).RangeRadios), AllEmpty9);
}

TEST_F(ConfigTest, ScalesThatCannotBeReadAtConnectClearTheMatchingSheet) {
  Connect(ModuleTypeAIN);
  ConfigSheetControls& sheet = Sheet(&TConfigSheets::S_Vinput);
  // Starting from checked rows is what makes the empty rows below proof of clearing.
  ASSERT_EQ(Columns(sheet.RangeRadios), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, N}));
  // Only the scales fail. The hardware code can still be read, so the matching sheet is known, and
  // its rows are emptied because each scale word becomes 0xFFFF.
  module->sim.setFault({.kind = vynsim::Fault::Exception, .onlyNumber = RegScales});
  form->ConnectButtClick();
  EXPECT_EQ(form->Settings.ChannelScaleWords, std::vector<uint16_t>(8, 0xFFFF));
  EXPECT_EQ(Columns(sheet.RangeRadios), AllEmpty9);
  EXPECT_TRUE(recorder.messages.empty());

  module->sim.setFault({.kind = vynsim::Fault::Exception, .onlyNumber = RegHardwareConfig});
  // Column 0 differs both from the column 1 of the first connect and from a cleared row, so a
  // reconnect that touched the sheet either way would show.
  ChooseColumns(sheet.RangeRadios, std::vector<int>(8, 0));
  form->ConnectButtClick();
  EXPECT_EQ(form->Settings.CommonHardwareConfig, 0);
  EXPECT_EQ(Columns(sheet.RangeRadios), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, N}))
      << "an unreadable configuration touches no sheet";
}

// One press of "Read from module" on an open sheet. Unlike a connect, the sheet is given by the
// case, and the words read must suit it.
struct ReadCase {
  const char* name;
  SheetMember sheet;
  uint16_t type;
  vynsim::FaultSettings fault;
  std::vector<uint16_t> stored;
  std::vector<int> columns;  // the ALL row last, always cleared
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

// Channel 1 holds a current code and channel 2 a voltage code, 0x1102, so the cases can tell a
// test of the first channel from a test of all of them.
const std::vector<uint16_t> CurrentCodes = {0x0203, 0x1102, 0x0201, 0x0202,
                                            0x0203, 0x0201, 0x0000, 0x0201};

// On S_Iinput channel 2 still shows column 1 from 0x1102, since only channel 1 decides whether the
// words fit. On S_Vinput channel 1's 0x0203 does not fit, so every row is cleared. D_Iinput takes
// channels 1, 3, 5 and 7: 0x0203, 0x0201, 0x0203 and 0x0000 give 2, 0, 2 and an empty row.
const ReadCase ReadCases[] = {
    {"CurrentSheetTestsOnlyChannelOnesKind",
     &TConfigSheets::S_Iinput,
     ModuleTypeAIN,
     {},
     CurrentCodes,
     {2, 1, 0, 1, 2, 0, N, 0, N}},
    {"VoltageSheetRefusesACurrentChannelOne",
     &TConfigSheets::S_Vinput,
     ModuleTypeAIN,
     {},
     CurrentCodes,
     AllEmpty9},
    {"DifferentialSheetReadsOddChannels",
     &TConfigSheets::D_Iinput,
     ModuleTypeAIN,
     {},
     CurrentCodes,
     {2, 0, 2, N, N}},
    {"ReadThatFailsClearsTheRows",
     &TConfigSheets::S_Iinput,
     ModuleTypeAIN,
     {.kind = vynsim::Fault::Exception, .onlyNumber = RegScales},
     CurrentCodes,
     AllEmpty9},
    {"CurrentOutputRefusesAVoltageChannelOne",
     &TConfigSheets::Ioutput,
     ModuleTypeAOT,
     {},
     {0x1101, 0x0201, 0x0201, 0x0201, 0x0201, 0x0201, 0x0201, 0x0201},
     AllEmpty9},
};

class ReadFromModule : public ConfigTest, public testing::WithParamInterface<ReadCase> {};

// The ALL row is cleared too; there is no message, whatever was read.
TEST_P(ReadFromModule, ShowsTheCodesReadWhenChannelOneFitsTheSheet) {
  const ReadCase& c = GetParam();
  Connect(c.type);
  ConfigSheetControls& sheet = Sheet(c.sheet);
  // Opening the sheet enables its read button; Click asserts that before pressing.
  sheet.DipTickBox->setChecked(true);
  // All rows, the ALL row included, start checked, so a row expected empty must really have been
  // cleared.
  ChooseColumns(sheet.RangeRadios, std::vector<int>(sheet.RangeRadios.size(), 0));
  StoreInModule(0x0101, c.stored);
  // Set after the connect, so that the fault can only meet the read under test.
  module->sim.setFault(c.fault);
  Click(sheet.ReadVYNButton);
  EXPECT_TRUE(recorder.messages.empty());
  // The requests are the same in every case: the words are fetched before channel 1 can be judged.
  EXPECT_EQ(AskedOf(requests()), (std::vector<Asked>{TypeRead, {4, 101, 8}}));
  EXPECT_EQ(Columns(sheet.RangeRadios), c.columns);
  if (!sheet.SourceSinkRadios.empty()) {
    EXPECT_EQ(Columns(sheet.SourceSinkRadios), AllEmpty9);
  }
}

INSTANTIATE_TEST_SUITE_P(Sheets, ReadFromModule, testing::ValuesIn(ReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A wrong module type stops before the scales are read and leaves the buttons alone, whereas a
// failed read of the scales clears them.
TEST_F(ConfigTest, ReadFromAnotherModuleChangesNoButton) {
  Connect(ModuleTypeAIN);
  ConfigSheetControls& sheet = Sheet(&TConfigSheets::S_Vinput);
  sheet.DipTickBox->setChecked(true);
  const std::vector<int> before = Columns(sheet.RangeRadios);
  // The type changes behind the window's back, after the connect, so only the check made by the
  // button can notice it.
  module->sim.setModuleTypeWord(ModuleTypeDIO);
  Click(sheet.ReadVYNButton);
  EXPECT_EQ(recorder.messages, std::vector<std::string>{"Wrong module type."});
  EXPECT_EQ(AskedOf(requests()), std::vector<Asked>{TypeRead});
  EXPECT_EQ(Columns(sheet.RangeRadios), before);
}

// "Save configuration" is left out because it follows the sheet on input modules but not on output
// modules. Sheets without source/sink buttons add nothing to the loop.
bool SheetOpen(const ConfigSheetControls& sheet) {
  bool open = sheet.ScaleBox->isEnabled() && sheet.ReadVYNButton->isEnabled() &&
              sheet.ScaleSaveButton->isEnabled();
  for (const RadioArray* radios : {&sheet.RangeRadios, &sheet.SourceSinkRadios}) {
    for (const RadioRow& row : *radios)
      for (const QRadioButton* radio : row) open = open && radio->isEnabled();
  }
  return open;
}

// Not the negation of SheetOpen: every control must be disabled, so a half-closed sheet fails both
// functions.
bool SheetClosed(const ConfigSheetControls& sheet) {
  bool closed = !sheet.ScaleBox->isEnabled() && !sheet.ReadVYNButton->isEnabled() &&
                !sheet.ScaleSaveButton->isEnabled();
  for (const RadioArray* radios : {&sheet.RangeRadios, &sheet.SourceSinkRadios}) {
    for (const RadioRow& row : *radios)
      for (const QRadioButton* radio : row) closed = closed && !radio->isEnabled();
  }
  return closed;
}

TEST_F(ConfigTest, OneSheetOfASetIsOpenAtATime) {
  Connect(ModuleTypeAIN);
  ConfigSheetControls& diffCurr = Sheet(&TConfigSheets::D_Iinput);
  ConfigSheetControls& singleVolt = Sheet(&TConfigSheets::S_Vinput);
  diffCurr.DipTickBox->setChecked(true);
  EXPECT_TRUE(SheetOpen(diffCurr));
  EXPECT_TRUE(diffCurr.CfgSaveButton->isEnabled());

  singleVolt.DipTickBox->setChecked(true);
  EXPECT_FALSE(diffCurr.DipTickBox->isChecked());
  EXPECT_TRUE(SheetClosed(diffCurr));
  EXPECT_FALSE(diffCurr.CfgSaveButton->isEnabled());
  EXPECT_TRUE(SheetOpen(singleVolt));

  // Unticking the open sheet's box closes it without opening another, so a set may have no open
  // sheet at all.
  singleVolt.DipTickBox->setChecked(false);
  EXPECT_TRUE(SheetClosed(singleVolt));
  EXPECT_TRUE(requests().empty()) << "the boxes send nothing";

  singleVolt.DipTickBox->setChecked(true);
  form->ConnectButtClick();
  EXPECT_FALSE(singleVolt.DipTickBox->isChecked()) << "a connect closes the open sheet";
  EXPECT_TRUE(SheetClosed(singleVolt));
}

// Ticking one output box unticks the other, as on the input sheets, but CfgSaveButton stays
// enabled on both sheets even when both are closed.
TEST_F(ConfigTest, OutputSheetsCloseEachOtherAndKeepSaveConfiguration) {
  Connect(ModuleTypeAOT);
  ConfigSheetControls& volt = Sheet(&TConfigSheets::Voutput);
  ConfigSheetControls& curr = Sheet(&TConfigSheets::Ioutput);
  volt.DipTickBox->setChecked(true);
  curr.DipTickBox->setChecked(true);
  EXPECT_FALSE(volt.DipTickBox->isChecked());
  EXPECT_TRUE(SheetClosed(volt));
  EXPECT_TRUE(SheetOpen(curr));
  curr.DipTickBox->setChecked(false);
  EXPECT_TRUE(SheetClosed(curr));
  EXPECT_TRUE(volt.CfgSaveButton->isEnabled() && curr.CfgSaveButton->isEnabled());
}

// An ALL button applies its column to every channel row when it becomes checked, and
// sends nothing; clicking it while it is still checked changes nothing.
TEST_F(ConfigTest, AllRowAppliesItsColumnWhenItBecomesChecked) {
  Connect(ModuleTypeAIN);
  ConfigSheetControls& sheet = Sheet(&TConfigSheets::S_Iinput);
  sheet.DipTickBox->setChecked(true);
  const RadioRow& all = sheet.RangeRadios.back();
  all[2]->click();
  EXPECT_EQ(Columns(sheet.RangeRadios), (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2, 2}));
  // Row 4 now differs from the ALL row, which keeps its column 2 checked. The next click on that
  // button is therefore no change of state, and row 4 keeps column 0.
  sheet.RangeRadios[3][0]->click();
  all[2]->click();
  EXPECT_EQ(Columns(sheet.RangeRadios), (std::vector<int>{2, 2, 2, 0, 2, 2, 2, 2, 2}));
  // Passing through another column unchecks the button, so the following click checks it again and
  // overwrites row 4.
  all[1]->click();
  all[2]->click();
  EXPECT_EQ(Columns(sheet.RangeRadios), (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2, 2}));

  ConfigSheetControls& pairs = Sheet(&TConfigSheets::D_Vinput);
  pairs.DipTickBox->setChecked(true);
  pairs.RangeRadios.back()[0]->click();
  EXPECT_EQ(Columns(pairs.RangeRadios), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_TRUE(requests().empty());
}

TEST_F(ConfigTest, SourceSinkAllRowOnTheCurrentOutputSheet) {
  Connect(ModuleTypeAOT);
  ConfigSheetControls& sheet = Sheet(&TConfigSheets::Ioutput);
  sheet.DipTickBox->setChecked(true);
  EXPECT_EQ(Columns(sheet.SourceSinkRadios), std::vector<int>(9, 0)) << "Source at start";
  sheet.SourceSinkRadios.back()[1]->click();
  EXPECT_EQ(Columns(sheet.SourceSinkRadios), std::vector<int>(9, 1));
  // Setting source/sink for all rows must not check a button in the ALL row of the ranges.
  EXPECT_EQ(Columns(sheet.RangeRadios).back(), N) << "the range ALL row is its own";
  EXPECT_TRUE(requests().empty());
}

}  // namespace
}  // namespace vyn
