// The Comms sheet: the note on the reset, the group "Set 708K Comms" and "Set comms".

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>

#include "app/sheets/comms/CommsSheet.h"
#include "app/widgets/SheetWidgets.h"
#include "module/SerialSettings.h"

namespace vyn {

using namespace sheets;

// The object names given here are the ones the TCommsSheet constructor searches for, so the sheet
// must be built first and a renamed control must be renamed in both places.
void BuildCommsSheet(QWidget* sheet) {
  QGridLayout* page = NewGrid(sheet);
  QLabel* note = NewLabel(sheet,
                          "Note: Clicking the Set comms button will change the communications "
                          "settings of the module to those displayed here. You must reset the "
                          "module for the new comms settings to take effect.",
                          "Label374");
  note->setWordWrap(true);
  // The width limit is measured as sixty letters n in place of a fixed pixel count, and word wrap
  // breaks the note within it.
  note->setMaximumWidth(TextWidth(note, QString(60, QLatin1Char('n'))));

  QGroupBox* group = NewGroup(sheet, "Set 708K Comms", "GroupBox35");
  QGridLayout* grid = NewGrid(group);
  AddCaptionColumn(group, grid, 0, 0, {"Baud Rate: ", "Parity: ", "Stop bits: "});
  // These starting choices last until ReadCommsSettings copies the connect sheet's selections over
  // them.
  grid->addWidget(NewComboBox(group, "CommsBaudBox", BaudRateItems(), DefaultBaudRateIndex, true),
                  0, 1);
  grid->addWidget(NewComboBox(group, "CommsParityBox", ParityItems(), 0, true), 1, 1);
  grid->addWidget(NewComboBox(group, "CommsStopBox", StopBitsItems(), 0, true), 2, 1);
  // Unlike the three captions above, this one has an object name, because ReadCommsSettings shows
  // or hides it together with the picker and the "mm:ss" label.
  grid->addWidget(NewLabel(group, "Modbus Output Timeout:", "Label146"), 3, 0);
  grid->addWidget(NewTimePicker(group, "ModbusDropOutputTime"), 3, 1);
  grid->addWidget(NewLabel(group, "mm:ss", "Label158"), 3, 2);
  grid->addWidget(NewButton(group, "SetCommsBtn", "Set comms"), 4, 0, Qt::AlignLeft);
  CloseGrid(grid);

  page->addWidget(note, 0, 0);
  page->addWidget(group, 1, 0, Qt::AlignLeft);
  CloseGrid(page);
}

}  // namespace vyn
