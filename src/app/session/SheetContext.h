#pragma once
// What the sheets' routines work with besides their own controls: the module
// session, the settings kept of the module, the status panel, the sheet sets, the
// poll timer and the results data module. The main window owns all of them.
#include "app/session/ModuleSession.h"
#include "app/session/ModuleSettings.h"
#include "app/session/SheetSets.h"
#include "app/session/StatusPanel.h"

class QTimer;

namespace vyn {

class TDataModule_Results;

struct TSheetContext {
  ModuleSession& Session;
  ModuleSettings& Settings;
  TStatusPanel& Panel;
  TSheetSets& SheetSets;
  QTimer& ModbusTimer;
  TDataModule_Results& Results;
};

}  // namespace vyn
