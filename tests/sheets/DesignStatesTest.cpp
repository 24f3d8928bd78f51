// The design states that the behaviour relies on: items and first selections, enabled
// and disabled controls, checked buttons, first texts; and the three other windows.

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QVariant>

#include "SheetNames.h"
#include "SheetsFixture.h"
#include "app/window/FormVYNConfigure.h"
#include "app/window/ProgramWindows.h"
#include "app/windows/targets/FormVYNPulsedOut.h"
#include "app/windows/test_analogs/TestAINsUnit.h"
#include "app/windows/test_analogs/TestAOTsUnit.h"
#include "results/VYN_Database.h"

namespace {

// The test windows work with a main window's module session and poll timer.
struct ProgramWindowsOfAMainWindow {
  // The member order matters: results must exist before form is built with it, and windows can
  // only bind once form can answer Windows(). Destruction runs the other way round, so form goes
  // before the results it was given.
  vyn::TDataModule_Results results;
  vyn::TForm_VYNConfigure form{"vyn708k", results};
  vyn::TProgramWindows& windows = form.Windows();
};

using namespace vyn::names;

// One expectation: the control's object name, the Qt property to read and the value it must hold.
// The name is resolved only when the case is checked, so lists can be put together before any
// control is looked up. QVariant lets bool, int, text, date and time values share one list.
struct PropertyCase {
  QString name;
  const char* property;
  QVariant expected;
};

// Looks up each case's control below `root`, reads the property by name and compares. A wrong
// value is reported and the loop goes on, but a missing control or unknown property returns from
// this function, so the rest of the list is not checked. Only this function returns: the calling
// test carries on with the statements after the call.
void ExpectProperties(QObject* root, const std::vector<PropertyCase>& cases) {
  for (const PropertyCase& c : cases) {
    SCOPED_TRACE(c.name.toStdString() + "." + c.property);
    // findChild searches all levels below `root`, but not `root` itself, and returns one match.
    // The result is therefore only meaningful while object names are unique, which
    // NoTwoControlsShareAName checks for the sheets.
    QObject* object = root->findChild<QObject*>(c.name);
    ASSERT_NE(object, nullptr);
    const QVariant actual = object->property(c.property);
    // property() answers an invalid QVariant for a name that the object does not have, so a
    // misspelled property stops here instead of appearing as a wrong value.
    ASSERT_TRUE(actual.isValid());
    EXPECT_EQ(actual, c.expected) << actual.toString().toStdString();
  }
}

// The same property and value for every control of `names`.
void AddForAll(std::vector<PropertyCase>& cases, const QStringList& names, const char* property,
               const QVariant& value) {
  // Cases are appended, so entries already in the list stay and are checked first.
  for (const QString& name : names) cases.push_back({name, property, value});
}

// Names of one column from the top row down, for use with AddForAll. A table of 8 rows and 2
// columns gives 8 names for column 0; where the table ends with an ALL row, that row is included.
QStringList RadioColumn(const RadioTable& table, int column) {
  QStringList names;
  for (int row = 0; row < table.rows; ++row) names << table.Name(row, column);
  return names;
}

// Compares each combo box with its full item list, its selected index and whether it accepts typed
// text. The index is checked apart from the items because a correct list can still open on the
// wrong choice.
TEST_F(SheetsTest, ConnectAndCommsListsHoldTheirItemsAndFirstChoice) {
  // Shared by both baud rate boxes. Their expected index 3 counts from zero, so the first choice
  // is "9600".
  const QStringList baud{"1200",  "2400",  "4800",  "9600",  "14400", "19200",
                         "28800", "38400", "57600", "76800", "115200"};
  const struct {
    const char* name;
    QStringList items;
    int index;
    bool editable;
  } lists[] = {
      {"CommsPortBox", {"Com1", "Com2", "Com3", "Com4"}, 0, false},
      {"BaudRateBox", baud, 3, false},
      {"ParityBox", {"None", "Odd", "Even"}, 0, false},
      {"StopBitsBox", {"1", "2"}, 0, false},
      {"CommsBaudBox", baud, 3, true},
      {"CommsParityBox", {"None", "Odd", "Even"}, 0, true},
      {"CommsStopBox", {"1", "2"}, 0, true},
  };
  for (const auto& list : lists) {
    SCOPED_TRACE(list.name);
    auto* box = control<QComboBox>(list.name);
    ASSERT_NE(box, nullptr);
    QStringList items;
    // The items are gathered into a list first, so that one comparison covers number, order and
    // spelling, and a failure prints both lists.
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    EXPECT_EQ(items, list.items);
    EXPECT_EQ(box->currentIndex(), list.index);
    EXPECT_EQ(box->isEditable(), list.editable);
  }
  // The slave address starts at its maximum, 100, so from there it can only be stepped down.
  // QTime(0, 0) is a valid time shown as 00:00, which is not the same as a null QTime().
  ExpectProperties(pages(), {{"SpinEdit_SlaveAddress", "value", 100},
                             {"SpinEdit_SlaveAddress", "minimum", 1},
                             {"SpinEdit_SlaveAddress", "maximum", 100},
                             {"ConnectButt", "text", "Connect to Module"},
                             {"SetCommsBtn", "text", "Set comms"},
                             {"GroupBox35", "title", "Set 708K Comms"},
                             {"Label146", "text", "Modbus Output Timeout:"},
                             {"Label158", "text", "mm:ss"},
                             {"ModbusDropOutputTime", "displayFormat", "mm:ss"},
                             {"ModbusDropOutputTime", "time", QTime(0, 0)}});
}

// The DIO, AIN and AOT check sheets must open in the same state: every output row stands on its
// second button, nothing can be sent and the edit box is unticked. All expectations go into one
// list and are checked in one pass at the end.
TEST_F(SheetsTest, CheckSheetsStartWatchingWithEveryOutputOff) {
  std::vector<PropertyCase> cases;
  for (const RadioTable* table : {&DIOOutputRadios, &AINOutputRadios, &AOTOutputRadios}) {
    AddForAll(cases, RadioColumn(*table, 0), "checked", false);
    AddForAll(cases, RadioColumn(*table, 1), "checked", true);
    // Both columns are disabled although column 1 is checked: the rows show a state that cannot
    // yet be changed by hand. Qt also reports a control as disabled when a parent is, so a closed
    // group box is enough to meet this.
    AddForAll(cases, RadioColumn(*table, 0) + RadioColumn(*table, 1), "enabled", false);
  }
  // These are the send buttons of the DIO, AIN and AOT check sheets, in that order.
  for (const char* send : {"DOUTSendBut", "Button3", "Button4"}) {
    cases.push_back({send, "enabled", false});
    cases.push_back({send, "text", "Send"});
  }
  // The edit boxes are unticked but must be enabled, since they are the way into the closed
  // groups.
  for (const char* edit :
       {"DOUTEditCheckBox", "AINCheck_DOUTEditCheckBox", "AOTCheck_DOUTEditCheckBox"}) {
    cases.push_back({edit, "checked", false});
    cases.push_back({edit, "enabled", true});
  }
  for (const NameSeries* labels :
       {&DIODigitalInputLabels, &AINDigitalInputLabels, &AOTDigitalInputLabels})
    AddForAll(cases, Expand(*labels), "enabled", false);
  // Pulse targets and counts start with the text "0", while the scaled analog texts below start
  // empty. The two are different strings, so neither expectation would accept the other's state.
  AddForAll(cases,
            Expand(DIOPulseOutTargetTexts) + Expand(AINPulseOutTargetTexts) +
                Expand(AOTPulseOutTargetTexts) + Expand(AINPulseOutCountTexts) +
                Expand(AOTPulseOutCountTexts),
            "text", "0");
  AddForAll(cases, Expand(AINScaledTexts) + Expand(AOTScaledEdits), "text", "");
  for (const char* button : {"DIOCheckEditButton", "AINCheckEditButton", "AOTCheckEditButton"})
    cases.push_back({button, "text", "Edit Targets"});
  cases.push_back({"AOTCheckCopyButton", "text", "<-- Copy"});
  cases.push_back({"AOTCheckCopyFrom", "text", ""});
  ExpectProperties(pages(), cases);
}

// The "Edit" box must stay outside the group that it enables, or unticking it would
// disable the box itself; "Send" must be inside, so that it follows the group.
TEST_F(SheetsTest, EditBoxesStandOutsideTheGroupsTheyOpen) {
  // Each row names an edit box, the group it opens and the send button inside that group. The six
  // configuration sheets have no such button to check, so they give nullptr and the last step is
  // left out for them.
  const std::tuple<const char*, const char*, const char*> rows[] = {
      {"DOUTEditCheckBox", "GroupBox4", "DOUTSendBut"},
      {"AINCheck_DOUTEditCheckBox", "GroupBox12", "Button3"},
      {"AOTCheck_DOUTEditCheckBox", "GroupBox21", "Button4"},
      {"S_VINDipTickBox", "VINScaleBox", nullptr},
      {"D_VINDipTickBox", "D_VINScaleBox", nullptr},
      {"S_IINDipTickBox", "IINScaleBox", nullptr},
      {"D_IINDipTickBox", "D_IINScaleBox", nullptr},
      {"VOTDipTickBox", "VOTScaleBox", nullptr},
      {"IOTDipTickBox", "IOTScaleBox", nullptr},
  };
  for (const auto& [box, group, send] : rows) {
    SCOPED_TRACE(group);
    auto* groupBox = control<QGroupBox>(group);
    ASSERT_NE(groupBox, nullptr);
    // isAncestorOf looks through all levels, so the box would also be caught if it stood on a
    // panel nested inside the group.
    EXPECT_FALSE(groupBox->isAncestorOf(control<QWidget>(box)));
    if (send != nullptr) {
      // Stricter than the check above: the button must be a direct child of the group, not merely
      // somewhere within it.
      EXPECT_EQ(control<QWidget>(send)->parentWidget(), groupBox);
    }
  }
}

// The six configuration sheets follow one pattern: the DIP switch box can be ticked, while the
// scale group, the read button and the scale saving button are closed. Only the first state of the
// configuration saving button differs between them, so it is a column of the table.
TEST_F(SheetsTest, ConfigurationSheetsStartClosedForEditing) {
  // One row for each configuration sheet, holding the object names of its controls. `saveEnabled`
  // is false for the four input sheets and true for the two output sheets.
  const struct {
    const char* dipBox;
    const char* scaleGroup;
    const char* saveConfiguration;
    bool saveEnabled;
    const char* read;
    const char* saveScales;
  } sheets[] = {
      {"S_VINDipTickBox", "VINScaleBox", "S_VINCfgSaveButton", false, "S_VIN_ReadVYNButton",
       "S_VINScaleSaveButton"},
      {"D_VINDipTickBox", "D_VINScaleBox", "D_VINCfgSaveButton", false, "D_VIN_ReadVYNButton",
       "D_VINScaleSaveButton"},
      {"S_IINDipTickBox", "IINScaleBox", "S_IINCfgSaveButton", false, "S_IIN_ReadVYNButton",
       "S_IINScaleSaveButton"},
      {"D_IINDipTickBox", "D_IINScaleBox", "D_IINCfgSaveButton", false, "D_IIN_ReadVYNButton",
       "D_IINScaleSaveButton"},
      {"VOTDipTickBox", "VOTScaleBox", "VOTCfgSaveButton", true, "VOT_ReadVYNButton",
       "VOTScaleSaveButton"},
      {"IOTDipTickBox", "IOTScaleBox", "IOTCfgSaveButton", true, "IOT_ReadVYNButton",
       "IOTScaleSaveButton"},
  };
  std::vector<PropertyCase> cases;
  // Each sheet adds 11 cases, so the six sheets give 66 before the radio tables are added.
  for (const auto& s : sheets) {
    cases.push_back({s.dipBox, "checked", false});
    cases.push_back({s.dipBox, "enabled", true});
    cases.push_back({s.dipBox, "text", "DIP switches set?"});
    cases.push_back({s.scaleGroup, "enabled", false});
    cases.push_back({s.scaleGroup, "title", "Scale"});
    cases.push_back({s.saveConfiguration, "enabled", s.saveEnabled});
    cases.push_back({s.saveConfiguration, "text", "Save configuration"});
    cases.push_back({s.read, "enabled", false});
    cases.push_back({s.read, "text", "Read from module"});
    cases.push_back({s.saveScales, "enabled", false});
    cases.push_back({s.saveScales, "text", "Save scales to module"});
  }
  // The range tables differ in their number of rows, so the loops take rows and columns from each
  // table instead of assuming a size.
  for (const RadioTable* table : {&AINSingleVoltRadios, &AINDiffVoltRadios, &AINSingleCurrRadios,
                                  &AINDiffCurrRadios, &AOTVoltRadios, &AOTCurrRadios}) {
    for (int column = 0; column < table->columns; ++column) {
      // No column is checked, so no row has a range chosen at first. This state exists only until
      // a button in the row is checked, because Qt does not let the checked button of an exclusive
      // set be unchecked directly.
      AddForAll(cases, RadioColumn(*table, column), "checked", false);
      AddForAll(cases, RadioColumn(*table, column), "enabled", false);
    }
  }
  // Unlike the ranges, the source/sink rows do start with a choice: column 0 in all 9 rows.
  AddForAll(cases, RadioColumn(AOTSourceSinkRadios, 0), "checked", true);  // ALL row included
  AddForAll(cases, RadioColumn(AOTSourceSinkRadios, 1), "checked", false);
  ExpectProperties(pages(), cases);
}

// The two pulse setup sheets open differently: reading and saving are closed for the pulse inputs
// but open for the pulsed outputs. The calibration buttons are all enabled although their grids
// are still empty.
TEST_F(SheetsTest, PulseAndCalibrationSheetsStartEmptyWithTheirButtons) {
  std::vector<PropertyCase> cases{
      {"DIOSetupReadVYNButton", "enabled", false},
      {"DIOSetupSaveButton", "enabled", false},
      {"DIOSetupSaveButton", "text", "Save Max Rates"},
      {"PoutSetupReadVYNButton", "enabled", true},
      {"PoutSetupSaveButton", "enabled", true},
      {"PoutSetupSaveButton", "text", "Save Update Times"},
      {"Label_Div10", "text", "Div 10"},
      {"AOTCalLowButton", "checked", false},
      {"AOTCalHighButton", "checked", false},
      {"AOTCalLowButton", "text", "Low"},
      {"AOTCalHighButton", "text", "High"},
      {"SpecialScaleBut", "enabled", true},
      {"SpecialScaleBut", "text", "Convert to $0000 - $FFFF"},
  };
  AddForAll(cases, Expand(PulseOutTimePickers), "displayFormat", "mm:ss");
  AddForAll(cases, Expand(PulseOutTimePickers), "time", QTime(0, 0));
  // The tick boxes have no caption of their own; the wording "Div 10" stands in the separate label
  // Label_Div10.
  AddForAll(cases, Expand(DIODiv10Boxes), "checked", false);
  AddForAll(cases, Expand(DIODiv10Boxes), "text", "");
  // Line edits and the live raw labels can share this loop because both QLineEdit and QLabel have
  // a property called "text".
  for (const NameSeries* edits :
       {&AINCalRawLowEdits, &AINCalReadingLowEdits, &AINCalRawHighEdits, &AINCalReadingHighEdits,
        &AINCalSpanEdits, &AINCalOffsetEdits, &AOTCalRawLowEdits, &AOTCalReadingHighEdits,
        &AOTCalSpanEdits, &AOTCalOffsetEdits, &AINCalLiveRawTexts, &AOTCalLiveRawTexts})
    AddForAll(cases, Expand(*edits), "text", "");
  for (const char* button :
       {"AINCalClearGridButton", "AINCalCalcButton", "AINCalSaveButton", "AINCalReadVYNButton",
        "AINCalDefButton", "AOTCalClearGridButton", "AOTCalCalcButton", "AOTCalSaveButton",
        "AOTCalReadVYNButton", "AOTCalDefButton"})
    cases.push_back({button, "enabled", true});
  ExpectProperties(pages(), cases);
}

// Covers the three results sheets: pass boxes unticked, dates set to today, and two grids whose
// first column stays fixed while the test columns can be edited and dragged.
TEST_F(SheetsTest, ResultsSheetsStartUntickedWithTheirGrids) {
  std::vector<PropertyCase> cases{
      {"Button1", "text", "Save"},
      {"AINResultsSaveDBBut", "text", "Save"},
      {"Button_DBResultsSave", "text", "Save"},
      {"AINResultsTestButton", "text", "Test Analogs"},
      {"AOTResultsTestButton", "text", "Test Analogs"},
  };
  // The pass boxes are kept as one name series for each row of the grid, so each row is expanded
  // by itself.
  for (const NameSeries& row : DIOPassBoxes) AddForAll(cases, Expand(row), "checked", false);
  for (const NameSeries& row : AINPassBoxes) AddForAll(cases, Expand(row), "checked", false);
  for (const NameSeries& row : AOTPassBoxes) AddForAll(cases, Expand(row), "checked", false);
  // The expected date is worked out when the test runs, because the boxes must open on the current
  // day.
  for (const char* date : {"DIOResultsDateBox", "AINResultsDateBox", "AOTResultsDateBox"})
    cases.push_back({date, "date", QDate::currentDate()});
  ExpectProperties(pages(), cases);

  // Each grid has 13 columns and 11 rows. Its first row must already hold items in columns 0 and
  // 1, because QTableWidget::item() returns null for a cell without one and the flags are read
  // from it directly.
  for (const char* name : {"AINResultsGrid", "AOTResultsGrid"}) {
    SCOPED_TRACE(name);
    auto* grid = control<QTableWidget>(name);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->columnCount(), 13);
    EXPECT_EQ(grid->rowCount(), 11);
    EXPECT_FALSE(grid->item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(grid->item(0, 1)->flags() & Qt::ItemIsEditable);
    // A test column dragged in front of the header column goes back behind it.
    QHeaderView* header = grid->horizontalHeader();
    // moveSection takes visual positions, not column numbers. Column 5 is dropped at the front,
    // and the grid must put column 0 back there before the call returns, since the next lines look
    // at once. The order is then 0, 5, 1, 2, 3, 4, 6 and so on.
    header->moveSection(header->visualIndex(5), 0);
    EXPECT_EQ(header->visualIndex(0), 0);
    EXPECT_EQ(header->logicalIndex(1), 5);
    // Column 5 now stands at visual position 1. Moving it to position 5 shifts columns 1 to 4 back
    // by one and gives 0, 1, 2, 3, 4, 5 again.
    header->moveSection(1, 5);  // back to the design order
    EXPECT_EQ(header->logicalIndex(5), 5);
  }
}

// Checks that the member array and the object names lead to the same eight edits, then closes the
// window by each of its buttons. The session is declared first because the window is built with it
// and is destroyed before it.
TEST(OtherWindows, TargetsWindowHasItsEightEntriesAndCloses) {
  vyn::ModuleSession session;
  vyn::TForm_VYNPulsedOut window(session);
  EXPECT_EQ(window.objectName(), "Form_VYNPulsedOut");
  EXPECT_EQ(window.windowTitle(), "Edit Targets");
  const QStringList names = Expand(PulseOutTargetEdits);
  // The numbers are not a plain run: Edit117 follows Edit108. Edit102 to Edit108 are also the gap
  // that NumberedControlsFormUnbrokenRuns expects among the sheets' edits. The assertion fixes the
  // list at eight names, so the indexing below stays in range.
  ASSERT_EQ(names, (QStringList{"Edit102", "Edit103", "Edit104", "Edit105", "Edit106", "Edit107",
                                "Edit108", "Edit117"}));
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(window.PulseOutTargetEdits[i], window.findChild<QLineEdit*>(names[i]));
    EXPECT_TRUE(window.PulseOutTargetEdits[i]->text().isEmpty());
  }
  // The default button of a dialog is the one that the Enter key presses, so Enter accepts the
  // targets.
  EXPECT_TRUE(window.Button1->isDefault());
  // Accepted is tried first on purpose of the check: a fresh dialog already has the result
  // Rejected (0). After the first round it is 1, so the second round passes only if Button2 really
  // sets it back.
  const std::pair<QPushButton*, int> closers[] = {{window.Button1, QDialog::Accepted},
                                                  {window.Button2, QDialog::Rejected}};
  for (const auto& [button, result] : closers) {
    // The window must be shown before each click, or the check that it is no longer visible would
    // hold without the button doing anything.
    window.show();
    button->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), result);
  }
}

// Checks what the two analog test windows have in common. It is a template because it reads
// members by name from two window classes and asks for no common base with those members. The
// tolerance is a parameter since each window starts with its own text.
template <class Window>
void ExpectTestWindowControls(Window& window, const QString& objectName, const QString& tolerance) {
  EXPECT_EQ(window.objectName(), objectName);
  EXPECT_EQ(window.windowTitle(), "Test Analogs");
  EXPECT_EQ(window.TolEdit->text(), tolerance);
  EXPECT_TRUE(window.TestStimEdit->text().isEmpty());
  for (int i = 0; i < 8; ++i) {
    // Object names count from 1 and the arrays from 0, so ScaleLabel[0] must be the control named
    // "ScaleLabel1" and ScaleLabel[7] "ScaleLabel8".
    const QString n = QString::number(i + 1);
    // The word `template` is needed because Window is a template parameter: without it the `<`
    // after findChild would be parsed as a comparison.
    EXPECT_EQ(window.ScaleLabel[i], window.template findChild<QLabel*>("ScaleLabel" + n));
    EXPECT_EQ(window.ExRes[i], window.template findChild<QLabel*>("ExRes" + n));
    EXPECT_EQ(window.PassChk[i], window.template findChild<QCheckBox*>("PassChk" + n));
    EXPECT_FALSE(window.PassChk[i]->isChecked());
  }
}

// The window is taken from a whole main window, which supplies what it works with. After the
// common checks come the live labels and copy buttons, which are arrays of this window only.
TEST(OtherWindows, AnalogInputTestWindowHasItsControls) {
  ProgramWindowsOfAMainWindow program;
  vyn::TTestAINsForm& window = program.windows.TestAINsForm;
  ExpectTestWindowControls(window, "TestAINsForm", "$0080");
  for (int i = 0; i < 8; ++i) {
    const QString n = QString::number(i + 1);
    EXPECT_EQ(window.LiveAIN[i], window.findChild<QLabel*>("LiveAIN" + n));
    EXPECT_EQ(window.CopyBtn[i], window.findChild<QPushButton*>("CopyBtn" + n));
  }
  EXPECT_EQ(window.ResultGrid->rowCount(), 8);
  EXPECT_EQ(window.ResultGrid->columnCount(), 1);
  EXPECT_EQ(window.findChild<QLabel*>("Label1")->text(), "VYN Detected:");
  // Building the window must not start the polling. The timer only has its interval set, 1000 ms,
  // and waits to be started.
  EXPECT_FALSE(window.TestModbusTimer->isActive());
  EXPECT_EQ(window.TestModbusTimer->interval(), 1000);
  EXPECT_EQ(window.ClearBtn->text(), "Clear");
  EXPECT_EQ(window.Button2->text(), "Copy results");
  EXPECT_EQ(window.CloseBtn->text(), "Close");
  // These controls have an object name that differs from the member name. The members are called
  // the same in both test windows, while the object names carry AIN or AOT and so tell them apart.
  const std::pair<QObject*, const char*> named[] = {{window.ResultGrid, "AINTestResultGrid"},
                                                    {window.TestModbusTimer, "TestAINModbusTimer"},
                                                    {window.ClearBtn, "AINTestClearBtn"},
                                                    {window.CloseBtn, "AINTestCloseBtn"}};
  for (const auto& [control, name] : named) EXPECT_EQ(control->objectName(), name);
}

// The counterpart for analog outputs. The tolerance starts as a percentage here, and a label lists
// the stimulus values.
TEST(OtherWindows, AnalogOutputTestWindowHasItsControls) {
  ProgramWindowsOfAMainWindow program;
  vyn::TTestAOTsForm& window = program.windows.TestAOTsForm;
  ExpectTestWindowControls(window, "TestAOTsForm", "5%");
  EXPECT_EQ(window.StimLabel->text(), "$4000, $8000, $C000");
  EXPECT_EQ(window.findChild<QLabel*>("Label2")->text(), "$");
  EXPECT_EQ(window.ResultGrid->rowCount(), 8);
  EXPECT_EQ(window.ResultGrid->columnCount(), 1);
  EXPECT_FALSE(window.TestModbusTimer->isActive());
  EXPECT_EQ(window.TestModbusTimer->interval(), 1000);
  EXPECT_EQ(window.ClearBtn->text(), "Clear");
  EXPECT_EQ(window.CloseBtn->text(), "Close");
  const std::pair<QObject*, const char*> named[] = {{window.ResultGrid, "AOTTestResultGrid"},
                                                    {window.TestModbusTimer, "TestAOTModbusTimer"},
                                                    {window.ClearBtn, "AOTTestClearBtn"},
                                                    {window.CloseBtn, "AOTTestCloseBtn"}};
  for (const auto& [control, name] : named) EXPECT_EQ(control->objectName(), name);
}

// The page control gets about 930 x 640 pixels beside the status column (in logical
// pixels: Qt scales them for the screen); the tab strip and frame take the rest.
TEST_F(SheetsTest, EverySheetFitsThePageControl) {
  pages()->show();  // fonts and style are final once shown
  for (int page = 0; page < pages()->count(); ++page) {
    QWidget* sheet = pages()->widget(page);
    SCOPED_TRACE(sheet->objectName().toStdString());
    // Of the 930 x 640 pixels, 10 are kept back in width and 40 in height for the frame and the
    // tab strip. The size hint is asked of the sheet itself, so its tab need not be the current
    // one.
    EXPECT_LE(sheet->sizeHint().width(), 920);
    EXPECT_LE(sheet->sizeHint().height(), 600);
  }
}

}  // namespace
