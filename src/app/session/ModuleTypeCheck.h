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

// With the busy cursor: the loud type check, then the module's identity. True when the
// check passed and the panel shows the module again.
bool RefreshStatusPanel(ModuleSession& session, TStatusPanel& panel);

}  // namespace vyn
