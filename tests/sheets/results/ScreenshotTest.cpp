// Renders the three results sheets as a technician fills them before a Save, to PNG
// files in $VYN_SCREENSHOT_DIR (skipped when it is not set).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QTabWidget>
#include <QTableWidget>
#include <cstdlib>

#include "ResultsStation.h"
#include "Screenshots.h"
#include "app/window/SheetTable.h"

namespace vyn {
namespace {

using namespace test;

// Lets the screenshots show each sheet with real-looking entries: a station per sheet, connected
// to a module of that sheet's type, so that no tick or grid text carries over from the sheet
// before.
TEST(Screenshots, ResultsSheetsFilledBeforeASave) {
  SKIP_WITHOUT_SCREENSHOT_DIR();
  const struct {
    uint16_t type;
    int page;
    const char* file;
    std::vector<BoxPlace> unticked;
  } sheets[] = {
      {ModuleTypeDIO, PageDIOResults, "dio-results", {{0, 12}, {3, 5}, {5, 2}}},
      {ModuleTypeAIN, PageAINResults, "ain-results", {{1, 4}}},
      {ModuleTypeAOT, PageAOTResults, "aot-results", {{2, 7}}},
  };
  for (const auto& s : sheets) {
    ResultsStation station(s.type, Backend::SQLite);
    station.form->show();
    station.Connect();
    const ResultsSheetControls& sheet = station.Sheet(s.type);
    for (QCheckBox* all : sheet.PassAllBoxes) all->click();
    // A click toggles, so the boxes for all must be clicked first: the click for {0, 12} then
    // finds row 0, channel 12 ticked and unticks it. Channels count from 1, the vector from 0.
    for (const BoxPlace& box : s.unticked) sheet.PassBoxes.at(box.row).at(box.channel - 1)->click();
    if (QTableWidget* grid = sheet.ResultsGrid) {
      const bool input = s.type == ModuleTypeAIN;
      // Eleven cells from row 0 down: type, stimulus, eight readings, verdict. The verdicts are
      // plain text and not worked out here; in the next column the 9.720 at channel 4 is the
      // reading that goes with FAIL.
      SetGridColumn(grid, 1,
                    {input ? "V-SE" : "V", "5.000", "5.002", "4.998", "5.001", "5.000", "4.999",
                     "5.003", "5.000", "4.997", "PASS"});
      SetGridColumn(grid, 2,
                    {input ? "V-SE" : "V", "10.00", "10.01", "9.990", "10.00", "9.720", "10.00",
                     "10.02", "9.990", "10.00", "FAIL"});
      SetGridColumn(grid, 3,
                    {input ? "I-SE" : "I", "20.0", "20.01", "19.99", "20.00", "20.02", "19.98",
                     "20.00", "20.01", "19.99", "PASS"});
    }
    station.form->PageControl_VYN->setCurrentIndex(s.page);
    SaveScreenshot(*station.form, s.file);
  }
}

}  // namespace
}  // namespace vyn
