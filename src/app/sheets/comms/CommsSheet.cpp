/*
 * Takes the settings of the running connection into the sheet's boxes and writes the operator's
 * choice to the module's registers. ReadCommsSettings belongs after a connect: it fills the boxes
 * and keeps the module's timeout in heldTimeout_. WriteCommsSettings uses that value to send an
 * untouched timeout back exactly, and renews it after a write that answered. One flag gathers the
 * result of the writes and picks the closing message.
 */
#include "app/sheets/comms/CommsSheet.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <stdexcept>

#include "app/common/BusyCursor.h"
#include "app/common/ControlLookup.h"
#include "app/common/EventHandlers.h"
#include "app/common/PickerClamp.h"
#include "app/session/ModuleSession.h"
#include "app/session/ModuleTypeCheck.h"
#include "app/session/StatusPanel.h"
#include "app/sheets/connect/ConnectSheet.h"
#include "comms/VYN_Modbus.h"
#include "module/Encodings.h"
#include "module/Messages.h"
#include "module/WholeNumber.h"

namespace vyn {

// An editable box can keep its old index while other text is typed into it, so the index counts
// only when its item text equals the text shown.
int SelectedItemIndex(const QComboBox* box) {
  const int index = box->currentIndex();
  if (index < 0 || box->itemText(index) != box->currentText()) {
    throw std::runtime_error("'" + box->currentText().toStdString() +
                             "' is not an item of the list. Choose one of its items.");
  }
  return index;
}

std::string SelectedItemText(const QComboBox* box) {
  return box->itemText(SelectedItemIndex(box)).toStdString();
}

TCommsSheet::TCommsSheet(QWidget* sheet, ModuleSession& session, TStatusPanel& panel,
                         const TConnectSheet& connect)
    : CommsBaudBox(FindControl<QComboBox>(sheet, "CommsBaudBox")),
      CommsParityBox(FindControl<QComboBox>(sheet, "CommsParityBox")),
      CommsStopBox(FindControl<QComboBox>(sheet, "CommsStopBox")),
      ModbusDropOutputTime(FindControl<QTimeEdit>(sheet, "ModbusDropOutputTime")),
      Label146(FindControl<QLabel>(sheet, "Label146")),
      Label158(FindControl<QLabel>(sheet, "Label158")),
      SetCommsBtn(FindControl<QPushButton>(sheet, "SetCommsBtn")),
      session_(session),
      panel_(panel),
      connect_(connect) {
  OnEvent(SetCommsBtn, &QPushButton::clicked, [this] { SetCommsBtnClick(); });
  ClampPickerTimeOnChange(ModbusDropOutputTime);
}

void TCommsSheet::ReadCommsSettings() {
  // The boxes are matched by index, not by text, so each list needs the same items in the same
  // order as its partner on the connect sheet.
  CommsBaudBox->setCurrentIndex(connect_.BaudRateBox->currentIndex());
  CommsParityBox->setCurrentIndex(connect_.ParityBox->currentIndex());
  CommsStopBox->setCurrentIndex(connect_.StopBitsBox->currentIndex());

  uint16_t units = 0;
  const bool answered = ReadHoldingRegisters(session_.Link, RegDropOutputTime, 1, &units);
  heldTimeout_.reset();
  if (answered) {
    heldTimeout_ = HeldTimeout{units, SecondsFromTimeUnits(units)};
    ModbusDropOutputTime->setTime(QTime(0, 0).addSecs(heldTimeout_->shownSeconds));
  }
  ModbusDropOutputTime->setVisible(answered);
  Label146->setVisible(answered);
  Label158->setVisible(answered);
}

void TCommsSheet::SetCommsBtnClick() { WriteCommsSettings(); }

uint16_t TCommsSheet::TimeoutUnitsToWrite(int pickerSeconds) const {
  // Example: 100 units of 32 ms are 3.2 s, and no whole number of seconds converts back to exactly
  // 100.
  if (heldTimeout_ && heldTimeout_->shownSeconds == pickerSeconds) return heldTimeout_->units;
  return TimeUnitsFromSeconds(pickerSeconds);
}

// Every write is made; the module is confirmed to have the settings only when all of
// them answered, since a lost baud-rate write would leave it on the old rate.
void TCommsSheet::WriteCommsSettings() {
  BusyCursor busy;
  if (!CheckModuleType(session_, panel_, true)) return;

  bool allAnswered = true;
  // isHidden() reports only an explicit hide, here the one after a failed read; isVisible() would
  // also be false whenever a parent widget is not showing.
  if (!ModbusDropOutputTime->isHidden()) {
    const int seconds = PickerSeconds(ModbusDropOutputTime->time().msecsSinceStartOfDay());
    const uint16_t units = TimeoutUnitsToWrite(seconds);
    const bool written = WriteRegister(session_.Link, RegDropOutputTime, units);
    if (written) heldTimeout_ = HeldTimeout{units, seconds};
    allAnswered &= written;
  }
  // The &= operator evaluates its right side even when the flag is already false; with && a failed
  // write would skip the later ones.
  allAnswered &=
      WriteRegister(session_.Link, RegBaudRate, BaudRateWord(SelectedItemText(CommsBaudBox)));
  // Parity is passed on by its position in the list, so reordering the items changes the word
  // written; stop bits go by their text.
  const int parityIndex = SelectedItemIndex(CommsParityBox);
  const int stopBits = ParseWholeNumber(SelectedItemText(CommsStopBox));
  allAnswered &= WriteRegister(session_.Link, RegParityStop, ParityStopWord(parityIndex, stopBits));
  if (allAnswered) {
    ShowMessage(
        "708K comms set. You must reset the module\r\nfor the new settings to take effect.");
  } else {
    ShowMessage("Modbus communications lost!");
    ClearStatusPanel(panel_);
  }
}

}  // namespace vyn
