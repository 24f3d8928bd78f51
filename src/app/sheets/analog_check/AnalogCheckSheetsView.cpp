// "AIN Check" and "AOT Check": the analog values beside the part that every check
// sheet has (digital inputs and outputs, pulse-output rows).

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "app/sheets/analog_check/AnalogCheckSheets.h"
#include "app/widgets/SheetWidgets.h"

namespace vyn {

using namespace sheets;

namespace {

// The digital inputs and outputs after the analog groups, then the pulse-output rows.
void AddDigitalIO(QWidget* sheet, QGridLayout* page, QHBoxLayout* top,
                  const DigitalIONames& digital) {
  top->addWidget(DigitalInputsGroup(sheet, digital), 0, Qt::AlignTop);
  top->addLayout(DigitalOutputsColumn(sheet, digital));
  top->addStretch(1);
  AddPulseOutputRows(sheet, page, digital);
  CloseGrid(page);
}

}  // namespace

void BuildAINCheckSheet(QWidget* sheet) {
  QGridLayout* page = NewGrid(sheet);
  QHBoxLayout* top = CheckSheetTopRow(page);
  top->addWidget(ValueColumnGroup(sheet, "Analog Inputs", "Scaled", ChannelCaptions("AIN", 8),
                                  names::AINScaledTexts, {}),
                 0, Qt::AlignTop);
  AddDigitalIO(sheet, page, top, names::AINCheckDigitalIO);
}

void BuildAOTCheckSheet(QWidget* sheet) {
  QGridLayout* page = NewGrid(sheet);
  QHBoxLayout* top = CheckSheetTopRow(page);

  QGroupBox* outputs = NewGroup(sheet, "Analog Outputs");
  QGridLayout* grid = NewGrid(outputs);
  AddCaptionRow(outputs, grid, 0, 1, {"Scaled"});
  AddCaptionColumn(outputs, grid, 1, 0, ChannelCaptions("AOT", 8));
  AddEditColumn(outputs, grid, 1, 1, names::Expand(names::AOTScaledEdits));
  CloseGrid(grid);
  top->addWidget(outputs, 0, Qt::AlignTop);

  QGroupBox* copy = NewGroup(sheet, "Copy to All");
  auto* copyGrid = NewGrid(copy);
  copyGrid->addWidget(NewButton(copy, "AOTCheckCopyButton", "<-- Copy"), 0, 0);
  copyGrid->addWidget(NewEdit(copy, "AOTCheckCopyFrom"), 0, 1);
  top->addWidget(copy, 0, Qt::AlignTop);

  AddDigitalIO(sheet, page, top, names::AOTCheckDigitalIO);
}

}  // namespace vyn
