#pragma once
// Connecting to a module and the poll of the sheet in front.
class QTimer;

namespace vyn {

class TDataModule_Results;
class TSheetSets;
struct ModuleSession;
struct TSheetRooms;
struct TStatusPanel;

// What a connect and a poll tick work with besides the rooms; the main window owns it all.
struct TConnectionContext {
  ModuleSession& Session;
  TStatusPanel& Panel;
  TSheetSets& SheetSets;
  QTimer& ModbusTimer;
  TDataModule_Results& Results;
};

// A new port from the Connect sheet, the module-type read, the sheets of that
// type, the status panel, the Comms sheet, the poll timer and the results-database probe.
void ConnectToModule(TConnectionContext& context, TSheetRooms& rooms);

// One tick of the poll timer with `page` in front: the slave address from the Connect
// sheet, then, on a polled sheet, the quiet type check and the sheet's poll. An error
// stops the timer and then shows "Modbus error! Try connecting again.".
void PollActivePage(TConnectionContext& context, TSheetRooms& rooms, int page);

}  // namespace vyn
