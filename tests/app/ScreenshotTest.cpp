// Renders the main window with each sheet in front, and the other windows, to PNG
// files in $VYN_SCREENSHOT_DIR (skipped when it is not set).
#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QTabWidget>
#include <QTimer>
#include <cstdlib>

#include "Screenshots.h"
#include "WindowTestSupport.h"
#include "app/window/ProgramWindows.h"
#include "app/windows/targets/FormVYNPulsedOut.h"

namespace vyn {
namespace {

using namespace test;

// The window is shown first, so the picture holds whatever its show handling does to the controls.
void Save(QWidget& window, const QString& name) {
  window.show();
  SaveScreenshot(window, name);
}

TEST(Screenshots, EverySheetAfterAConnect) {
  // Comes first, so that without the directory no window or simulated module is built at all.
  SKIP_WITHOUT_SCREENSHOT_DIR();
  MessageRecorder recorder;
  ResultsDatabase database;
  {
    auto form = NewForm("vyn708kT.exe");
    Save(*form, "main-start");
  }
  const struct {
    uint16_t type;
    const char* prefix;
  } modules[] = {{0x0101, "dio"}, {0x0201, "ain"}, {0x0301, "aot"}};
  for (const auto& m : modules) {
    SimulatedModule module(m.type);
    auto form = NewForm("vyn708kT.exe");
    form->show();
    form->ConnectButtClick();
    // Stops the periodic polling that the connect leaves running, so a poll can't alter a sheet
    // between two pictures.
    form->ModbusTimer->stop();
    for (int page = 0; page < form->PageControl_VYN->count(); ++page) {
      // Sheets outside the connected module's set stay in the tab widget as hidden tabs, so they
      // are skipped by visibility and not by index.
      if (!form->PageControl_VYN->isTabVisible(page)) continue;
      form->PageControl_VYN->setCurrentIndex(page);
      // The page number is padded to two digits, so page 4 becomes "04" and the files sort in tab
      // order.
      Save(*form, QStringLiteral("%1-%2-%3")
                      .arg(QLatin1String(m.prefix))
                      .arg(page, 2, 10, QLatin1Char('0'))
                      .arg(form->PageControl_VYN->widget(page)->objectName()));
    }
  }
  ModuleSession session;
  TForm_VYNPulsedOut pulsedOut(session);
  Save(pulsedOut, "pulsed-out");
  auto form = NewForm("vyn708kT.exe");
  Save(form->Windows().TestAINsForm, "test-ains");
  Save(form->Windows().TestAOTsForm, "test-aots");
}

}  // namespace
}  // namespace vyn
