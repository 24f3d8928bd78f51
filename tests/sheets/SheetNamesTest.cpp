// Page order, and every per-channel control by its name under the right sheet, of the
// right kind, in the right row panel.

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTimeEdit>
#include <algorithm>

#include "SheetNames.h"
#include "SheetsFixture.h"

namespace {

using namespace vyn::names;

// Pins the position, object name and caption of each page together, so a page that is moved,
// renamed or added must be changed in this list too.
TEST_F(SheetsTest, PagesStandInPageOrderWithTheirCaptions) {
  const std::pair<const char*, const char*> expected[] = {
      {"ConnectSheet", "Connect"},
      {"CommsSheet", "Comms"},
      {"DIOSetupSheet", "Pulse Inputs Setup"},
      {"PoutSetupSheet", "Pulsed Outputs Setup"},
      {"DIOCheckSheet", "DIO Check"},
      {"DIOResultsSheet", "DIO Results"},
      {"S_VinputSheet", "Single-ended Voltage input"},
      {"D_VinputSheet", "Differential Voltage input"},
      {"S_IinputSheet", "Single-ended Current Input"},
      {"D_IinputSheet", "Differential Current Input"},
      {"AINCalSheet", "AIN Calibration"},
      {"AINCheckSheet", "AIN Check"},
      {"AINResultsSheet", "AIN Results"},
      {"VoutputSheet", "Voltage Output"},
      {"IoutputSheet", "Current Output"},
      {"AOTCalSheet", "AOT Calibration"},
      {"AOTCheckSheet", "AOT Check"},
      {"AOTResultsSheet", "AOT Results"},
  };
  // The count is asserted before the loop because expected[page] is indexed by the page number and
  // would run past the list if a page were added.
  ASSERT_EQ(pages()->count(), int(std::size(expected)));
  for (int page = 0; page < pages()->count(); ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(pages()->widget(page)->objectName(), expected[page].first);
    EXPECT_EQ(pages()->tabText(page), expected[page].second);
  }
}

// The tests find controls by name, and a search by name returns just one match. With a repeated
// name, a check could pass on the wrong control.
TEST_F(SheetsTest, NoTwoControlsShareAName) {
  QSet<QString> seen;
  for (QObject* object : pages()->findChildren<QObject*>()) {
    const QString name = object->objectName();
    // Objects without a name cannot clash. Names starting with "qt_" are those Qt gives to the
    // inner parts of its own widgets, and they recur in each widget of the same kind.
    if (name.isEmpty() || name.startsWith("qt_")) continue;
    EXPECT_FALSE(seen.contains(name)) << name.toStdString();
    seen.insert(name);
  }
}

// The numbered controls of the sheets form unbroken runs, each number once: a wrong
// number in a name table shows as a gap or a repeat here.
TEST_F(SheetsTest, NumberedControlsFormUnbrokenRuns) {
  // For each family: the name before the number, the class the controls must have, and the ranges
  // of numbers in use.
  const struct {
    const char* prefix;
    const char* className;
    // Both ends of a run are included, so {4, 223} stands for 220 buttons. The edits have two runs
    // because Edit102 to Edit108 are in the targets window, which is not below pages().
    std::vector<std::pair<int, int>> runs;
  } families[] = {
      {"RadioButton", "QRadioButton", {{4, 223}}},
      {"CheckBox", "QCheckBox", {{1, 134}}},
      {"StaticText", "QLabel", {{1, 80}}},
      {"Edit", "QLineEdit", {{1, 101}, {109, 116}}},
  };
  for (const auto& family : families) {
    SCOPED_TRACE(family.prefix);
    // The pattern is anchored at both ends, so for "Edit" it takes "Edit12" but neither
    // "SpinEdit_SlaveAddress" nor a name with letters after the number.
    const QRegularExpression pattern(QStringLiteral("^%1(\\d+)$").arg(family.prefix));
    std::vector<int> found;
    for (QWidget* widget : pages()->findChildren<QWidget*>(pattern)) {
      EXPECT_TRUE(widget->inherits(family.className)) << widget->objectName().toStdString();
      found.push_back(pattern.match(widget->objectName()).captured(1).toInt());
    }
    // findChildren returns the widgets in the order of the object tree, so they are sorted before
    // comparing. Repeated numbers are kept, which is how a number used twice makes the lists
    // differ.
    std::sort(found.begin(), found.end());
    // The runs are written out in full. For the edits that is 1 to 101 and then 109 to 116, 109
    // numbers in all.
    std::vector<int> expected;
    for (const auto& [first, last] : family.runs)
      for (int n = first; n <= last; ++n) expected.push_back(n);
    EXPECT_EQ(found, expected);
  }
}

// One control array with the place and kind expected of its members. `size` is stated apart from
// `names`, because a table that lost an entry would otherwise shorten its own check unnoticed.
struct ArrayCase {
  const char* array;
  QStringList names;
  const char* sheet;
  const char* group;  // title of the group box that holds the controls
  const char* className;
  int size;
};

// Joins several series into one list, row after row, for arrays whose controls are spread over
// more than one name series.
QStringList Concat(std::initializer_list<NameSeries> rows) {
  QStringList names;
  for (const NameSeries& row : rows) names << Expand(row);
  return names;
}

// Turns plain numbers into check box names in the given order. It serves the pass-all boxes, whose
// numbers follow no regular step: 100, 99, 90, 81, 109, 110 on the DIO results sheet.
QStringList CheckBoxes(std::initializer_list<int> numbers) {
  QStringList names;
  for (int n : numbers) names << CheckBoxName(n);
  return names;
}

// Walks through the per-channel arrays and checks for each name that the control exists, has the
// right class, lies on the right sheet and stands directly in the group box with the given title.
// The title is compared because the object names of these groups are not part of the table.
TEST_F(SheetsTest, EveryArrayNameExistsOnItsSheetWithItsKind) {
  const ArrayCase cases[] = {
      {"PulseOutTimePickers", Expand(PulseOutTimePickers), "PoutSetupSheet",
       "Pulse Out Update Time", "QTimeEdit", 8},
      {"DIOMaxRateEdits", Expand(DIOMaxRateEdits), "DIOSetupSheet", "Pulsed Inputs", "QLineEdit",
       4},
      {"DIODiv10Boxes", Expand(DIODiv10Boxes), "DIOSetupSheet", "Pulsed Inputs", "QCheckBox", 4},
      {"DIODigitalInputLabels", Expand(DIODigitalInputLabels), "DIOCheckSheet", "Digital inputs",
       "QLabel", 16},
      {"DIOPulseInCountTexts", Expand(DIOPulseInCountTexts), "DIOCheckSheet", "Pulse Input count",
       "QLabel", 4},
      {"DIOPulseInRateTexts", Expand(DIOPulseInRateTexts), "DIOCheckSheet", "Pulse Input rate",
       "QLabel", 4},
      {"DIOPulseOutCountTexts", Expand(DIOPulseOutCountTexts), "DIOCheckSheet",
       "Pulse Output count", "QLabel", 8},
      {"DIOPulseOutTargetTexts", Expand(DIOPulseOutTargetTexts), "DIOCheckSheet",
       "Pulse Output Target", "QLabel", 8},
      {"DIOPassBoxes",
       Concat({DIOPassBoxes[0], DIOPassBoxes[1], DIOPassBoxes[2], DIOPassBoxes[3], DIOPassBoxes[4],
               DIOPassBoxes[5]}),
       "DIOResultsSheet", "PASS / FAIL Grid", "QCheckBox", 16 + 16 + 8 + 8 + 4 + 4},
      {"DIOPassAllBoxes", CheckBoxes({100, 99, 90, 81, 109, 110}), "DIOResultsSheet",
       "PASS / FAIL Grid", "QCheckBox", 6},
      {"AINCalLiveRawTexts", Expand(AINCalLiveRawTexts), "AINCalSheet", "Calculation Grid",
       "QLabel", 8},
      {"AINCalRawLowEdits", Expand(AINCalRawLowEdits), "AINCalSheet", "Calculation Grid",
       "QLineEdit", 8},
      {"AINCalReadingLowEdits", Expand(AINCalReadingLowEdits), "AINCalSheet", "Calculation Grid",
       "QLineEdit", 8},
      {"AINCalRawHighEdits", Expand(AINCalRawHighEdits), "AINCalSheet", "Calculation Grid",
       "QLineEdit", 8},
      {"AINCalReadingHighEdits", Expand(AINCalReadingHighEdits), "AINCalSheet", "Calculation Grid",
       "QLineEdit", 8},
      {"AINCalCopyButtons", Concat({AINCalCopyLowButtons, AINCalCopyHighButtons}), "AINCalSheet",
       "Calculation Grid", "QPushButton", 16},
      {"AINCalSpanEdits", Expand(AINCalSpanEdits), "AINCalSheet", "Calibration", "QLineEdit", 8},
      {"AINCalOffsetEdits", Expand(AINCalOffsetEdits), "AINCalSheet", "Calibration", "QLineEdit",
       8},
      {"AINScaledTexts", Expand(AINScaledTexts), "AINCheckSheet", "Analog Inputs", "QLabel", 8},
      {"AINDigitalInputLabels", Expand(AINDigitalInputLabels), "AINCheckSheet", "Digital inputs",
       "QLabel", 8},
      {"AINPulseOutTargetTexts", Expand(AINPulseOutTargetTexts), "AINCheckSheet",
       "Pulse Output Target", "QLabel", 8},
      {"AINPulseOutCountTexts", Expand(AINPulseOutCountTexts), "AINCheckSheet",
       "Pulse Output count", "QLabel", 8},
      {"AINPassBoxes", Concat({AINPassBoxes[0], AINPassBoxes[1], AINPassBoxes[2], AINPassBoxes[3]}),
       "AINResultsSheet", "PASS / FAIL Grid", "QCheckBox", 32},
      {"AINPassAllBoxes", CheckBoxes({9, 10, 19, 28}), "AINResultsSheet", "PASS / FAIL Grid",
       "QCheckBox", 4},
      {"AOTCalLiveRawTexts", Expand(AOTCalLiveRawTexts), "AOTCalSheet", "Calculation Grid",
       "QLabel", 8},
      {"AOTCalRawLowEdits", Expand(AOTCalRawLowEdits), "AOTCalSheet", "Calculation Grid",
       "QLineEdit", 8},
      {"AOTCalReadingLowEdits", Expand(AOTCalReadingLowEdits), "AOTCalSheet", "Calculation Grid",
       "QLineEdit", 8},
      {"AOTCalRawHighEdits", Expand(AOTCalRawHighEdits), "AOTCalSheet", "Calculation Grid",
       "QLineEdit", 8},
      {"AOTCalReadingHighEdits", Expand(AOTCalReadingHighEdits), "AOTCalSheet", "Calculation Grid",
       "QLineEdit", 8},
      {"AOTCalCopyButtons", Concat({AOTCalCopyLowButtons, AOTCalCopyHighButtons}), "AOTCalSheet",
       "Calculation Grid", "QPushButton", 16},
      {"AOTCalSpanEdits", Expand(AOTCalSpanEdits), "AOTCalSheet", "Calibration", "QLineEdit", 8},
      {"AOTCalOffsetEdits", Expand(AOTCalOffsetEdits), "AOTCalSheet", "Calibration", "QLineEdit",
       8},
      {"AOTCalAllEdit", {AOTCalAllEdit}, "AOTCalSheet", "Analog output", "QLineEdit", 1},
      {"AOTScaledEdits", Expand(AOTScaledEdits), "AOTCheckSheet", "Analog Outputs", "QLineEdit", 8},
      {"AOTDigitalInputLabels", Expand(AOTDigitalInputLabels), "AOTCheckSheet", "Digital inputs",
       "QLabel", 8},
      {"AOTPulseOutTargetTexts", Expand(AOTPulseOutTargetTexts), "AOTCheckSheet",
       "Pulse Output Target", "QLabel", 8},
      {"AOTPulseOutCountTexts", Expand(AOTPulseOutCountTexts), "AOTCheckSheet",
       "Pulse Output count", "QLabel", 8},
      {"AOTPassBoxes", Concat({AOTPassBoxes[0], AOTPassBoxes[1], AOTPassBoxes[2], AOTPassBoxes[3]}),
       "AOTResultsSheet", "PASS / FAIL Grid", "QCheckBox", 32},
      {"AOTPassAllBoxes", CheckBoxes({64, 63, 54, 45}), "AOTResultsSheet", "PASS / FAIL Grid",
       "QCheckBox", 4},
  };
  for (const ArrayCase& c : cases) {
    SCOPED_TRACE(c.array);
    // For the DIO pass boxes the six rows of 16, 16, 8, 8, 4 and 4 must add up to 56 names.
    EXPECT_EQ(c.names.size(), c.size);
    for (const QString& name : c.names) {
      SCOPED_TRACE(name.toStdString());
      QWidget* widget = control<QWidget>(name);
      // A missing control ends the whole test here, since the following lines use the pointer;
      // later arrays are then not looked at.
      ASSERT_NE(widget, nullptr);
      // inherits() also accepts derived classes, so a sheet may use its own subclass of the
      // expected widget.
      EXPECT_TRUE(widget->inherits(c.className)) << widget->metaObject()->className();
      EXPECT_TRUE(sheet(c.sheet)->isAncestorOf(widget));
      // Only the direct parent counts. A control moved onto a panel within the group would fail
      // here, whereas the radio buttons, which do sit on panels, have their own test below.
      auto* group = qobject_cast<QGroupBox*>(widget->parentWidget());
      ASSERT_NE(group, nullptr);
      EXPECT_EQ(group->title(), c.group);
    }
  }
}

// Captions follow the channels even where the control numbers do not.
TEST_F(SheetsTest, DigitalInputLabelsReadTheirChannelInIndexOrder) {
  // The position in the series decides the expected caption: index 0 must read "DIO1" and index 7
  // "DIO8", whatever number the label's object name carries.
  for (const NameSeries* series :
       {&DIODigitalInputLabels, &AINDigitalInputLabels, &AOTDigitalInputLabels}) {
    const QStringList labels = Expand(*series);
    for (int i = 0; i < labels.size(); ++i)
      EXPECT_EQ(control<QLabel>(labels[i])->text(), QStringLiteral("DIO%1").arg(i + 1));
  }
  // Pins the last DIO label by name: index 15 is channel DIO16 and its control is Label117.
  EXPECT_EQ(Expand(DIODigitalInputLabels).at(15), "Label117");
}

// A radio table with its expected size, sheet and group box. The table is held by reference, which
// is fine for the tables of SheetNames.h because they outlive the test. `rows` counts the ALL row
// where there is one.
struct RadioCase {
  const char* array;
  const RadioTable& table;
  int rows;
  int columns;
  const char* sheet;
  const char* group;
};

// Qt makes radio buttons exclusive among those with the same parent. Each row therefore needs a
// panel of its own: on a shared one, choosing a range for one channel would clear the choice of
// another.
TEST_F(SheetsTest, EveryRadioRowSitsOnAPanelOfItsOwnInsideItsGroup) {
  const RadioCase cases[] = {
      {"DIOOutputRadios", DIOOutputRadios, 16, 2, "DIOCheckSheet", "GroupBox4"},
      {"AINOutputRadios", AINOutputRadios, 8, 2, "AINCheckSheet", "GroupBox12"},
      {"AOTOutputRadios", AOTOutputRadios, 8, 2, "AOTCheckSheet", "GroupBox21"},
      {"AINSingleVoltRadios", AINSingleVoltRadios, 9, 3, "S_VinputSheet", "VINScaleBox"},
      {"AINDiffVoltRadios", AINDiffVoltRadios, 5, 3, "D_VinputSheet", "D_VINScaleBox"},
      {"AINSingleCurrRadios", AINSingleCurrRadios, 9, 3, "S_IinputSheet", "IINScaleBox"},
      {"AINDiffCurrRadios", AINDiffCurrRadios, 5, 3, "D_IinputSheet", "D_IINScaleBox"},
      {"AOTVoltRadios", AOTVoltRadios, 9, 3, "VoutputSheet", "VOTScaleBox"},
      {"AOTCurrRadios", AOTCurrRadios, 9, 3, "IoutputSheet", "IOTScaleBox"},
      {"AOTSourceSinkRadios", AOTSourceSinkRadios, 9, 2, "IoutputSheet", "IOTScaleBox"},
  };
  // The set is kept across all tables, not started anew for each. The current output sheet has its
  // ranges and its source/sink choice in the same group, and a panel shared between those two
  // would link them as well.
  QSet<QWidget*> panels;
  for (const RadioCase& c : cases) {
    SCOPED_TRACE(c.array);
    ASSERT_EQ(c.table.rows, c.rows);
    ASSERT_EQ(c.table.columns, c.columns);
    auto* group = control<QGroupBox>(c.group);
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(sheet(c.sheet)->isAncestorOf(group));
    for (int row = 0; row < c.rows; ++row) {
      // The first button of a row supplies the panel against which the other columns are compared,
      // so the inner loop starts at column 1.
      auto* first = control<QRadioButton>(c.table.Name(row, 0));
      ASSERT_NE(first, nullptr) << c.table.Name(row, 0).toStdString();
      QWidget* panel = first->parentWidget();
      EXPECT_EQ(panel->parentWidget(), group) << "the row panel is a direct child of its group";
      EXPECT_FALSE(panels.contains(panel)) << "row " << row << " shares a panel";
      panels.insert(panel);
      for (int column = 1; column < c.columns; ++column) {
        auto* radio = control<QRadioButton>(c.table.Name(row, column));
        ASSERT_NE(radio, nullptr) << c.table.Name(row, column).toStdString();
        EXPECT_EQ(radio->parentWidget(), panel);
      }
    }
  }
}

// Index 5 of the single-ended voltage matrix is AIN6, whose buttons carry higher
// numbers than AIN7's: checking it must leave AIN7 alone and clear the rest of AIN6.
TEST_F(SheetsTest, CheckingARangeButtonClearsOnlyItsOwnRow) {
  // Rows count from 0, so row 5 is AIN6 and row 6 is AIN7. Columns 0 and 2 are the first and last
  // of the three ranges.
  auto* ain6High = control<QRadioButton>(AINSingleVoltRadios.Name(5, 2));
  auto* ain6Low = control<QRadioButton>(AINSingleVoltRadios.Name(5, 0));
  auto* ain7Low = control<QRadioButton>(AINSingleVoltRadios.Name(6, 0));
  // Makes sure that the table still has the irregular numbering this test is about, before
  // anything is checked.
  ASSERT_EQ(ain6High->objectName(), "RadioButton40");
  // Both rows get a choice first, so that the last step has one button to clear and another to
  // leave alone. setChecked works although the sheet starts with these buttons disabled, because
  // that only blocks the user.
  ain6Low->setChecked(true);
  ain7Low->setChecked(true);
  ain6High->setChecked(true);
  EXPECT_FALSE(ain6Low->isChecked());
  EXPECT_TRUE(ain7Low->isChecked());

  for (QRadioButton* radio : {ain6High, ain7Low}) {  // back to the design state
    // Qt ignores setChecked(false) on the checked button of an exclusive set, so exclusiveness is
    // switched off for a moment and then restored. ain6Low needs no such step, as checking
    // ain6High has already cleared it.
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(true);
  }
}

}  // namespace
