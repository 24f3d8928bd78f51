/*
 * Reads the Connect sheet's controls on demand and keeps no copy of their values, so each call
 * reflects the sheet at that moment. The constructor finds the controls by object name, so
 * BuildConnectSheet has to fill the sheet first.
 */
#include "app/sheets/connect/ConnectSheet.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "app/common/ControlLookup.h"

namespace vyn {
namespace {

constexpr uint8_t EightDataBits = 4;  // data-bits index of 8 bits

uint8_t ItemIndex(const QComboBox* box) { return static_cast<uint8_t>(box->currentIndex()); }

}  // namespace

TConnectSheet::TConnectSheet(QWidget* sheet)
    : CommsPortBox(FindControl<QComboBox>(sheet, "CommsPortBox")),
      BaudRateBox(FindControl<QComboBox>(sheet, "BaudRateBox")),
      ParityBox(FindControl<QComboBox>(sheet, "ParityBox")),
      StopBitsBox(FindControl<QComboBox>(sheet, "StopBitsBox")),
      SpinEdit_SlaveAddress(FindControl<QSpinBox>(sheet, "SpinEdit_SlaveAddress")),
      ConnectButt(FindControl<QPushButton>(sheet, "ConnectButt")) {}

// Settings travel as item positions, not texts, so reordering a combo box's items changes what the
// port is given. The caller owns the new object.
std::unique_ptr<TQJComm> TConnectSheet::NewPort() const {
  auto port = std::make_unique<TQJComm>();
  port->PortIndex = ItemIndex(CommsPortBox);
  port->ParityIndex = ItemIndex(ParityBox);
  port->StopBitsIndex = ItemIndex(StopBitsBox);
  port->DataBitsIndex = EightDataBits;
  port->BaudRateIndex = ItemIndex(BaudRateBox);
  return port;
}

uint8_t TConnectSheet::SlaveAddress() const {
  bool isNumber = false;
  const int typed = SpinEdit_SlaveAddress->cleanText().trimmed().toInt(&isNumber);
  const int minimum = SpinEdit_SlaveAddress->minimum();
  // With bounds 1 to 100, "0" gives 1, "42" gives 42 and empty text gives 1. The upper bound must
  // stay within 255 for the cast below.
  const int address =
      isNumber ? std::clamp(typed, minimum, SpinEdit_SlaveAddress->maximum()) : minimum;
  return static_cast<uint8_t>(address);
}

std::string TConnectSheet::BaudRateText() const { return BaudRateBox->currentText().toStdString(); }

}  // namespace vyn
