// Renders every sheet and the three other windows to PNG files in the directory named
// by VYN_SCREENSHOT_DIR, for looking at the layout; skipped when it is not set.

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QTabWidget>

#include "Screenshots.h"
#include "app/window/FormVYNConfigure.h"
#include "app/window/ProgramWindows.h"
#include "app/window/SheetTable.h"
#include "app/windows/targets/FormVYNPulsedOut.h"
#include "results/VYN_Database.h"

namespace {

using vyn::test::SaveScreenshot;

TEST(Screenshots, RenderEverySheetAndWindow) {
  SKIP_WITHOUT_SCREENSHOT_DIR();

  // The page control's room in the main window.
  QTabWidget pages;
  vyn::BuildSheets(pages);
  pages.resize(930, 640);
  pages.show();
  for (int page = 0; page < pages.count(); ++page) {
    pages.setCurrentIndex(page);
    SaveScreenshot(
        pages,
        QStringLiteral("%1-%2").arg(page, 2, 10, QChar('0')).arg(pages.widget(page)->objectName()));
  }

  vyn::TDataModule_Results results;
  vyn::TForm_VYNConfigure form("vyn708k", results);
  vyn::TProgramWindows& windows = form.Windows();
  for (QDialog* window : std::initializer_list<QDialog*>{
           &windows.Form_VYNPulsedOut, &windows.TestAINsForm, &windows.TestAOTsForm}) {
    window->show();
    SaveScreenshot(*window, window->objectName());
  }
}

}  // namespace
