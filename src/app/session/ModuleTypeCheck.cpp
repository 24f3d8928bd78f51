/*
 * Compares the module's type word with the one kept from connect, and lets a panel refresh read
 * the identity only after a match. The refresh result tells the caller whether a message is still
 * owed.
 */
#include "app/session/ModuleTypeCheck.h"

#include "app/common/BusyCursor.h"
#include "comms/VYN_Modbus.h"
#include "module/Messages.h"

namespace vyn {

bool CheckModuleType(ModuleSession& session, TStatusPanel& panel, bool loud) {
  // Cleared first, so an earlier mismatch warning does not outlast a check that passes.
  panel.ModuleTypeInfoLabel->clear();
  uint16_t word = 0;
  if (ReadInputRegisters(session.Link, RegModuleType, 1, &word)) {
    if (word == session.ModuleTypeCode) return true;
    panel.ModuleTypeInfoLabel->setText(QStringLiteral("Wrong module type!"));
    if (loud) ShowMessage("Wrong module type.");
    return false;
  }
  if (loud) ShowMessage("Modbus communications lost!");
  ClearStatusPanel(panel);
  return false;
}

PanelRefresh RefreshStatusPanel(ModuleSession& session, TStatusPanel& panel) {
  BusyCursor busy;
  if (!CheckModuleType(session, panel, true)) return PanelRefresh::TypeCheckFailed;
  bool readsAnswered = false;
  if (!ShowModuleIdentity(session, panel, readsAnswered)) return PanelRefresh::NotDetected;
  return readsAnswered ? PanelRefresh::Shown : PanelRefresh::Incomplete;
}

void UpdateStatusPanel(ModuleSession& session, TStatusPanel& panel) {
  // The other failures have already left their text in a box or on the panel.
  if (RefreshStatusPanel(session, panel) == PanelRefresh::Incomplete)
    ShowMessage(ModuleStatusUnreadMessage);
}

}  // namespace vyn
