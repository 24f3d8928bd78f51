#pragma once
// The program's windows besides the main window: the targets window and the two
// test windows, created once and kept. They belong to the application, not to the
// main window, so that their controls never answer a look-up of the main window's
// controls by name.
#include "app/windows/targets/FormVYNPulsedOut.h"
#include "app/windows/test_analogs/TestAINsUnit.h"
#include "app/windows/test_analogs/TestAOTsUnit.h"

class QTabWidget;
class QTimer;

namespace vyn {

struct ModuleSession;

struct TProgramWindows {
  // The test windows copy their tests into the results grids of the sheets of `pages`
  // and take turns with `modbusTimer`, the main window's poll timer.
  TProgramWindows(QTabWidget& pages, ModuleSession& session, QTimer& modbusTimer);

  TForm_VYNPulsedOut Form_VYNPulsedOut;  // "Edit Targets"
  TTestAINsForm TestAINsForm;            // "Test Analogs" of the analog input module
  TTestAOTsForm TestAOTsForm;            // "Test Analogs" of the analog output module
};

}  // namespace vyn
