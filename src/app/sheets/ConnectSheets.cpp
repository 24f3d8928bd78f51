// The Connect sheet (the tool's own port settings) and the Comms sheet (the settings
// written into the module).

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>

#include "app/sheets/SheetBuilders.h"
#include "app/sheets/SheetWidgets.h"

namespace vyn::sheets {

namespace {

// The Connect and Comms sheets fill their combo boxes from these three lists, so one index means
// the same setting on both. Changing the order of entries changes what a stored or preset index
// selects.
const QStringList kBaudRates{"1200",  "2400",  "4800",  "9600",  "14400", "19200",
                             "28800", "38400", "57600", "76800", "115200"};
const QStringList kParities{"None", "Odd", "Even"};
const QStringList kStopBits{"1", "2"};
// An index into kBaudRates, not a rate: counting from 0, "1200" is 0, "2400" is 1, "4800" is 2 and
// "9600" is 3. A rate inserted before "9600" means raising this number too.
constexpr int kBaud9600 = 3;

}  // namespace

void BuildConnectSheet(QWidget* sheet) {
  QGridLayout* page = NewGrid(sheet);
  QGroupBox* group = NewGroup(sheet, QStringLiteral("MODBUS RTU Communications"));
  QGridLayout* grid = NewGrid(group);
  // The five captions stand in the order of grid rows 0 to 4, where the code below places the
  // matching controls in column 1. A new setting needs its caption and its control at the same
  // row.
  AddCaptionColumn(group, grid, 0, 0,
                   {"Port: ", "Baud Rate: ", "Parity: ", "Stop bits: ", "Slave Adress:"});
  grid->addWidget(NewComboBox(group, "CommsPortBox", {"Com1", "Com2", "Com3", "Com4"}, 0, false), 0,
                  1);
  grid->addWidget(NewComboBox(group, "BaudRateBox", kBaudRates, kBaud9600, false), 1, 1);
  grid->addWidget(NewComboBox(group, "ParityBox", kParities, 0, false), 2, 1);
  grid->addWidget(NewComboBox(group, "StopBitsBox", kStopBits, 0, false), 3, 1);
  auto* address = new QSpinBox(group);
  address->setObjectName("SpinEdit_SlaveAddress");
  // The range has to come before the value. A new QSpinBox stops at 99, so setting 100 first would
  // be clamped to 99 and stay there when the range is widened.
  address->setRange(1, 100);
  address->setValue(100);
  grid->addWidget(address, 4, 1);
  CloseGrid(grid);

  page->addWidget(group, 0, 0);
  page->addWidget(NewButton(sheet, "ConnectButt", "Connect to Module"), 1, 0, Qt::AlignLeft);
  CloseGrid(page);
}

void BuildCommsSheet(QWidget* sheet) {
  QGridLayout* page = NewGrid(sheet);
  QLabel* note = NewLabel(sheet,
                          "Note: Clicking the Set comms button will change the communications "
                          "settings of the module to those displayed here. You must reset the "
                          "module for the new comms settings to take effect.",
                          "Label374");
  note->setWordWrap(true);
  // Word wrap alone lets the label grow as wide as the layout allows. The limit is the width of 60
  // letters "n" in the label's own font, so the line length follows the font size.
  note->setMaximumWidth(TextWidth(note, QString(60, QLatin1Char('n'))));

  QGroupBox* group = NewGroup(sheet, "Set 708K Comms", "GroupBox35");
  QGridLayout* grid = NewGrid(group);
  AddCaptionColumn(group, grid, 0, 0, {"Baud Rate: ", "Parity: ", "Stop bits: "});
  grid->addWidget(NewComboBox(group, "CommsBaudBox", kBaudRates, kBaud9600, true), 0, 1);
  grid->addWidget(NewComboBox(group, "CommsParityBox", kParities, 0, true), 1, 1);
  grid->addWidget(NewComboBox(group, "CommsStopBox", kStopBits, 0, true), 2, 1);
  grid->addWidget(NewLabel(group, "Modbus Output Timeout:", "Label146"), 3, 0);
  grid->addWidget(NewTimePicker(group, "ModbusDropOutputTime"), 3, 1);
  grid->addWidget(NewLabel(group, "mm:ss", "Label158"), 3, 2);
  grid->addWidget(NewButton(group, "SetCommsBtn", "Set comms"), 4, 0, Qt::AlignLeft);
  CloseGrid(grid);

  page->addWidget(note, 0, 0);
  // Left alignment keeps the group at its preferred width instead of stretching it across the page
  // column.
  page->addWidget(group, 1, 0, Qt::AlignLeft);
  CloseGrid(page);
}

}  // namespace vyn::sheets
