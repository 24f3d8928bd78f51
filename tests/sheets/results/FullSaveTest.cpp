// A full Save of each module type, read back from the results table column by column
// and compared with what the sheet, the status panel and the simulated module held; on
// SQLite and on PostgreSQL.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <set>

#include "ResultsStation.h"
#include "results/ResultColumns.h"
#include "results/VYN_Database.h"

namespace vyn {
namespace {

using namespace test;
using Messages = std::vector<std::string>;

const Messages Saved{"Results saved to database"};

// Input registers 109..116 and the times they stand for, each time another.
constexpr uint16_t UpdateTimeWords[8] = {0, 16, 1875, 65535, 1906, 100, 3750, 31250};
const char* const UpdateTimeTexts[8] = {"0:0:0", "0:0:1", "0:1:0", "0:34:57",
                                        "0:1:1", "0:0:3", "0:2:0", "0:16:40"};

// Input registers 101..104 of a digital I/O module, which its set-up reads.
constexpr uint16_t MaxRateWords[4] = {0, 60000, 60001, 60500};

template <class Record>
std::set<std::string> ColumnNames(const ResultColumnList<Record>& list) {
  std::set<std::string> names;
  for (const auto& column : list) names.insert(column.Name);
  return names;
}

// The expected row names every column that a save of the type sets, and nothing else.
void ExpectEveryListedColumn(const ExpectedRow& expected, uint16_t type) {
  const std::set<std::string> listed = type == ModuleTypeDIO   ? ColumnNames(DIOResultColumns())
                                       : type == ModuleTypeAIN ? ColumnNames(AINResultColumns())
                                                               : ColumnNames(AOTResultColumns());
  std::set<std::string> named;
  for (const auto& [column, value] : expected) named.insert(column);
  EXPECT_EQ(named, listed);
}

class FullSave : public testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    if (const auto reason = TestStore::Unavailable(GetParam()); !reason.empty())
      GTEST_SKIP() << reason;
  }

  // Connects to a module of the type, with a board revision holding a Latin-1 letter
  // (and on a digital I/O module the maximum rates that its set-up reads), then gives
  // the module its update times and the sheet its date and ticks.
  std::unique_ptr<ResultsStation> Connected(uint16_t type) {
    auto station = std::make_unique<ResultsStation>(type, GetParam());
    station->module.sim.setInputRegister(802, 0x12E9);
    if (type == ModuleTypeDIO) {
      for (int i = 0; i < 4; ++i) station->module.sim.setInputRegister(101 + i, MaxRateWords[i]);
    }
    station->Connect();
    EXPECT_TRUE(station->recorder.messages.empty());
    for (int i = 0; i < 8; ++i) station->module.sim.setInputRegister(109 + i, UpdateTimeWords[i]);
    const ResultsSheetControls& sheet = station->Sheet(type);
    sheet.DateBox->setDate(QDate(2024, 3, 5));
    const int lastDigital = int(sheet.PassBoxes[0].size());
    // One box or two of every row, each row's boxes at other channels.
    std::vector<BoxPlace> unticked{{0, 3}, {0, lastDigital}, {1, 5}, {2, 1}, {3, 6}};
    if (sheet.PassBoxes.size() > 4) unticked.insert(unticked.end(), {{4, 2}, {5, 4}});
    TickAllBut(sheet, unticked);
    return station;
  }
};

// The head and the pulse-output columns of every table, for the ticks set above.
ExpectedRow HeadAndPulseOutputs(const char* dinComment) {
  ExpectedRow row{
      {"SERIAL_NO", "00001241"},
      {"DATE_FLD", "2024-03-05 00:00:00.000"},
      {"TECHNICIAN", ""},
      {"BOARD_REV", "1.2\u00e9"},
      {"FWARE_REV", "01.05"},
      {"DIN_RESULT", false},
      {"COMMENTS_DIN", dinComment},
      {"DOT_RESULT", false},
      {"COMMENTS_DOT", "Failed: 5 "},
      {"POT_RESULT", false},
      {"COMMENTS_POT", "Failed: 1 "},
      {"POT_CNT_RESULT", false},
      {"COMMENTS_POT_CNT", "Failed: 6 "},
  };
  for (int n = 1; n <= 8; ++n) {
    const std::string k = std::to_string(n);
    row["PoutTime" + k] = UpdateTimeTexts[n - 1];
    row["PoutPASS" + k] = n != 1;
    row["PoutCPASS" + k] = n != 6;
  }
  return row;
}

TEST_P(FullSave, DigitalIOModule) {
  auto station = Connected(ModuleTypeDIO);
  station->Results().DIOResults.SaveButton->click();
  EXPECT_EQ(station->recorder.messages, Saved);

  ExpectedRow expected = HeadAndPulseOutputs("Failed: 3 16 ");
  for (int n = 1; n <= 4; ++n) {
    const std::string k = std::to_string(n);
    expected["PinMaxRate" + k] = QString::number(MaxRateWords[n - 1]);
    expected["PinCountPass" + k] = n != 2;
    expected["PinRatePass" + k] = n != 4;
  }
  ExpectEveryListedColumn(expected, ModuleTypeDIO);
  const auto rows = station->Rows(DIOResultsTableName);
  ASSERT_EQ(rows.size(), 1u);
  ExpectRow(rows[0], expected);
}

// The test columns of both analog sheets: three tests, the third shown first.
void FillGrid(QTableWidget* grid, const QString& kind1, const QString& kind3) {
  SetGridColumn(grid, 1,
                {kind1, "5.000", "1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7", "1.8", "PASS"});
  SetGridColumn(grid, 2,
                {kind1, "2.5", "$4000", "2.2", "2.3", "2.4", "2.5", "2.6", "2.7", "", "FAIL"});
  SetGridColumn(grid, 3,
                {kind3, "20", "3.1", "3.2", "3.3", "3.4", "3.5", "3.6", "3.7", "3.8", "PASS"});
  grid->horizontalHeader()->moveSection(3, 1);
}

// Test k of the record: the grid's columns 3, 1, 2 shown in that order, then blanks.
void ExpectTestColumns(ExpectedRow& row) {
  const std::vector<std::vector<std::string>> shown = {
      {"20", "3.1", "3.2", "3.3", "3.4", "3.5", "3.6", "3.7", "3.8"},
      {"5.000", "1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7", "1.8"},
      {"2.5", "$4000", "2.2", "2.3", "2.4", "2.5", "2.6", "2.7", " "},
  };
  for (int k = 1; k <= 12; ++k) {
    const std::string test = "Test" + std::to_string(k);
    const auto cell = [&](int row) -> std::string {
      return k <= int(shown.size()) ? shown[k - 1][row] : " ";
    };
    row[test + "_STIM"] = QString::fromStdString(cell(0));
    for (int n = 1; n <= 8; ++n)
      row[test + "_" + std::to_string(n)] = QString::fromStdString(cell(n));
  }
}

// Stored calibration words of registers 143 on, each distinct, with the extremes.
uint16_t StoredWord(int number) {
  if (number == 143) return 0xFFFF;
  if (number == 151) return 0x8000;
  if (number == 152) return 0xFFFF;
  return static_cast<uint16_t>((number - 143) * 1361 + 7);
}

void SetStoredCalibration(ResultsStation& station, int count) {
  for (int number = 143; number < 143 + count; ++number)
    station.module.sim.setInputRegister(number, StoredWord(number));
}

// Each stored set is eight spans from `first`, then eight offsets.
void ExpectStoredSet(ExpectedRow& row, const std::string& spans, const std::string& offsets,
                     int first) {
  for (int n = 1; n <= 8; ++n) {
    row[spans + std::to_string(n)] = int(StoredWord(first + n - 1));
    row[offsets + std::to_string(n)] = int(static_cast<int16_t>(StoredWord(first + 8 + n - 1)));
  }
}

// A hardware configuration and scales that differ from those at connect, and a new
// serial number: the row keeps the identity shown before the Save and takes the
// configuration texts that the refresh at its end shows.
void ChangeModuleAfterConnect(ResultsStation& station, uint16_t hardware) {
  vynsim::ModuleSimulator& sim = station.module.sim;
  sim.setInputRegister(133, hardware);
  const uint16_t scales[8] = {0x0203, 0x0101, 0x1101, 0xFFFF, 0x0000, 0x1103, 0x0102, 0x0201};
  for (int i = 0; i < 8; ++i) sim.setInputRegister(101 + i, scales[i]);
  sim.setInputRegister(803, 0x0012);
  sim.setInputRegister(804, 0x00AB);
}

// One analog module type: its grid codes, stored sets, configuration after the change,
// and the columns of its kinds.
struct StoredSet {
  const char* spans;
  const char* offsets;
  int firstRegister;
};
struct AnalogCase {
  uint16_t type;
  QString table;
  const char* firstKind;  // of grid columns 1 and 2
  const char* thirdKind;  // of grid column 3
  std::vector<StoredSet> storedSets;
  uint16_t hardware;
  const char* config;
  std::vector<const char*> scales;
  ExpectedRow kindColumns;
};

const AnalogCase AnalogCases[] = {
    {ModuleTypeAIN,
     AINResultsTableName,
     "V-SE",
     "I-D",
     {{"VIN_SPAN", "VIN_OFFSET", 143},
      {"SE_IIN_SPAN", "SE_IIN_OFFSET", 159},
      {"D_IIN_SPAN", "D_IIN_OFFSET", 175}},
     HwCurrentDifferential,
     "Current, differential",
     {"AIN1: 4 to 20mA", "AIN2: 0 to 10mA", "AIN3: 0 to 5V", "AIN4: Scale not set",
      "AIN5: Scale not set", "AIN6: 1 to 5V", "AIN7: 0 to 20mA", "AIN8: 0 to 10mA"},
     {{"SE_VIN_TESTS", false},
      {"SE_VIN_TESTED", true},
      {"COMMENTS_SE_VIN", "Failed:  2.5"},
      {"D_VIN_TESTS", false},
      {"D_VIN_TESTED", false},
      {"COMMENTS_D_VIN", "Differential Voltage input not tested. "},
      {"SE_IIN_TESTS", false},
      {"SE_IIN_TESTED", false},
      {"COMMENTS_SE_IIN", "Single-ended current input not tested. "},
      {"D_IIN_TESTS", true},
      {"D_IIN_TESTED", true},
      {"COMMENTS_D_IIN", ""},
      {"KDR_SCALING", false}}},
    {ModuleTypeAOT,
     AOTResultsTableName,
     "I",
     "V",
     {{"VOT_SPAN", "VOT_OFFSET", 143}, {"IOT_SPAN", "IOT_OFFSET", 159}},
     HwCurrentSingleEnded,
     "Current",
     {"AOT1: 4 to 20mA, sink", "AOT2: 0 to 10mA, source", "AOT3: 0 to 5V", "AOT4: Scale not set",
      "AOT5: Scale not set", "AOT6: 1 to 5V", "AOT7: 0 to 20mA, source", "AOT8: 0 to 10mA, sink"},
     {{"VOUT_TESTS", true},
      {"VOUT_TESTED", true},
      {"COMMENTS_VOUT", ""},
      {"IOUT_TESTS", false},
      {"IOUT_TESTED", true},
      {"COMMENTS_IOUT", "Failed:  2.5"}}},
};

TEST_P(FullSave, AnalogModules) {
  for (const AnalogCase& c : AnalogCases) {
    SCOPED_TRACE(c.table.toStdString());
    auto station = Connected(c.type);
    const ResultsSheetControls& sheet = station->Sheet(c.type);
    FillGrid(sheet.ResultsGrid, c.firstKind, c.thirdKind);
    SetStoredCalibration(*station, int(c.storedSets.size()) * 16);
    ChangeModuleAfterConnect(*station, c.hardware);
    sheet.SaveButton->click();
    EXPECT_EQ(station->recorder.messages, Saved);
    EXPECT_EQ(station->form->StatusPanel.PCBNumLabel->text(), "001200AB");

    ExpectedRow expected = HeadAndPulseOutputs("Failed: 3 8 ");
    expected.insert(c.kindColumns.begin(), c.kindColumns.end());
    for (const StoredSet& set : c.storedSets)
      ExpectStoredSet(expected, set.spans, set.offsets, set.firstRegister);
    ExpectTestColumns(expected);
    expected["ANALOG_CONFIG"] = c.config;
    for (int n = 1; n <= 8; ++n) expected["SCALE" + std::to_string(n)] = c.scales[n - 1];
    ExpectEveryListedColumn(expected, c.type);
    const auto rows = station->Rows(c.table);
    ASSERT_EQ(rows.size(), 1u);
    ExpectRow(rows[0], expected);
  }
}

// A passing row after a failing one stores an empty comment, not the earlier failure;
// every Save appends a row of its own.
TEST_P(FullSave, APassAfterAFailureWritesAnEmptyComment) {
  auto station = Connected(ModuleTypeAOT);
  SetGridColumn(station->Results().AOTResults.ResultsGrid, 1,
                {"V", "1", "", "", "", "", "", "", "", "", "FAIL"});
  QPushButton* save = station->Results().AOTResults.SaveButton;
  save->click();
  TickAllBut(station->Results().AOTResults, {});
  station->Results().AOTResults.ResultsGrid->item(10, 1)->setText("PASS");
  save->click();
  EXPECT_EQ(station->recorder.messages, (Messages{Saved[0], Saved[0]}));

  const auto rows = station->Rows(AOTResultsTableName);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].value("COMMENTS_DIN").toString(), "Failed: 3 8 ");
  EXPECT_EQ(rows[0].value("COMMENTS_VOUT").toString(), "Failed:  1");
  EXPECT_FALSE(rows[0].value("VOUT_TESTS").toBool());
  EXPECT_EQ(rows[1].value("COMMENTS_DIN").toString(), "");
  EXPECT_TRUE(rows[1].value("DIN_RESULT").toBool());
  EXPECT_EQ(rows[1].value("COMMENTS_VOUT").toString(), "");
  EXPECT_TRUE(rows[1].value("VOUT_TESTS").toBool());
}

// A database that cannot be reached: the store's message, no confirmation and no row;
// once it is back, the same entries are saved.
TEST_P(FullSave, AnUnreachableDatabaseSavesNothingUntilItIsBack) {
  auto station = Connected(ModuleTypeDIO);
  station->store->SetReachable(false);
  station->Results().DIOResults.SaveButton->click();
  EXPECT_EQ(station->recorder.messages, Messages{"Unable to connect to database!"});
  station->store->SetReachable(true);
  EXPECT_TRUE(station->Rows(DIOResultsTableName).empty());

  station->recorder.messages.clear();
  station->Results().DIOResults.SaveButton->click();
  EXPECT_EQ(station->recorder.messages, Saved);
  const auto rows = station->Rows(DIOResultsTableName);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].value("COMMENTS_DIN").toString(), "Failed: 3 16 ");
  EXPECT_EQ(rows[0].value("PoutTime4").toString(), "0:34:57");
}

INSTANTIATE_TEST_SUITE_P(Backends, FullSave, testing::Values(Backend::SQLite, Backend::PostgreSQL),
                         [](const auto& info) { return BackendName(info.param); });

}  // namespace
}  // namespace vyn
