#include "app/sheets/comms/CommsSheet.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>

#include "app/common/ControlLookup.h"
#include "app/session/SheetContext.h"
#include "app/sheets/connect/ConnectSheet.h"
#include "module/Encodings.h"

namespace vyn {

TCommsSheet::TCommsSheet(QWidget* sheet, TSheetContext& context, const TConnectSheet& connect)
    : CommsBaudBox(FindControl<QComboBox>(sheet, "CommsBaudBox")),
      CommsParityBox(FindControl<QComboBox>(sheet, "CommsParityBox")),
      CommsStopBox(FindControl<QComboBox>(sheet, "CommsStopBox")),
      ModbusDropOutputTime(FindControl<QTimeEdit>(sheet, "ModbusDropOutputTime")),
      Label146(FindControl<QLabel>(sheet, "Label146")),
      Label158(FindControl<QLabel>(sheet, "Label158")),
      SetCommsBtn(FindControl<QPushButton>(sheet, "SetCommsBtn")),
      context_(context),
      connect_(connect) {}

void TCommsSheet::ReadCommsSettings() {
  CommsBaudBox->setCurrentIndex(connect_.BaudRateBox->currentIndex());
  CommsParityBox->setCurrentIndex(connect_.ParityBox->currentIndex());
  CommsStopBox->setCurrentIndex(connect_.StopBitsBox->currentIndex());

  uint16_t units = 0;
  const bool answered = ReadHoldingRegisters(context_.Session.Link, RegDropOutputTime, 1, &units);
  if (answered) ModbusDropOutputTime->setTime(QTime(0, 0).addSecs(SecondsFromTimeUnits(units)));
  ModbusDropOutputTime->setVisible(answered);
  Label146->setVisible(answered);
  Label158->setVisible(answered);
}

}  // namespace vyn
