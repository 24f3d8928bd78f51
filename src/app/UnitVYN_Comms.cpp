/*
 * Fills the Comms sheet after a connect, partly from the Connect sheet and partly from the module.
 */
#include "app/UnitVYN_Comms.h"

#include <QComboBox>
#include <QLabel>
#include <QTimeEdit>

#include "app/FormVYNConfigure.h"
#include "module/Encodings.h"

namespace vyn {

void ReadCommsSettings(TForm_VYNConfigure& form) {
  // Only indexes are copied, so each pair of boxes needs the same items in the same order.
  form.Sheet<QComboBox>("CommsBaudBox")
      ->setCurrentIndex(form.Sheet<QComboBox>("BaudRateBox")->currentIndex());
  form.Sheet<QComboBox>("CommsParityBox")
      ->setCurrentIndex(form.Sheet<QComboBox>("ParityBox")->currentIndex());
  form.Sheet<QComboBox>("CommsStopBox")
      ->setCurrentIndex(form.Sheet<QComboBox>("StopBitsBox")->currentIndex());

  uint16_t units = 0;
  const bool answered = ReadHoldingRegisters(form.Link, RegDropOutputTime, 1, &units);
  auto* picker = form.Sheet<QTimeEdit>("ModbusDropOutputTime");
  // The seconds are added to midnight: 90 seconds shows as 00:01:30.
  if (answered) picker->setTime(QTime(0, 0).addSecs(SecondsFromTimeUnits(units)));
  picker->setVisible(answered);
  form.Sheet<QLabel>("Label146")->setVisible(answered);
  form.Sheet<QLabel>("Label158")->setVisible(answered);
}

}  // namespace vyn
