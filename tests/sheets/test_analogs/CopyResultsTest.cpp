// "Copy results": one test into the first free column of the main window's results
// grid, and the cases in which nothing is written.
#include <QHeaderView>
#include <QPushButton>

#include "TestWindowFixture.h"

namespace vyn {
namespace {

using namespace test;

// Eight inputs that pass for a stimulus of 5 V on the 0 to 10V scale, where $8000 is expected.
// $8010 and $7FF0 lie 16 counts to either side, so an exact comparison would turn the PASS
// verdicts below into FAIL.
const std::vector<const char*> Readings = {"$8000", "$8001", "$7FFF", "$8010",
                                           "$8000", "$8000", "$7FF0", "$8000"};

// The grid as the copy finds it: row 0 of columns 1 to 12.
void SetRow0(QTableWidget* grid, const std::vector<const char*>& texts) {
  // Text i lands in column i + 1, because column 0 holds no test. The cells must already exist,
  // since item() returns null for an empty place.
  for (std::size_t i = 0; i < texts.size(); ++i) grid->item(0, int(i) + 1)->setText(texts[i]);
}

std::vector<std::string> Column(QTableWidget* grid, int column) {
  return ColumnTexts(grid, column);
}

// Builds a whole grid column from the top: type in row 0, stimulus in row 1, eight readings in
// rows 2 to 9, verdict in row 10. Compared with Column(), which reads every row, it also requires
// that the grid has exactly 11 rows.
std::vector<std::string> TestColumn(const char* type, const char* stimulus,
                                    const std::vector<const char*>& readings, const char* verdict) {
  std::vector<std::string> column = {type, stimulus};
  column.insert(column.end(), readings.begin(), readings.end());
  column.push_back(verdict);
  return column;
}

TEST_F(TestWindowFixture, CopyGoesIntoTheFirstColumnWhoseTypeCellIsBlank) {
  Connect(ModuleTypeAIN);
  QTableWidget* grid = AINResultsGrid();
  // Column 3 holds a single space and column 4 an empty text. The copy must take column 3, so a
  // cell of blanks counts as free.
  SetRow0(grid, {"V-SE", "I-D", " ", ""});
  TTestAINsForm& window = InputWindow();
  OpenModally(window, [&] {
    window.TestStimEdit->setText("5");
    SetResults(window.ResultGrid, Readings);
    window.Button2->click();
  });
  EXPECT_EQ(Column(grid, 3), TestColumn("V-SE", "5", Readings, "PASS"));
  EXPECT_EQ(Column(grid, 4)[0], "") << "one column per copy";
  EXPECT_EQ(window.TestStimEdit->text(), "5") << "the window keeps its entries";
  EXPECT_EQ(ColumnTexts(window.ResultGrid, 0)[0], "$8000");
  EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(TestWindowFixture, CopyCountsTheColumnsInTheOrderTheyStandOnTheSheet) {
  Connect(ModuleTypeAIN);
  QTableWidget* grid = AINResultsGrid();
  // moveSection takes positions on screen, while item() and Column() keep the logical number.
  // Columns 1 to 6 shift one place right, and the free column found first is logical 7.
  grid->horizontalHeader()->moveSection(7, 1);  // column 7 now stands first
  TTestAINsForm& window = InputWindow();
  OpenModally(window, [&] {
    window.TestStimEdit->setText("3.3");
    window.Button2->click();
  });
  EXPECT_EQ(Column(grid, 7)[0], "V-SE");
  EXPECT_EQ(Column(grid, 1)[0], "");
  // Swapping the two positions undoes the move and restores the original order.
  grid->horizontalHeader()->moveSection(1, 7);
}

TEST_F(TestWindowFixture, DifferentialVerdictLeavesOutTheEvenChannelsButCopiesAllEight) {
  Connect(ModuleTypeAIN);
  SetHardwareConfig(HwVoltageDifferential);
  TTestAINsForm& window = InputWindow();
  // Rows 1, 3, 5 and 7 are channels 2, 4, 6 and 8. Their "x" is no reading at all, so a verdict
  // that looked at them could not be PASS.
  const std::vector<const char*> readings = {"$8000", "x", "$8000", "x",
                                             "$8000", "x", "$8000", "x"};
  OpenModally(window, [&] {
    window.TestStimEdit->setText("5");
    SetResults(window.ResultGrid, readings);
    window.Button2->click();
    // Row 6 is channel 7, which does count: $9000 is 4096 counts above the expected $8000. Column
    // 1 is taken by now, so this second copy goes into column 2.
    window.ResultGrid->item(6, 0)->setText("$9000");
    window.Button2->click();
  });
  EXPECT_EQ(Column(AINResultsGrid(), 1), TestColumn("V-D", "5", readings, "PASS"));
  EXPECT_EQ(Column(AINResultsGrid(), 2)[10], "FAIL");
}

TEST_F(TestWindowFixture, OutputWindowCopiesItsMeasuredValuesIntoTheOutputGrid) {
  Connect(ModuleTypeAOT);
  SetHardwareConfig(HwCurrentSingleEnded);
  SetScales(0x0102);  // 0 to 20mA
  TTestAOTsForm& window = OutputWindow();
  // Code $8000 is half of the range, so 10 mA is expected. The 9.5 is 0.5 mA low and still within
  // tolerance.
  const std::vector<const char*> measured = {"10", "10.2", "9.5", "10", "10", "10", "10", "10"};
  OpenModally(window, [&] {
    window.TestStimEdit->setText("8000");
    SetResults(window.ResultGrid, measured);
    window.Button2->click();
  });
  EXPECT_EQ(Column(AOTResultsGrid(), 1), TestColumn("I", "8000", measured, "PASS"));
  // The input module's grid must stay untouched by a copy from the output window.
  EXPECT_EQ(Column(AINResultsGrid(), 1)[0], "");
}

// One reason for refusal per case; name becomes the test's suffix, so it must be unique and made
// of letters and digits.
struct RefusedCase {
  const char* name;
  const char* stimulus;
  uint16_t hardwareCode;
  bool gridFull;
  const char* message;
};

class CopyRefused : public TestWindowFixture, public testing::WithParamInterface<RefusedCase> {};

TEST_P(CopyRefused, ShowsWhyAndLeavesTheResultsGridAsItWas) {
  const RefusedCase& c = GetParam();
  Connect(ModuleTypeAIN);
  SetHardwareConfig(c.hardwareCode);
  QTableWidget* grid = AINResultsGrid();
  // Only the type cells are filled, which is enough to make all 12 columns count as taken.
  if (c.gridFull) SetRow0(grid, std::vector<const char*>(12, "V-SE"));
  // Taken after the filling and including column 0, so that a stray write anywhere in the grid
  // shows up below.
  std::vector<std::vector<std::string>> before;
  for (int column = 0; column < grid->columnCount(); ++column)
    before.push_back(Column(grid, column));
  TTestAINsForm& window = InputWindow();
  OpenModally(window, [&] {
    window.TestStimEdit->setText(c.stimulus);
    // The readings are good in each case, so the refusal can come only from what the case sets.
    SetResults(window.ResultGrid, Readings);
    window.Button2->click();
  });
  EXPECT_EQ(recorder.messages, std::vector<std::string>{c.message});
  for (int column = 0; column < grid->columnCount(); ++column) {
    EXPECT_EQ(Column(grid, column), before[column]) << "column " << column;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CopyRefused,
    testing::Values(RefusedCase{"NoStimulus", "", HwVoltageSingleEnded, false,
                                "Please enter the test stimulus"},
                    // The results Save would count the column as no test, its FAIL unseen.
                    RefusedCase{"StimulusOfBlanks", "   ", HwVoltageSingleEnded, false,
                                "Please enter the test stimulus"},
                    RefusedCase{"NoFreeColumn", "5", HwVoltageSingleEnded, true,
                                "No space in results grid! Delete some results to store more."},
                    // The test would get no type, and its column would be taken by the next copy.
                    RefusedCase{
                        "HardwareConfigurationNotSet", "5", 0, false,
                        "Hardware configuration not set. Results not copied: set the configuration "
                        "first."}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

// Blanks around a value are kept, unlike a stimulus of blanks alone, which is refused.
TEST_F(TestWindowFixture, StimulusIsCopiedAsTypedBlanksAndAll) {
  Connect(ModuleTypeAIN);
  TTestAINsForm& window = InputWindow();
  OpenModally(window, [&] {
    window.TestStimEdit->setText(" 5 ");
    window.Button2->click();
  });
  EXPECT_TRUE(recorder.messages.empty());
  EXPECT_EQ(Column(AINResultsGrid(), 1)[1], " 5 ");
  // A FAIL verdict does not hold the copy back: the column is written and no message appears.
  EXPECT_EQ(Column(AINResultsGrid(), 1)[10], "FAIL");
}

}  // namespace
}  // namespace vyn
