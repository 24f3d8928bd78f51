// The main window as start-up leaves it: sheets, status panel, titles, menus.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

#include "WindowTestSupport.h"
#include "app/common/UnitVYN_General.h"
#include "app/common/Version.h"
#include "app/window/SheetRooms.h"

namespace vyn {
namespace {

using namespace test;

TEST(Startup, OnlyConnectShowsAndNothingIsKnown) {
  auto form = NewForm();
  EXPECT_EQ(form->PageControl_VYN->count(), 18);
  EXPECT_EQ(VisibleSheets(*form), std::vector<std::string>{"ConnectSheet"});
  EXPECT_EQ(form->PageControl_VYN->currentIndex(), 0);
  // 0xFFFF stands in the session as long as no module has been detected.
  EXPECT_EQ(form->Session.ModuleTypeCode, 0xFFFF);
  EXPECT_FALSE(form->Session.DisplayHex);
  EXPECT_FALSE(form->ModbusTimer->isActive());
  // The form has not been shown, so isVisible() would be false for any child. isVisibleTo() asks
  // whether the button would appear once the form does.
  EXPECT_FALSE(form->StatusPanel.UpdateStatusBut->isVisibleTo(form.get()));
  EXPECT_TRUE(form->Dec1->isChecked());
  EXPECT_FALSE(form->Hex1->isChecked());
  EXPECT_TRUE(form->DecButton->isChecked());
  EXPECT_FALSE(form->Help1->menuAction()->isVisible());
  EXPECT_EQ(form->StatusPanel.VYNInfoBox->title(), "Module Detected");
}

TEST(Startup, StatusPanelIsBlank) {
  auto form = NewForm();
  // The cast gives the braced list one element type, which the range-for needs to deduce it;
  // ModbusInfoLabel is declared with a type derived from QLabel.
  for (QLabel* label : {form->StatusPanel.ModelNameLabel, form->StatusPanel.VYNTypeLabel,
                        form->StatusPanel.VYNHWLabel, form->StatusPanel.FirmwareLabel,
                        form->StatusPanel.PCBRevLabel, form->StatusPanel.PCBNumLabel,
                        form->StatusPanel.ModuleTypeInfoLabel,
                        static_cast<QLabel*>(form->StatusPanel.ModbusInfoLabel)}) {
    EXPECT_TRUE(label->text().isEmpty()) << label->objectName().toStdString();
  }
  ASSERT_EQ(form->StatusPanel.StatusChannelLabels.size(), 8u);
  for (QLabel* label : form->StatusPanel.StatusChannelLabels) EXPECT_TRUE(label->text().isEmpty());
}

TEST(Startup, TimePickersStartAtZero) {
  auto form = NewForm();
  ASSERT_EQ(form->Rooms().Pulse.PulseOutTimePickers.size(), 8u);
  for (QDateTimeEdit* picker : form->Rooms().Pulse.PulseOutTimePickers) {
    EXPECT_EQ(picker->time(), QTime(0, 0)) << picker->objectName().toStdString();
    // Checks the display format as well as the value: hours and minutes in two digits, without
    // seconds.
    EXPECT_EQ(picker->text(), "00:00");
  }
  EXPECT_EQ(form->Sheet<QTimeEdit>("ModbusDropOutputTime")->time(), QTime(0, 0));
}

TEST(Startup, TitlesBrandAndModeFromTheProgramName) {
  // A final t or T before the extension turns on the production test mode, but CONFIGT.EXE.BAK
  // does not count, as its T is not next to the last extension. Mode and brand are independent:
  // ZAVcfgt.exe sets both.
  const struct {
    const char* name;
    const char* title;
    bool productionTest;
    int brand;
  } cases[] = {
      {"vyn708k", "VYN Configuration", false, 0},
      {"vyn708kT.exe", "VYN Configuration - Production test version", true, 0},
      {"CONFIGT.EXE.BAK", "VYN Configuration", false, 0},
      {"zav_bhv.exe", "VYN Configuration", false, 1},
      {"ZAVcfgt.exe", "VYN Configuration - Production test version", true, 2},
      {"rq.exe", "VYN Configuration", false, 3},
  };
  for (const auto& c : cases) {
    auto form = NewForm(c.name);
    EXPECT_EQ(form->windowTitle().toStdString(), c.title) << c.name;
    // The display name belongs to the whole application and outlives the form, so each new form
    // must replace it. The third case has to bring back the plain title after the second one.
    EXPECT_EQ(QGuiApplication::applicationDisplayName().toStdString(), c.title) << c.name;
    EXPECT_EQ(form->Session.ProductionTest, c.productionTest) << c.name;
    EXPECT_EQ(form->Session.BrandIndex, c.brand) << c.name;
  }
}

TEST(Startup, ShowingTheWindowBlanksThePanelAndClosingReturnsToConnect) {
  // The simulated module must be there before the Connect click, which fills the panel from it.
  SimulatedModule module(0x0201);
  auto form = NewForm();
  form->ConnectButtClick();
  // Without text in the panel at this point, the blank check after show() would prove nothing.
  ASSERT_FALSE(form->StatusPanel.ModelNameLabel->text().isEmpty());
  // Leaves the Connect page, so that the index 0 expected after closing is a real change.
  form->PageControl_VYN->setCurrentIndex(11);
  form->show();
  EXPECT_TRUE(form->StatusPanel.ModelNameLabel->text().isEmpty())
      << "the window's show blanks the panel";
  form->Exit1->trigger();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->PageControl_VYN->currentIndex(), 0);
}

// Release and build are each left out when zero, independently of the other: 1.10 with release 0
// and build 7 reads "1.10 build 7". A zero minor number stays, as in "2.0".
TEST(Version, TextFromTheFourNumbers) {
  const struct {
    unsigned major, minor, release, build;
    const char* text;
  } cases[] = {
      {1, 10, 0, 0, "1.10"},         {1, 10, 2, 7, "1.10.2 build 7"},
      {1, 10, 0, 7, "1.10 build 7"}, {2, 0, 0, 0, "2.0"},
      {1, 9, 3, 0, "1.9.3"},         {65535, 65535, 65535, 65535, "65535.65535.65535 build 65535"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatVersionText(c.major, c.minor, c.release, c.build), c.text);
  }
}

TEST(Version, AboutShowsTheCompiledInVersion) {
  // Created before the About action runs, so that the message ends up in its list.
  MessageRecorder recorder;
  auto form = NewForm();
  form->About1->trigger();
  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_EQ(recorder.messages[0], "VYN Configuration " + GetVersionText());
  EXPECT_EQ(GetVersionText(), FormatVersionText(VYN_VERSION_MAJOR, VYN_VERSION_MINOR,
                                                VYN_VERSION_RELEASE, VYN_VERSION_BUILD));
}

TEST(ScaleFormForDpi, LeavesA96DpiWindowAloneAndScalesOthersUp) {
  QWidget window;
  window.resize(553, 400);
  // DpiScale is shared by the whole program. The checks below are EXPECT and not ASSERT, so the
  // line that restores it is reached even when one fails.
  const double saved = DpiScale;
  DpiScale = 1.0;
  ScaleFormForDpi(&window);
  EXPECT_EQ(window.size(), QSize(553, 400));
  DpiScale = 1.25;
  ScaleFormForDpi(&window);
  // Slightly more than the bare factor: 553 x 1.25 is 691.25 and 400 x 1.25 is 500, so the
  // expected size is about 2% larger again.
  EXPECT_EQ(window.size(), QSize(706, 510));
  DpiScale = saved;
}

}  // namespace
}  // namespace vyn
