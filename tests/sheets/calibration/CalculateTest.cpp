// "Calculate from grid", "Clear grid" and the copy buttons of the calculation grid.
#include <QPushButton>

#include "CalibrationFixture.h"

namespace vyn {
namespace {

using namespace test;

// Checks the two-point calculation that turns raw values and readings into a span and an offset,
// and the buttons that fill or clear its grid. Tests write texts into the grid, click a button and
// compare the resulting texts; the last one takes its raw values from live polls of the simulator.
// The span is the raw difference divided by the reading difference, and the offset is the low raw
// value minus signed span times low reading. For 200 at 1.0 and 4200 at 5.0 that is 4000 / 4 =
// 1000 and 200 - 1000 = -800.
struct GridRow {
  const char* rawLow;
  const char* readingLow;
  const char* rawHigh;
  const char* readingHigh;
  const char* span;
  const char* offset;
};

// Writes the four inputs of the given rows; channels beyond the list keep their texts, and the
// expected span and offset are not entered.
void FillGrid(CalibrationControls& sheet, const std::vector<GridRow>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    sheet.RawLowEdits[i]->setText(rows[i].rawLow);
    sheet.ReadingLowEdits[i]->setText(rows[i].readingLow);
    sheet.RawHighEdits[i]->setText(rows[i].rawHigh);
    sheet.ReadingHighEdits[i]->setText(rows[i].readingHigh);
  }
}

// Checks as many channels as there are rows; the trace numbers them from 1, as the sheet's
// messages do.
void ExpectResults(const CalibrationControls& sheet, const std::vector<GridRow>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("channel " + std::to_string(i + 1));
    EXPECT_EQ(sheet.SpanEdits[i]->text(), rows[i].span);
    EXPECT_EQ(sheet.OffsetEdits[i]->text(), rows[i].offset);
  }
}

class CalculateFromGrid : public CalibrationFixture,
                          public testing::WithParamInterface<uint16_t> {};

TEST_P(CalculateFromGrid, GivesEachChannelItsSpanAndOffsetAndNamesTheInvalidOnes) {
  Connect(GetParam());
  CalibrationControls& sheet = ShowCalSheet();
  // Reversed points have a signed span of -1000: it is shown as 1000, but the offset uses the
  // sign, 4200 + 1000 = 5200. Equal readings give the span 65535, hence 100 - 65535 = -65435.
  // Halves round to the even neighbour. The two channels out of range get 65535 and 0 and are
  // named in the message.
  const std::vector<GridRow> rows = {
      {"200", "1.0", "4200", "5.0", "1000", "-800"},
      {"4200", "1.0", "200", "5.0", "1000", "5200"},    // reversed points: the signed span
      {"100", "1.0", "300", "1.0", "65535", "-65435"},  // equal readings
      {"", "", "", "", "65535", "0"},                   // an empty row is valid
      {"0", "0", "5", "2", "2", "0"},                   // 2.5 rounds to 2
      {"0", "0", "7", "2", "4", "0"},                   // 3.5 rounds to 4
      {"0", "127", "10", "127.5", "65535", "0"},        // a reading above 127
      {"$8000", "0", "10", "abc", "65535", "0"},        // a raw value above 32767
  };
  FillGrid(sheet, rows);
  sheet.CalcButton->click();
  ExpectResults(sheet, rows);
  // One message lists both invalid channels, and the valid ones are calculated all the same.
  EXPECT_EQ(recorder.messages, std::vector<std::string>{"Data out of range: Channel  7 8"});
  EXPECT_EQ(Texts(sheet.RawLowEdits)[3], "0");
  EXPECT_EQ(Texts(sheet.ReadingHighEdits)[3], "0");
  EXPECT_EQ(Texts(sheet.ReadingHighEdits)[7], "0") << "letters in a reading count as 0";
  EXPECT_EQ(Texts(sheet.RawLowEdits)[7], "$8000") << "a number out of range keeps its text";
  EXPECT_TRUE(module->sim.requests().empty()) << "nothing is written to the module";
}

TEST_P(CalculateFromGrid, ShowsItsResultsInHexadecimalAndTakesNegativeHexRawValues) {
  Connect(GetParam());
  form->Hex1Click();
  CalibrationControls& sheet = ShowCalSheet();
  // First row: $FFFFFF38 is -200 and $0ED8 is 3800, so 4000 / 4 = 1000, shown as $03E8. Second
  // row: 65535 / 0.5 = 131070, shown as $1FFFE without being cut to 16 bits.
  const std::vector<GridRow> rows = {
      // -200 as a live raw value copied in hexadecimal display, then 3800 at 4.
      {"$FFFFFF38", "0", "$0ED8", "4", "$03E8", "$FFFFFF38"},
      // A span above 65535 is shown as calculated, with more than four digits.
      {"-32768", "0", "32767", "0.5", "$1FFFE", "$FFFF8000"},
  };
  FillGrid(sheet, rows);
  sheet.CalcButton->click();
  ExpectResults(sheet, rows);
  EXPECT_TRUE(recorder.messages.empty());
}

TEST_P(CalculateFromGrid, ClearGridSetsRawValuesInTheDisplayBaseAndReadingsToZero) {
  Connect(GetParam());
  form->Hex1Click();
  CalibrationControls& sheet = ShowCalSheet();
  FillGrid(sheet, std::vector<GridRow>(8, {"12", "1.5", "34", "2.5", "", ""}));
  // Spans, offsets and live values get recognisable texts, so the checks below show that clearing
  // touches the four grid rows and leaves these alone.
  SetTexts(sheet.SpanEdits, {"1000"});
  SetTexts(sheet.OffsetEdits, {"-800"});
  sheet.LiveRawTexts[0]->setText("$0040");
  sheet.ClearGridButton->click();
  for (const EditArray* row : {&sheet.RawLowEdits, &sheet.RawHighEdits}) {
    EXPECT_EQ(Texts(*row), std::vector<std::string>(8, "$0000"));
  }
  for (const EditArray* row : {&sheet.ReadingLowEdits, &sheet.ReadingHighEdits}) {
    EXPECT_EQ(Texts(*row), std::vector<std::string>(8, "0"));
  }
  EXPECT_EQ(sheet.SpanEdits[0]->text(), "1000");
  EXPECT_EQ(sheet.OffsetEdits[0]->text(), "-800");
  EXPECT_EQ(sheet.LiveRawTexts[0]->text(), "$0040");
}

INSTANTIATE_TEST_SUITE_P(BothSheets, CalculateFromGrid,
                         testing::Values(ModuleTypeAIN, ModuleTypeAOT), TypeName);

// The 32 copy buttons by their names: BitBtn1..8 and 9..16 copy the AIN live raw
// values into Raw Low and Raw High, BitBtn17..24 and 25..32 the AOT ones.
TEST_F(CalibrationFixture, EachCopyButtonCopiesItsChannelsLiveRawTextIntoItsGridEntry) {
  Connect(ModuleTypeAIN);
  // The member pointer selects which grid row a block of eight buttons must fill, so one loop
  // covers both sheets and both raw columns.
  struct Column {
    int firstButton;
    CalibrationControls* sheet;
    EditArray CalibrationControls::*into;
  };
  TCalibrationSheets& cal = Calibration();
  const Column columns[] = {{1, &cal.AINCal, &CalibrationControls::RawLowEdits},
                            {9, &cal.AINCal, &CalibrationControls::RawHighEdits},
                            {17, &cal.AOTCal, &CalibrationControls::RawLowEdits},
                            {25, &cal.AOTCal, &CalibrationControls::RawHighEdits}};
  for (const Column& column : columns) {
    for (int i = 0; i < 8; ++i) {
      // Each button gets its own text, such as $903 for BitBtn12, so a button wired to another
      // channel, column or sheet would copy a visibly wrong value.
      const QString live = QStringLiteral("$%1").arg(column.firstButton * 100 + i);
      column.sheet->LiveRawTexts[i]->setText(live);
      const QString name = QStringLiteral("BitBtn%1").arg(column.firstButton + i);
      form->Sheet<QPushButton>(name.toLatin1().constData())->click();
      EXPECT_EQ((column.sheet->*column.into)[i]->text(), live) << name.toStdString();
    }
  }
}

TEST_F(CalibrationFixture, CopiedLiveRawValuesCalculateTheModulesOwnCalibration) {
  Connect(ModuleTypeAIN);
  CalibrationControls& sheet = ShowCalSheet();
  // 0 to 10 V on every channel: 1 V and 9 V, through the converter's 2304 / 32.
  for (int channel = 1; channel <= 8; ++channel) module->sim.setAnalogStimulus(channel, 0.1);
  // The live raw texts are refreshed by this poll, so it must run after the stimulus changes and
  // before the copy buttons are clicked; the same holds for the high point.
  form->ModbusTimerTimer();
  for (int i = 0; i < 8; ++i) Calibration().AINCal.CopyLowButtons[i]->click();
  for (int channel = 1; channel <= 8; ++channel) module->sim.setAnalogStimulus(channel, 0.9);
  form->ModbusTimerTimer();
  for (int i = 0; i < 8; ++i) Calibration().AINCal.CopyHighButtons[i]->click();
  // With span 2304 and offset 32, 1 V gives 2304 + 32 = 2336 and 9 V gives 20736 + 32 = 20768.
  EXPECT_EQ(Texts(sheet.RawLowEdits), std::vector<std::string>(8, "2336"));
  EXPECT_EQ(Texts(sheet.RawHighEdits), std::vector<std::string>(8, "20768"));
  SetTexts(sheet.ReadingLowEdits, std::vector<const char*>(8, "1"));
  SetTexts(sheet.ReadingHighEdits, std::vector<const char*>(8, "9"));
  // The calculation recovers the converter's own figures: (20768 - 2336) / 8 = 2304 and 2336 -
  // 2304 = 32.
  sheet.CalcButton->click();
  EXPECT_EQ(Texts(sheet.SpanEdits), std::vector<std::string>(8, "2304"));
  EXPECT_EQ(Texts(sheet.OffsetEdits), std::vector<std::string>(8, "32"));
}

}  // namespace
}  // namespace vyn
