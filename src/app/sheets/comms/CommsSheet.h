#pragma once
// The Comms sheet: the communication settings written into the module (baud rate,
// parity, stop bits, Modbus output timeout). They take effect when the module is reset.
#include <cstdint>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class QTimeEdit;
class QWidget;

namespace vyn {

struct ModuleSession;
struct TStatusPanel;
class TConnectSheet;

void BuildCommsSheet(QWidget* sheet);

class TCommsSheet {
 public:
  TCommsSheet(QWidget* sheet, ModuleSession& session, TStatusPanel& panel,
              const TConnectSheet& connect);

  // After a good connect: the sheet takes the settings the tool connected with, and
  // the module's Modbus output timeout (register 204) fills its picker; when that
  // read fails the picker and its two labels are hidden.
  void ReadCommsSettings();

  // "Set comms": with the busy cursor and after the loud type check, the timeout (while
  // its picker shows), the baud rate and the parity with stop bits, one register each.
  // A picker that still shows the timeout the module holds writes back its units as
  // they are, since the picker's whole seconds cannot carry every count of 32 ms.
  // "708K comms set..." only when every write answered; otherwise "Modbus
  // communications lost!" and a blank status panel.
  void WriteCommsSettings();
  void SetCommsBtnClick();

  QComboBox* CommsBaudBox;
  QComboBox* CommsParityBox;
  QComboBox* CommsStopBox;
  QTimeEdit* ModbusDropOutputTime;
  QLabel* Label146;  // "Modbus Output Timeout:"
  QLabel* Label158;  // "mm:ss"
  QPushButton* SetCommsBtn;

 private:
  // The timeout's units as the module holds them and the whole seconds the picker
  // showed for them: set by a read or a write that answered, none after a failed read.
  struct HeldTimeout {
    uint16_t units;
    int shownSeconds;
  };
  uint16_t TimeoutUnitsToWrite(int pickerSeconds) const;

  ModuleSession& session_;
  TStatusPanel& panel_;
  const TConnectSheet& connect_;
  std::optional<HeldTimeout> heldTimeout_;
};

// The index and the text of a list's selected item. A box whose text was typed rather
// than chosen has none: std::runtime_error, which ends the operation with its message.
int SelectedItemIndex(const QComboBox* box);
std::string SelectedItemText(const QComboBox* box);

}  // namespace vyn
