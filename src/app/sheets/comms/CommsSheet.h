#pragma once
// The Comms sheet: the communication settings written into the module (baud rate,
// parity, stop bits, Modbus output timeout). They take effect when the module is reset.

class QComboBox;
class QLabel;
class QPushButton;
class QTimeEdit;
class QWidget;

namespace vyn {

struct TSheetContext;
class TConnectSheet;

void BuildCommsSheet(QWidget* sheet);

class TCommsSheet {
 public:
  TCommsSheet(QWidget* sheet, TSheetContext& context, const TConnectSheet& connect);

  // After a good connect: the sheet takes the settings the tool connected with, and
  // the module's Modbus output timeout (register 204) fills its picker; when that
  // read fails the picker and its two labels are hidden.
  void ReadCommsSettings();

  QComboBox* CommsBaudBox;
  QComboBox* CommsParityBox;
  QComboBox* CommsStopBox;
  QTimeEdit* ModbusDropOutputTime;
  QLabel* Label146;  // "Modbus Output Timeout:"
  QLabel* Label158;  // "mm:ss"
  QPushButton* SetCommsBtn;

 private:
  TSheetContext& context_;
  const TConnectSheet& connect_;
};

}  // namespace vyn
