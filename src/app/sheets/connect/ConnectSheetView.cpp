// The Connect sheet: the group "MODBUS RTU Communications" and "Connect to Module".

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>

#include "app/sheets/connect/ConnectSheet.h"
#include "app/widgets/SheetWidgets.h"
#include "module/SerialSettings.h"

namespace vyn {

using namespace sheets;

// The object names given here are the ones TConnectSheet looks up, so renaming a control means
// changing both places.
void BuildConnectSheet(QWidget* sheet) {
  QGridLayout* page = NewGrid(sheet);
  QGroupBox* group = NewGroup(sheet, QStringLiteral("MODBUS RTU Communications"));
  QGridLayout* grid = NewGrid(group);
  // The captions fill rows 0 to 4 from the top; each control below is placed by hand in the row of
  // its caption, so a new setting needs both lists changed.
  AddCaptionColumn(group, grid, 0, 0,
                   {"Port: ", "Baud Rate: ", "Parity: ", "Stop bits: ", "Slave Adress:"});
  grid->addWidget(NewComboBox(group, "CommsPortBox", {"Com1", "Com2", "Com3", "Com4"}, 0, false), 0,
                  1);
  // The default is a position in BaudRateItems, so the two must be kept in step.
  grid->addWidget(NewComboBox(group, "BaudRateBox", BaudRateItems(), DefaultBaudRateIndex, false),
                  1, 1);
  grid->addWidget(NewComboBox(group, "ParityBox", ParityItems(), 0, false), 2, 1);
  grid->addWidget(NewComboBox(group, "StopBitsBox", StopBitsItems(), 0, false), 3, 1);
  auto* address = new QSpinBox(group);
  address->setObjectName("SpinEdit_SlaveAddress");
  // The range comes before the value: a new QSpinBox ends at 99 and would cut 100 down to 99.
  address->setRange(1, 100);
  address->setValue(100);
  grid->addWidget(address, 4, 1);
  CloseGrid(grid);

  page->addWidget(group, 0, 0);
  page->addWidget(NewButton(sheet, "ConnectButt", "Connect to Module"), 1, 0, Qt::AlignLeft);
  CloseGrid(page);
}

}  // namespace vyn
