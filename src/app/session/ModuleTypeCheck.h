#pragma once
// The module-type check that guards the operations on the module, and the refresh of
// the status panel behind it.
#include "app/session/ModuleSession.h"
#include "app/session/StatusPanel.h"

namespace vyn {

// True while the module answers with the word found at connect. A different word
// shows "Wrong module type!" beside the panel; a silent module blanks the panel.
// Loud adds a message box. A port that cannot be opened raises.
bool CheckModuleType(ModuleSession& session, TStatusPanel& panel, bool loud);

// How a refresh of the status panel ended.
enum class PanelRefresh {
  TypeCheckFailed,  // another module type or none: the check has shown its message
  NotDetected,      // the word found at connect names no known type
  Incomplete,       // a read failed: the panel shows no identity, or the texts of zero
                    // words for the hardware configuration or scales
  Shown,            // the panel shows what the module reported
};

// With the busy cursor: the loud type check, then the module's identity.
PanelRefresh RefreshStatusPanel(ModuleSession& session, TStatusPanel& panel);

inline constexpr char ModuleStatusUnreadMessage[] = "Error reading module status from 708K";

// "Update Status Panel": the refresh, and a message when one of its reads failed.
void UpdateStatusPanel(ModuleSession& session, TStatusPanel& panel);

}  // namespace vyn
