/*
 * Connects to a module and polls the page in front. ConnectToModule reads the type word, and only
 * when that succeeds are the sheets shown, the panel filled and the timer started. The main window
 * passes the timer's ticks to PollActivePage, which works on the same session through the context.
 */
#include "app/window/ModuleConnection.h"

#include <QPushButton>
#include <QTimer>

#include "app/common/BusyCursor.h"
#include "app/session/ModuleSession.h"
#include "app/session/ModuleTypeCheck.h"
#include "app/session/SheetSets.h"
#include "app/session/StatusPanel.h"
#include "app/window/ModuleSetups.h"
#include "app/window/SheetRooms.h"
#include "app/window/SheetTable.h"
#include "comms/VYN_Modbus.h"
#include "module/Encodings.h"
#include "module/Messages.h"
#include "module/WholeNumber.h"
#include "results/VYN_Database.h"

namespace vyn {
namespace {

void StartPollTimer(TConnectionContext& context, const TConnectSheet& connect) {
  context.ModbusTimer.setInterval(PollIntervalMs(ParseWholeNumber(connect.BaudRateText())));
  context.ModbusTimer.start();
}

void ProbeResultsDatabaseAtConnect(TConnectionContext& context) {
  // The probe runs in every mode; only its failure message is limited to production test.
  if (!context.Results.ProbeResultsDatabase() && context.Session.ProductionTest) {
    ShowMessage(
        "Unable to connect to test reports database\r\n"
        "You will not be able to save your results.");
  }
}

}  // namespace

void ConnectToModule(TConnectionContext& context, TSheetRooms& rooms) {
  BusyCursor busy;
  ModuleSession& session = context.Session;
  session.Link.CommPort = rooms.Connect.NewPort();
  session.Link.SlaveAddress = rooms.Connect.SlaveAddress();
  ClearStatusPanel(context.Panel);
  context.SheetSets.HideAllSheetSets();

  session.ModuleTypeCode = NoModuleType;
  if (!ReadInputRegisters(session.Link, RegModuleType, 1, &session.ModuleTypeCode)) {
    // Whatever the failed read left in the code is discarded, and the sheet sets hidden above stay
    // hidden.
    session.ModuleTypeCode = NoModuleType;
    ShowMessage("Error connecting to 708K! Check slave address and Modbus connection. ");
    return;
  }
  ShowModuleSheets(rooms, context.SheetSets, session.ModuleTypeCode);
  RefreshStatusPanel(session, context.Panel);
  context.Panel.UpdateStatusBut->setVisible(true);
  rooms.Comms.ReadCommsSettings();
  StartPollTimer(context, rooms.Connect);
  ProbeResultsDatabaseAtConnect(context);
}

void PollActivePage(TConnectionContext& context, TSheetRooms& rooms, int page) {
  context.Session.Link.SlaveAddress = rooms.Connect.SlaveAddress();
  try {
    SheetRoutine poll = PollRoutine(page);
    // A page without a poll routine skips the type check too. A check that returns false skips
    // this tick's poll but leaves the timer running.
    if (poll && CheckModuleType(context.Session, context.Panel, false)) poll(rooms);
  } catch (...) {
    // Stopped before the message, as ticks arriving while it is up could fail again.
    context.ModbusTimer.stop();
    ShowMessage("Modbus error! Try connecting again.");
  }
}

}  // namespace vyn
