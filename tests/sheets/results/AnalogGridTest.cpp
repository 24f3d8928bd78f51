// What an analog Save takes from its results grid: every empty cell becomes a blank on
// the sheet (the row captions stay), the test columns, and the kinds' verdicts, also at
// a second Save.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableWidget>

#include "ResultsStation.h"

namespace vyn {
namespace {

using namespace test;

TEST(AnalogGrid, AnEmptyGridIsNoTestAndBecomesBlanks) {
  ResultsStation station(ModuleTypeAOT, Backend::SQLite);
  station.Connect();
  QTableWidget* grid = station.Results().AOTResults.ResultsGrid;
  station.Results().AOTResults.SaveButton->click();
  ASSERT_EQ(station.recorder.messages, std::vector<std::string>{"Results saved to database"});

  for (int row = 0; row < 11; ++row)
    for (int column = 1; column < 13; ++column)
      EXPECT_EQ(grid->item(row, column)->text(), " ") << row << "," << column;
  EXPECT_EQ(grid->item(0, 0)->text(), "Type");
  EXPECT_EQ(grid->item(9, 0)->text(), "AOT8");
  EXPECT_EQ(grid->item(10, 0)->text(), " ");
  const TAOTConfigRecord& record = *station.form->DataModule_Results.AOTRecord;
  for (const TTestColumn& test : record.Test) {
    EXPECT_EQ(test.STIM, " ");
    for (const std::string& reading : test.Reading) EXPECT_EQ(reading, " ");
  }
  EXPECT_FALSE(record.VOUT_TESTED);
  EXPECT_EQ(record.COMMENTS_VOUT, "Voltage output not tested. ");
  EXPECT_EQ(record.COMMENTS_IOUT, "Current source not tested. ");
}

// A test column without a stimulus counts for no kind, also at the Save after the
// first one has filled its stimulus cell with a blank.
TEST(AnalogGrid, AColumnWithoutAStimulusStaysNoTestAtTheNextSave) {
  ResultsStation station(ModuleTypeAIN, Backend::SQLite);
  station.Connect();
  QTableWidget* grid = station.Results().AINResults.ResultsGrid;
  SetGridColumn(grid, 1, {"V-D", "", "1", "", "3", "", "5", "", "7", "", "FAIL"});
  SetGridColumn(grid, 2, {"V-D", "2.0", "2", "", "2", "", "2", "", "2", "", "PASS"});
  const TAINConfigRecord& record = *station.form->DataModule_Results.AINRecord;
  for (int save = 1; save <= 2; ++save) {
    SCOPED_TRACE(save);
    station.Results().AINResults.SaveButton->click();
    EXPECT_TRUE(record.D_VIN_TESTED);
    EXPECT_TRUE(record.D_VIN_TESTS);
    EXPECT_EQ(record.COMMENTS_D_VIN, "");
    EXPECT_EQ(record.Test[1].STIM, " ");
    EXPECT_EQ(record.Test[1].Reading[1], "1");
  }
  EXPECT_EQ(station.Rows(AINResultsTableName).size(), 2u);
}

}  // namespace
}  // namespace vyn
