#pragma once
// The Connect sheet: the tool's own port settings and the slave address, read at every
// connect and by every poll tick, and the "Connect to Module" button.
#include <cstdint>
#include <memory>
#include <string>

#include "comms/QJCOMM.h"

class QComboBox;
class QPushButton;
class QSpinBox;
class QWidget;

namespace vyn {

void BuildConnectSheet(QWidget* sheet);

class TConnectSheet {
 public:
  explicit TConnectSheet(QWidget* sheet);

  // A new port object with the sheet's port, baud rate, parity and stop bits, 8 data bits.
  std::unique_ptr<TQJComm> NewPort() const;
  // The address as the spin edit's text shows it, also while the operator is still
  // typing: within its bounds, and its minimum while the text is no number.
  uint8_t SlaveAddress() const;
  // The text of the selected baud-rate item ("9600").
  std::string BaudRateText() const;

  QComboBox* CommsPortBox;
  QComboBox* BaudRateBox;
  QComboBox* ParityBox;
  QComboBox* StopBitsBox;
  QSpinBox* SpinEdit_SlaveAddress;
  QPushButton* ConnectButt;
};

}  // namespace vyn
