// The results sheets' controls: the "ALL" boxes, the verdicts by box, the test date at
// set-up and the "Test Analogs" buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTimer>
#include <set>

#include "ResultsStation.h"
#include "app/window/ProgramWindows.h"
#include "app/window/SheetRooms.h"

namespace vyn {
namespace {

using namespace test;

// Both ends count, and they may stand in either order, since BoxNames sorts them before it counts
// up.
struct NumberRange {
  int from, to;
};

// The "ALL" box and the boxes of its row, by the numbers of their names.
struct AllBoxCase {
  const char* sheet;
  int allBox;
  std::vector<NumberRange> row;
};

// Turns ranges into object names of the form CheckBoxN. Two ranges join into one set, so {{101,
// 108}, {119, 126}} gives 16 names, and overlapping ranges would give each name once.
std::set<QString> BoxNames(const std::vector<NumberRange>& ranges) {
  std::set<QString> names;
  for (const NumberRange& range : ranges) {
    for (int n = std::min(range.from, range.to); n <= std::max(range.from, range.to); ++n)
      names.insert(QStringLiteral("CheckBox%1").arg(n));
  }
  return names;
}

// The search covers every check box below the sheet, the "ALL" boxes included, so a caller that
// has ticked one must expect its name too.
std::set<QString> TickedBoxes(const QWidget* sheet) {
  std::set<QString> names;
  for (const QCheckBox* box : sheet->findChildren<QCheckBox*>())
    if (box->isChecked()) names.insert(box->objectName());
  return names;
}

const AllBoxCase AllBoxCases[] = {
    {"DIOResultsSheet", 100, {{101, 108}, {119, 126}}},
    {"DIOResultsSheet", 99, {{91, 98}, {127, 134}}},
    {"DIOResultsSheet", 90, {{82, 89}}},
    {"DIOResultsSheet", 81, {{73, 80}}},
    {"DIOResultsSheet", 109, {{115, 118}}},
    {"DIOResultsSheet", 110, {{111, 114}}},
    {"AINResultsSheet", 9, {{1, 8}}},
    {"AINResultsSheet", 10, {{11, 18}}},
    {"AINResultsSheet", 19, {{20, 27}}},
    {"AINResultsSheet", 28, {{29, 36}}},
    {"AOTResultsSheet", 64, {{65, 72}}},
    {"AOTResultsSheet", 63, {{55, 62}}},
    {"AOTResultsSheet", 54, {{46, 53}}},
    {"AOTResultsSheet", 45, {{37, 44}}},
};

// One form serves all cases, so each case has to leave its sheet without a tick, or the next case
// on that sheet would find extra names.
TEST(AllBoxes, TickAndUntickExactlyTheirRow) {
  auto form = NewForm("vyn708kT.exe");
  for (const AllBoxCase& c : AllBoxCases) {
    SCOPED_TRACE(c.allBox);
    const QWidget* sheet = form->Sheet<QWidget>(c.sheet);
    auto* all = form->Sheet<QCheckBox>(QStringLiteral("CheckBox%1").arg(c.allBox).toLatin1());
    std::set<QString> row = BoxNames(c.row);

    all->click();
    std::set<QString> expected = row;
    expected.insert(all->objectName());
    EXPECT_EQ(TickedBoxes(sheet), expected);

    // One box unticked by hand leaves the "ALL" box as it is.
    auto* first = form->Sheet<QCheckBox>(row.begin()->toLatin1());
    // The set is ordered as text, not by number: for the row 91 to 98 and 127 to 134 the first
    // name is CheckBox127, because '1' sorts before '9'.
    first->click();
    EXPECT_TRUE(all->isChecked());
    // Ticks the box again, so that the last click on "ALL" starts from a full row and has to clear
    // every box of it.
    first->click();

    all->click();
    EXPECT_TRUE(TickedBoxes(sheet).empty());
  }
}

// A box unticked by its name fails the channel it stands for in its row's comment.
struct BoxVerdictCase {
  uint16_t type;
  const char* box;
  // A pointer to a member of the base record, so that one table can name comments of all three
  // module types.
  std::string TConfigRecord::*comment;
  const char* text;
};

// Box numbers may run against the channels: on the digital I/O sheet CheckBox108 is channel 1 and
// CheckBox106 channel 3, while on the analog input sheet CheckBox8 is channel 8. The table pins
// such pairs, so renaming a box without moving its channel shows up here.
TEST(PassFailVerdicts, TheBoxOfEachChannel) {
  const BoxVerdictCase cases[] = {
      {ModuleTypeDIO, "CheckBox108", &TConfigRecord::COMMENTS_DIN, "Failed: 1 "},
      {ModuleTypeDIO, "CheckBox106", &TConfigRecord::COMMENTS_DIN, "Failed: 3 "},
      {ModuleTypeDIO, "CheckBox119", &TConfigRecord::COMMENTS_DIN, "Failed: 16 "},
      {ModuleTypeDIO, "CheckBox127", &TConfigRecord::COMMENTS_DOT, "Failed: 9 "},
      {ModuleTypeDIO, "CheckBox89", &TConfigRecord::COMMENTS_POT, "Failed: 8 "},
      {ModuleTypeDIO, "CheckBox73", &TConfigRecord::COMMENTS_POT_CNT, "Failed: 1 "},
      {ModuleTypeAIN, "CheckBox8", &TConfigRecord::COMMENTS_DIN, "Failed: 8 "},
      {ModuleTypeAIN, "CheckBox16", &TConfigRecord::COMMENTS_DOT, "Failed: 3 "},
      {ModuleTypeAIN, "CheckBox27", &TConfigRecord::COMMENTS_POT, "Failed: 1 "},
      {ModuleTypeAIN, "CheckBox29", &TConfigRecord::COMMENTS_POT_CNT, "Failed: 8 "},
      {ModuleTypeAOT, "CheckBox70", &TConfigRecord::COMMENTS_DIN, "Failed: 3 "},
      {ModuleTypeAOT, "CheckBox55", &TConfigRecord::COMMENTS_DOT, "Failed: 1 "},
      {ModuleTypeAOT, "CheckBox53", &TConfigRecord::COMMENTS_POT, "Failed: 8 "},
      {ModuleTypeAOT, "CheckBox38", &TConfigRecord::COMMENTS_POT_CNT, "Failed: 2 "},
  };
  ResultsDatabase database;
  MessageRecorder recorder;
  for (const uint16_t type : {ModuleTypeDIO, ModuleTypeAIN, ModuleTypeAOT}) {
    SimulatedModule module(type);
    auto form = NewForm("vyn708kT.exe");
    form->ConnectButtClick();
    form->ModbusTimer->stop();
    const ResultsSheetControls& sheet = SheetOf(form->Rooms().Results, type);
    TConfigRecord* record = RecordOf(form->DataModule_Results, type);
    ASSERT_NE(record, nullptr);
    for (const BoxVerdictCase& c : cases) {
      if (c.type != type) continue;
      SCOPED_TRACE(c.box);
      // Unticking first makes the following tick a real change. An "ALL" box still ticked from the
      // previous case would otherwise emit no toggle, and the single box which that case unticked
      // would stay off and add its channel to this comment.
      for (QCheckBox* all : sheet.PassAllBoxes) {
        all->setChecked(false);
        all->setChecked(true);
      }
      form->Sheet<QCheckBox>(c.box)->setChecked(false);
      // The recorder lives across all cases, so it is emptied to let the check below see the
      // message of this Save alone.
      recorder.messages.clear();
      sheet.SaveButton->click();
      ASSERT_EQ(recorder.messages, std::vector<std::string>{"Results saved to database"});
      EXPECT_EQ(record->*c.comment, c.text);
    }
  }
}

TEST(ResultsDate, TodayAtTheSetUpOfItsModuleTypeOnly) {
  ResultsDatabase database;
  SimulatedModule module(ModuleTypeAIN);
  auto form = NewForm("vyn708kT.exe");
  TResultsSheets& results = form->Rooms().Results;
  const QDate past(2001, 2, 3);
  // All three sheets start from the same old date, so a set-up that touched the wrong sheet would
  // show as a changed date there.
  for (QDateEdit* box :
       {results.DIOResults.DateBox, results.AINResults.DateBox, results.AOTResults.DateBox})
    box->setDate(past);
  form->ConnectButtClick();
  EXPECT_EQ(results.AINResults.DateBox->date(), QDate::currentDate());
  EXPECT_EQ(results.DIOResults.DateBox->date(), past);
  EXPECT_EQ(results.AOTResults.DateBox->date(), past);
  EXPECT_EQ(results.AINResults.DateBox->time(), QTime(0, 0));
}

// "Test Analogs" shows the test window of its module type modally.
TEST(TestAnalogsButtons, OpenTheirTestWindowModally) {
  auto form = NewForm("vyn708kT.exe");
  TResultsSheets& results = form->Rooms().Results;
  const struct {
    QPushButton* button;
    QDialog* window;
  } cases[] = {
      {results.AINResults.TestButton, &form->Windows().TestAINsForm},
      {results.AOTResults.TestButton, &form->Windows().TestAOTsForm},
  };
  for (const auto& c : cases) {
    QWidget* shown = nullptr;
    // The click below returns only once the modal window closes, so the check is queued beforehand
    // and runs inside that window's own event loop. Closing the window there is what lets the
    // click return; without it the test would hang.
    QTimer::singleShot(0, [&] {
      shown = QApplication::activeModalWidget();
      if (shown) shown->close();
    });
    c.button->click();
    EXPECT_EQ(shown, c.window);
    EXPECT_FALSE(c.window->isVisible());
  }
}

}  // namespace
}  // namespace vyn
