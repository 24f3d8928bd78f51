// "DIO Check": digital inputs, digital outputs, pulse-input counts and rates, and the
// pulse-output rows.

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "app/sheets/dio_check/DIOCheckSheet.h"
#include "app/widgets/SheetWidgets.h"

namespace vyn {

using namespace sheets;

void BuildDIOCheckSheet(QWidget* sheet) {
  const DigitalIONames& digital = names::DIOCheckDigitalIO;
  QGridLayout* page = NewGrid(sheet);
  QHBoxLayout* top = CheckSheetTopRow(page);
  top->addWidget(DigitalInputsGroup(sheet, digital), 0, Qt::AlignTop);
  top->addLayout(DigitalOutputsColumn(sheet, digital));
  auto* pulseInputs = new QVBoxLayout;
  const QStringList inputs = ChannelCaptions("DIO", 4);
  pulseInputs->addWidget(
      ValueColumnGroup(sheet, "Pulse Input count", {}, inputs, names::DIOPulseInCountTexts, "0"));
  pulseInputs->addWidget(
      ValueColumnGroup(sheet, "Pulse Input rate", {}, inputs, names::DIOPulseInRateTexts, "0"));
  pulseInputs->addStretch(1);
  // A count may also show as eleven characters in decimal.
  for (const QString& name : names::Expand(names::DIOPulseInCountTexts)) {
    auto* box = sheet->findChild<QLabel*>(name);
    box->setFixedWidth(std::max(box->width(), TextWidth(box, QStringLiteral("-2147483648")) + 10));
  }
  top->addLayout(pulseInputs);
  top->addStretch(1);
  AddPulseOutputRows(sheet, page, digital);
  CloseGrid(page);
}

}  // namespace vyn
