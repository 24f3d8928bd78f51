#pragma once
// The program's windows besides the main window: the targets window and the two
// test windows, created once and kept. They belong to the application, not to the
// main window, so that their controls never answer a look-up of the main window's
// controls by name.
#include "app/windows/targets/FormVYNPulsedOut.h"
#include "app/windows/test_analogs/TestAINsUnit.h"
#include "app/windows/test_analogs/TestAOTsUnit.h"

namespace vyn {

struct TSheetContext;

struct TProgramWindows {
  explicit TProgramWindows(TSheetContext& context);

  // The main window's results grids, into which the test windows copy their tests.
  void AttachResultsGrids(QTableWidget* ainResultsGrid, QTableWidget* aotResultsGrid);

  TSheetContext& Context;  // what the windows work with, as the sheets do

  TForm_VYNPulsedOut Form_VYNPulsedOut;  // "Edit Targets"
  TTestAINsForm TestAINsForm;            // "Test Analogs" of the analog input module
  TTestAOTsForm TestAOTsForm;            // "Test Analogs" of the analog output module
};

}  // namespace vyn
