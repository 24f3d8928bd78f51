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

#include "AppTestSupport.h"
#include "app/UnitVYN_General.h"

namespace vyn {
namespace {

using namespace testing_support;

std::string Name(const QObject* control) { return control->objectName().toStdString(); }

TEST(ControlArrays, EveryArrayHasItsShape) {
  auto form = NewForm();
  const ControlArrays& a = form->Arrays;
  const struct {
    const char* array;
    std::size_t size, expected;
  } lengths[] = {
      {"DIOMaxRateEdits", a.DIOMaxRateEdits.size(), 4},
      {"DIODigitalInputLabels", a.DIODigitalInputLabels.size(), 16},
      {"DIOPulseOutTargetTexts", a.DIOPulseOutTargetTexts.size(), 8},
      {"DIOPassAllBoxes", a.DIOPassAllBoxes.size(), 6},
      {"AINCalSpanEdits", a.AINCalSpanEdits.size(), 8},
      {"AINPassBoxes", a.AINPassBoxes.size(), 4},
      {"AOTScaledEdits", a.AOTScaledEdits.size(), 8},
      {"AOTPassAllBoxes", a.AOTPassAllBoxes.size(), 4},
      {"DIOOutputRadios", a.DIOOutputRadios.size(), 16},
      {"AINDiffVoltRadios", a.AINDiffVoltRadios.size(), 5},
      {"AOTSourceSinkRadios[8]", a.AOTSourceSinkRadios.at(8).size(), 2},
      {"PulseInputMaxRates", form->PulseInputMaxRates.size(), 4},
      {"ChannelScaleWords", form->ChannelScaleWords.size(), 8},
  };
  for (const auto& l : lengths) EXPECT_EQ(l.size, l.expected) << l.array;
  std::vector<std::size_t> rowLengths;
  for (const auto& row : a.DIOPassBoxes) rowLengths.push_back(row.size());
  EXPECT_EQ(rowLengths, (std::vector<std::size_t>{16, 16, 8, 8, 4, 4}));
}

TEST(ControlArrays, EveryControlNameIsUniqueInTheWindow) {
  auto form = NewForm();
  std::map<QString, int> uses;
  for (const QObject* child : form->findChildren<QObject*>()) {
    const QString name = child->objectName();
    if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) ++uses[name];
  }
  for (const auto& [name, count] : uses) EXPECT_EQ(count, 1) << name.toStdString();
}

TEST(ControlArrays, IndexOrderFollowsTheChannelsNotTheNames) {
  auto form = NewForm();
  const ControlArrays& a = form->Arrays;
  EXPECT_EQ(a.DIODigitalInputLabels[15]->text(), "DIO16");
  EXPECT_EQ(Name(a.DIODigitalInputLabels[15]), "Label117");
  EXPECT_EQ(Name(a.DIODigitalInputLabels[8]), "Label124");
  const struct {
    const QObject* control;
    const char* name;
  } cases[] = {
      {a.AINSingleVoltRadios[5][0], "RadioButton38"},  // AIN6 above AIN7's 35
      {a.AINSingleVoltRadios[1][0], "RadioButton20"},
      {a.AINSingleVoltRadios[8][2], "RadioButton206"},  // the ALL row
      {a.AINSingleCurrRadios[1][2], "RadioButton111"},
      {a.AINDiffCurrRadios[4][0], "RadioButton213"},
      {a.AOTCurrRadios[1][0], "RadioButton169"},
      {a.AOTSourceSinkRadios[8][1], "RadioButton223"},
      {a.DIOOutputRadios[0][0], "RadioButton5"},  // ON before OFF
      {a.DIOOutputRadios[15][1], "RadioButton74"},
      {a.AOTOutputRadios[7][0], "RadioButton203"},
      {a.AOTCalLiveRawTexts[4], "StaticText13"},
      {a.AOTScaledEdits[0], "Edit116"},
      {a.AOTCalAllEdit, "Edit101"},
      {a.DIOPassBoxes[0][0], "CheckBox108"},
      {a.DIOPassBoxes[0][8], "CheckBox126"},
      {a.DIOPassBoxes[1][15], "CheckBox134"},
      {a.AINPassBoxes[1][0], "CheckBox18"},
      {a.AOTPassBoxes[0][7], "CheckBox65"},
      {a.DIOPassAllBoxes[4], "CheckBox109"},
      {a.AOTPassAllBoxes[3], "CheckBox45"},
      {a.StatusChannelLabels[7], "Label177"},
      {a.PulseOutTimePickers[7], "DateTimePicker_DIO8"},
  };
  for (const auto& c : cases) EXPECT_EQ(Name(c.control), c.name);
}

TEST(ControlArrays, ConnectRebuildsOnlyItsTypeAndResetsItsDate) {
  SimulatedModule module(0x0101);
  auto form = NewForm();
  const QDate earlier(2020, 1, 2);
  for (const char* box : {"DIOResultsDateBox", "AINResultsDateBox", "AOTResultsDateBox"}) {
    form->Sheet<QDateEdit>(box)->setDate(earlier);
  }
  form->PulseInputMaxRates[2] = 61000;
  const ControlArrays before = form->Arrays;
  form->ConnectButtClick();
  EXPECT_EQ(form->Sheet<QDateEdit>("DIOResultsDateBox")->date(), QDate::currentDate());
  EXPECT_EQ(form->Sheet<QDateEdit>("AINResultsDateBox")->date(), earlier);
  EXPECT_EQ(form->Sheet<QDateEdit>("AOTResultsDateBox")->date(), earlier);
  EXPECT_EQ(form->PulseInputMaxRates.size(), 4u);
  EXPECT_EQ(form->PulseInputMaxRates[2], 61000) << "the rebuild keeps the values";
  EXPECT_EQ(form->Arrays.DIOOutputRadios, before.DIOOutputRadios);
  EXPECT_EQ(form->Arrays.DIOPassBoxes, before.DIOPassBoxes);
}

TEST(EnableControlGroup, EditOnTheDIOCheckSheet) {
  auto form = NewForm();
  auto* group = form->Sheet<QGroupBox>("GroupBox4");
  const RadioArray& radios = form->Arrays.DIOOutputRadios;
  auto* send = group->findChild<QPushButton*>();
  ASSERT_NE(send, nullptr) << "the Send button sits in the group";
  const auto children = group->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);

  EnableControlGroup(group, radios, 16, 2, true);
  for (const auto& row : radios) {
    for (QRadioButton* button : row) EXPECT_TRUE(button->isEnabled()) << Name(button);
  }
  EXPECT_TRUE(send->isEnabled());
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
  const RadioArray& radios = form->Arrays.AOTSourceSinkRadios;
  EnableControlGroup(group, radios, 9, 2, false);
  EnableControlGroup(group, radios, 2, 1, true);
  EXPECT_TRUE(group->isEnabled());
  EXPECT_TRUE(radios[0][0]->isEnabled());
  EXPECT_TRUE(radios[1][0]->isEnabled());
  EXPECT_FALSE(radios[1][1]->isEnabled());
  EXPECT_FALSE(radios[2][0]->isEnabled());
  EnableControlGroup(group, radios, 0, 0, false);
  EXPECT_FALSE(group->isEnabled());
  EXPECT_FALSE(radios[0][0]->testAttribute(Qt::WA_ForceDisabled))
      << "a count of zero leaves the radios alone";
}

}  // namespace
}  // namespace vyn
