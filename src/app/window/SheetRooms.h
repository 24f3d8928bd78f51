#pragma once
// The rooms of the main window's sheets, made once the sheets are built: each finds
// its controls on its own sheets, wires them and carries the sheets' routines. Each is
// handed just what it works with. The members are made in the order they stand, so a
// room may use the rooms above it.
#include "app/sheets/analog_check/AnalogCheckSheets.h"
#include "app/sheets/calibration/CalibrationSheets.h"
#include "app/sheets/comms/CommsSheet.h"
#include "app/sheets/config/ConfigSheets.h"
#include "app/sheets/connect/ConnectSheet.h"
#include "app/sheets/dio_check/DIOCheckSheet.h"
#include "app/sheets/pulse/PulseSheets.h"
#include "app/sheets/results/ResultsSheets.h"
#include "app/windows/targets/EditTargetsButtons.h"

class QTabWidget;

namespace vyn {

class TDataModule_Results;
struct ModuleSession;
struct ModuleSettings;
struct TProgramWindows;
struct TStatusPanel;

struct TSheetRooms {
  TSheetRooms(QTabWidget& pages, ModuleSession& session, TStatusPanel& panel,
              ModuleSettings& settings, TDataModule_Results& dataModule, TProgramWindows& windows);

  TConnectSheet Connect;
  TCommsSheet Comms;
  TPulseSheets Pulse;
  TResultsSheets Results;
  TCalibrationSheets Calibration;
  TConfigSheets Config;
  TDIOCheckSheet DIOCheck;
  TAnalogCheckSheets AnalogCheck;
  TEditTargetsButtons EditTargets;  // "Edit Targets" of the three check sheets
};

}  // namespace vyn
