// "Pulse Inputs Setup" (maximum rates of DIO1 to DIO4) and "Pulsed Outputs Setup"
// (update times of DIO1 to DIO8).

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimeEdit>

#include "app/sheets/pulse/PulseSheets.h"
#include "app/widgets/SheetWidgets.h"

namespace vyn {

using namespace sheets;

// The heading row moves the channels one row down: the control with index i is in grid row 1 + i,
// so DIO1 is in row 1 and DIO4 in row 4.
void BuildDIOSetupSheet(QWidget* sheet) {
  QGridLayout* page = NewGrid(sheet);
  QGroupBox* group = NewGroup(sheet, "Pulsed Inputs");
  QGridLayout* grid = NewGrid(group);
  // The heading spans two columns, the edits and their "Hz" units.
  grid->addWidget(NewLabel(group, "Maximum pulses rate"), 0, 1, 1, 2, Qt::AlignLeft);
  grid->addWidget(NewLabel(group, "Div 10", "Label_Div10"), 0, 3, Qt::AlignHCenter);
  AddCaptionColumn(group, grid, 1, 0, ChannelCaptions("DIO", 4));
  AddEditColumn(group, grid, 1, 1, names::Expand(names::DIOMaxRateEdits));
  const QStringList div10 = names::Expand(names::DIODiv10Boxes);
  // Captions, edits and boxes are placed by separate calls and line up only because all of them
  // count four channels from row 1. A change of one count needs the others changed too.
  for (int i = 0; i < div10.size(); ++i) {
    grid->addWidget(NewLabel(group, "Hz"), 1 + i, 2);
    grid->addWidget(NewCheckBox(group, div10[i]), 1 + i, 3, Qt::AlignHCenter);
  }
  CloseGrid(grid);

  page->addWidget(group, 0, 0);
  page->addLayout(ButtonRow(sheet,
                            {{"DIOSetupReadVYNButton", "Read from module"},
                             {"DIOSetupSaveButton", "Save Max Rates"}},
                            false),
                  1, 0);
  CloseGrid(page);
}

// Without a heading row the index is the grid row itself, so DIO1 is in row 0 and DIO8 in row 7.
void BuildPoutSetupSheet(QWidget* sheet) {
  QGridLayout* page = NewGrid(sheet);
  QGroupBox* group = NewGroup(sheet, "Pulse Out Update Time");
  QGridLayout* grid = NewGrid(group);
  AddCaptionColumn(group, grid, 0, 0, ChannelCaptions("DIO", 8));
  const QStringList pickers = names::Expand(names::PulseOutTimePickers);
  // The series sets the number of pickers, while the captions use a fixed 8; the two must agree.
  for (int i = 0; i < pickers.size(); ++i) {
    grid->addWidget(NewTimePicker(group, pickers[i]), i, 1);
    grid->addWidget(NewLabel(group, "mm:ss"), i, 2);
  }
  CloseGrid(grid);

  page->addWidget(group, 0, 0);
  page->addLayout(ButtonRow(sheet,
                            {{"PoutSetupReadVYNButton", "Read from module"},
                             {"PoutSetupSaveButton", "Save Update Times"}},
                            true),
                  1, 0);
  CloseGrid(page);
}

}  // namespace vyn
