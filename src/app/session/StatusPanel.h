#pragma once
// The "Module Detected" status panel with the two labels below it, and the routines
// that fill it from the connected module.
#include <QLabel>
#include <string>

#include "app/common/ControlLookup.h"
#include "app/session/ModuleSession.h"

class QGroupBox;
class QPushButton;

namespace vyn {

// The label under the status panel where the coil read reports its status.
class TModbusInfoLabel : public QLabel, public ModbusInfoSink {
 public:
  using QLabel::QLabel;
  void SetModbusInfo(const std::string& caption) override;
};

struct TStatusPanel {
  // Creates the panel's column, which the window places beside the sheets.
  QWidget* Build(int width);

  QGroupBox* VYNInfoBox = nullptr;  // "Module Detected"
  QLabel* ModelNameLabel = nullptr;
  QLabel* VYNTypeLabel = nullptr;
  QLabel* VYNHWLabel = nullptr;
  LabelArray StatusChannelLabels;  // Label170 .. Label177, channel 1 first
  QLabel* FirmwareLabel = nullptr;
  QLabel* PCBRevLabel = nullptr;
  QLabel* PCBNumLabel = nullptr;
  QPushButton* UpdateStatusBut = nullptr;  // hidden until the first good connect
  QLabel* ModuleTypeInfoLabel = nullptr;   // "Wrong module type!" after a failed check
  TModbusInfoLabel* ModbusInfoLabel = nullptr;

  // True while the firmware, revision and serial captions show what the last read of
  // the board identity gave: the results sheets store them only then.
  bool IdentityRead = false;
};

// Blanks every caption of the panel; the identity is then unread.
void ClearStatusPanel(TStatusPanel& panel);

// Fills the panel for the module type found at connect; false (and
// "Error: 708K not detected") for a word of no known type. Checks nothing first.
// A failed hardware or scale read shows the texts of zero words; a failed read of the
// board identity leaves its captions blank. `readsAnswered` tells whether every read
// answered, and the routines of each type answer that.
bool ShowModuleIdentity(ModuleSession& session, TStatusPanel& panel);
bool ShowModuleIdentity(ModuleSession& session, TStatusPanel& panel, bool& readsAnswered);
bool ShowDIOIdentity(ModuleSession& session, TStatusPanel& panel);
bool ShowAINIdentity(ModuleSession& session, TStatusPanel& panel);
bool ShowAOTIdentity(ModuleSession& session, TStatusPanel& panel);
bool ShowBoardIdentity(ModuleSession& session, TStatusPanel& panel);

}  // namespace vyn
