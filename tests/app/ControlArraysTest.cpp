// The control arrays: index order, the rebuild at a connect, EnableControlGroup.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <map>

#include "WindowTestSupport.h"
#include "app/common/UnitVYN_General.h"
#include "app/window/SheetRooms.h"

namespace vyn {
namespace {

using namespace test;

// Checks the arrays that give the sheets' controls an index, and EnableControlGroup, which enables
// or disables a block of such an array with its group box. The arrays are reached through the
// form's Rooms and are filled as soon as the form is built, so most tests need no module. Code
// that uses an array relies on its size and on index order matching channel order, which the
// control names do not reveal. A connect may refresh the values but has to leave the same controls
// in place.
std::string Name(const QObject* control) { return control->objectName().toStdString(); }

// A wrong size would make loops over channels skip a control or run past the end, so the expected
// numbers are written out here instead of being taken from the code.
TEST(ControlArrays, EveryArrayHasItsShape) {
  auto form = NewForm();
  const TSheetRooms& r = form->Rooms();
  const struct {
    const char* array;
    std::size_t size, expected;
  } lengths[] = {
      {"DIOMaxRateEdits", r.Pulse.DIOMaxRateEdits.size(), 4},
      {"DIODigitalInputLabels", r.DIOCheck.DigitalIO.DigitalInputLabels.size(), 16},
      {"DIOPulseOutTargetTexts", r.DIOCheck.DigitalIO.PulseOutTargetTexts.size(), 8},
      {"DIOPassAllBoxes", r.Results.DIOResults.PassAllBoxes.size(), 6},
      {"AINCalSpanEdits", r.Calibration.AINCal.SpanEdits.size(), 8},
      {"AINPassBoxes", r.Results.AINResults.PassBoxes.size(), 4},
      {"AOTScaledEdits", r.AnalogCheck.AOTScaledEdits.size(), 8},
      {"AOTPassAllBoxes", r.Results.AOTResults.PassAllBoxes.size(), 4},
      {"DIOOutputRadios", r.DIOCheck.DigitalIO.OutputRadios.size(), 16},
      {"AINDiffVoltRadios", r.Config.D_Vinput.RangeRadios.size(), 5},
      {"AOTSourceSinkRadios[8]", r.Config.Ioutput.SourceSinkRadios.at(8).size(), 2},
      {"PulseInputMaxRates", form->Settings.PulseInputMaxRates.size(), 4},
      {"ChannelScaleWords", form->Settings.ChannelScaleWords.size(), 8},
  };
  for (const auto& l : lengths) EXPECT_EQ(l.size, l.expected) << l.array;
  // The rows of this grid differ in length, so a loop over it has to use the size of the row it is
  // in.
  std::vector<std::size_t> rowLengths;
  for (const auto& row : r.Results.DIOResults.PassBoxes) rowLengths.push_back(row.size());
  EXPECT_EQ(rowLengths, (std::vector<std::size_t>{16, 16, 8, 8, 4, 4}));
}

// Controls are fetched by name through Sheet, so two controls sharing a name would make that
// lookup ambiguous.
TEST(ControlArrays, EveryControlNameIsUniqueInTheWindow) {
  auto form = NewForm();
  std::map<QString, int> uses;
  for (const QObject* child : form->findChildren<QObject*>()) {
    const QString name = child->objectName();
    // Widgets create inner children of their own, unnamed or with names starting with qt_. Those
    // may repeat and are left out.
    if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) ++uses[name];
  }
  for (const auto& [name, count] : uses) EXPECT_EQ(count, 1) << name.toStdString();
}

TEST(ControlArrays, IndexOrderFollowsTheChannelsNotTheNames) {
  auto form = NewForm();
  const TSheetRooms& r = form->Rooms();
  const LabelArray& dioInputs = r.DIOCheck.DigitalIO.DigitalInputLabels;
  EXPECT_EQ(dioInputs[15]->text(), "DIO16");
  // Here the numbers in the names run against the channels: index 8 is Label124 and index 15 is
  // Label117. Sorting by name would reverse these inputs.
  EXPECT_EQ(Name(dioInputs[15]), "Label117");
  EXPECT_EQ(Name(dioInputs[8]), "Label124");
  // In the radio arrays the first index is the channel and the second the choice, so
  // OutputRadios[15][1] is the OFF button of output 16. The rows picked are mostly ends of arrays
  // and places where the name order misleads.
  const struct {
    const QObject* control;
    const char* name;
  } cases[] = {
      {r.Config.S_Vinput.RangeRadios[5][0], "RadioButton38"},  // AIN6 above AIN7's 35
      {r.Config.S_Vinput.RangeRadios[1][0], "RadioButton20"},
      {r.Config.S_Vinput.RangeRadios[8][2], "RadioButton206"},  // the ALL row
      {r.Config.S_Iinput.RangeRadios[1][2], "RadioButton111"},
      {r.Config.D_Iinput.RangeRadios[4][0], "RadioButton213"},
      {r.Config.Ioutput.RangeRadios[1][0], "RadioButton169"},
      {r.Config.Ioutput.SourceSinkRadios[8][1], "RadioButton223"},
      {r.DIOCheck.DigitalIO.OutputRadios[0][0], "RadioButton5"},  // ON before OFF
      {r.DIOCheck.DigitalIO.OutputRadios[15][1], "RadioButton74"},
      {r.AnalogCheck.AOTDigitalIO.OutputRadios[7][0], "RadioButton203"},
      {r.Calibration.AOTCal.LiveRawTexts[4], "StaticText13"},
      {r.AnalogCheck.AOTScaledEdits[0], "Edit116"},
      {r.Calibration.AOTCalAllEdit, "Edit101"},
      {r.Results.DIOResults.PassBoxes[0][0], "CheckBox108"},
      {r.Results.DIOResults.PassBoxes[0][8], "CheckBox126"},
      {r.Results.DIOResults.PassBoxes[1][15], "CheckBox134"},
      {r.Results.AINResults.PassBoxes[1][0], "CheckBox18"},
      {r.Results.AOTResults.PassBoxes[0][7], "CheckBox65"},
      {r.Results.DIOResults.PassAllBoxes[4], "CheckBox109"},
      {r.Results.AOTResults.PassAllBoxes[3], "CheckBox45"},
      {form->StatusPanel.StatusChannelLabels[7], "Label177"},
      {r.Pulse.PulseOutTimePickers[7], "DateTimePicker_DIO8"},
  };
  for (const auto& c : cases) EXPECT_EQ(Name(c.control), c.name);
}

TEST(ControlArrays, ConnectSetsOnlyItsTypesDateAndKeepsTheArrays) {
  SimulatedModule module(0x0101);
  auto form = NewForm();
  // Any date other than today will do; it makes a box that the connect has set differ from one it
  // has left alone.
  const QDate earlier(2020, 1, 2);
  for (const char* box : {"DIOResultsDateBox", "AINResultsDateBox", "AOTResultsDateBox"}) {
    form->Sheet<QDateEdit>(box)->setDate(earlier);
  }
  // A value unlike the stored one, so that the check after the connect shows it was replaced.
  // Index 2 is DIO3, whose rate is in input register 103.
  form->Settings.PulseInputMaxRates[2] = 12345;
  module.sim.setInputRegister(103, 61000);  // DIO3's stored maximum rate
  // These are copies on purpose: a reference would compare the array with itself. The elements are
  // pointers, so equality means the same controls, not just equal looks.
  const RadioArray outputsBefore = form->Rooms().DIOCheck.DigitalIO.OutputRadios;
  const CheckBoxGrid passBoxesBefore = form->Rooms().Results.DIOResults.PassBoxes;
  form->ConnectButtClick();
  EXPECT_EQ(form->Sheet<QDateEdit>("DIOResultsDateBox")->date(), QDate::currentDate());
  EXPECT_EQ(form->Sheet<QDateEdit>("AINResultsDateBox")->date(), earlier);
  EXPECT_EQ(form->Sheet<QDateEdit>("AOTResultsDateBox")->date(), earlier);
  EXPECT_EQ(form->Settings.PulseInputMaxRates.size(), 4u);
  EXPECT_EQ(form->Settings.PulseInputMaxRates[2], 61000) << "the set-up reads the stored rates";
  EXPECT_EQ(form->Rooms().DIOCheck.DigitalIO.OutputRadios, outputsBefore);
  EXPECT_EQ(form->Rooms().Results.DIOResults.PassBoxes, passBoxesBefore);
}

TEST(EnableControlGroup, EditOnTheDIOCheckSheet) {
  auto form = NewForm();
  auto* group = form->Sheet<QGroupBox>("GroupBox4");
  const RadioArray& radios = form->Rooms().DIOCheck.DigitalIO.OutputRadios;
  auto* send = group->findChild<QPushButton*>();
  ASSERT_NE(send, nullptr) << "the Send button sits in the group";
  // Takes only the widgets directly inside the group, which include those that are in no array,
  // such as a label or the Send button.
  const auto children = group->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);

  EnableControlGroup(group, radios, 16, 2, true);
  for (const auto& row : radios) {
    for (QRadioButton* button : row) EXPECT_TRUE(button->isEnabled()) << Name(button);
  }
  EXPECT_TRUE(send->isEnabled());
  // Noted before the group is disabled, so the test works whichever of the two buttons starts out
  // checked.
  const int checkedColumn = radios[3][0]->isChecked() ? 0 : 1;

  EnableControlGroup(group, radios, 16, 2, false);
  EXPECT_FALSE(group->isEnabled());
  for (QWidget* child : children) EXPECT_FALSE(child->isEnabled()) << Name(child);
  for (const auto& row : radios) {
    for (QRadioButton* button : row) EXPECT_FALSE(button->isEnabled());
  }
  EXPECT_TRUE(radios[3][checkedColumn]->isChecked()) << "the selection stays";
}

TEST(EnableControlGroup, ChangesOnlyTheBlockItIsGiven) {
  auto form = NewForm();
  auto* group = form->Sheet<QGroupBox>("IOTScaleBox");
  const RadioArray& radios = form->Rooms().Config.Ioutput.SourceSinkRadios;
  // Disables all 9 x 2 radios first, so that the next call has a known state to change.
  EnableControlGroup(group, radios, 9, 2, false);
  // Two rows and one column: only [0][0] and [1][0] are enabled. The others stay off although the
  // group is on, because Qt keeps a widget disabled that was disabled by itself.
  EnableControlGroup(group, radios, 2, 1, true);
  EXPECT_TRUE(group->isEnabled());
  EXPECT_TRUE(radios[0][0]->isEnabled());
  EXPECT_TRUE(radios[1][0]->isEnabled());
  EXPECT_FALSE(radios[1][1]->isEnabled());
  EXPECT_FALSE(radios[2][0]->isEnabled());
  EnableControlGroup(group, radios, 0, 0, false);
  EXPECT_FALSE(group->isEnabled());
  // isEnabled would be false for any child of a disabled group. WA_ForceDisabled is set only when
  // the widget itself was disabled, so it tells whether the call touched the radio.
  EXPECT_FALSE(radios[0][0]->testAttribute(Qt::WA_ForceDisabled))
      << "a count of zero leaves the radios alone";
}

}  // namespace
}  // namespace vyn
