// The live check sheets "DIO Check", "AIN Check" and "AOT Check": digital inputs and
// outputs, pulse-output counts and targets, and the analog values of the analog modules.

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/sheets/SheetBuilders.h"
#include "app/sheets/SheetWidgets.h"

namespace vyn::sheets {

namespace {

constexpr int kRowsPerBlock = 8;  // channels per column block of a digital group
constexpr int kOffColumn = 1;

// "Digital inputs": one label per input, captioned DIO1 and on, greyed while the input
// is off (all off at start); blocks of eight side by side.
QGroupBox* DigitalInputsGroup(QWidget* sheet, const names::NameSeries& labels) {
  QGroupBox* group = NewGroup(sheet, "Digital inputs");
  QGridLayout* grid = NewGrid(group);
  const QStringList labelNames = names::Expand(labels);
  for (int i = 0; i < labelNames.size(); ++i) {
    QLabel* label = NewLabel(group, QStringLiteral("DIO%1").arg(i + 1), labelNames[i]);
    label->setEnabled(false);
    grid->addWidget(label, i % kRowsPerBlock, i / kRowsPerBlock);
  }
  grid->setHorizontalSpacing(3 * kCellSpacing);
  CloseGrid(grid);
  return group;
}

// "Edit" box above the "Digital outputs" group: ON/OFF buttons per output (every OFF
// checked), all disabled with their panels and the "Send" button; the captions enabled.
QVBoxLayout* DigitalOutputsColumn(QWidget* sheet, const char* editBoxName, const char* groupName,
                                  const names::RadioTable& radios, const char* sendName) {
  auto* column = new QVBoxLayout;
  column->addWidget(NewCheckBox(sheet, editBoxName, "Edit"));
  QGroupBox* group = NewGroup(sheet, "Digital outputs", groupName);
  QGridLayout* grid = NewGrid(group);
  const QStringList captions = ChannelCaptions("DIO", radios.rows);
  for (int first = 0; first < radios.rows; first += kRowsPerBlock) {
    const int block = first / kRowsPerBlock;
    MatrixPlacement place;
    place.headerRow = 0;
    place.firstGridRow = 1;
    place.captionColumn = block * 4;
    place.firstColumn = block * 4 + 1;
    place.firstTableRow = first;
    place.rowCount = kRowsPerBlock;
    if (block > 0) grid->setColumnMinimumWidth(block * 4 - 1, 2 * kCellSpacing);
    for (QFrame* panel :
         AddRadioMatrix(group, grid, radios, {"ON", "OFF"}, captions, place, kOffColumn)) {
      panel->setEnabled(false);
      for (QRadioButton* radio : panel->findChildren<QRadioButton*>()) radio->setEnabled(false);
    }
  }
  QPushButton* send = NewButton(group, sendName, "Send");
  send->setEnabled(false);
  grid->addWidget(send, kRowsPerBlock + 1, 0, 1, 3, Qt::AlignLeft);
  CloseGrid(grid);
  column->addWidget(group, 0, Qt::AlignLeft);
  column->addStretch(1);
  return column;
}

// A group of eight value boxes in one row under the captions DIO1 to DIO8.
QGroupBox* PulseOutputRow(QWidget* sheet, const QString& title, const names::NameSeries& boxes,
                          const QString& text) {
  QGroupBox* group = NewGroup(sheet, title);
  QGridLayout* grid = NewGrid(group);
  const QStringList boxNames = names::Expand(boxes);
  AddCaptionRow(group, grid, 0, 0, ChannelCaptions("DIO", boxNames.size()));
  for (int i = 0; i < boxNames.size(); ++i)
    grid->addWidget(NewValueBox(group, boxNames[i], text), 1, i);
  CloseGrid(grid);
  return group;
}

// A group of value boxes in one column beside the captions `captions`.
QGroupBox* ValueColumnGroup(QWidget* sheet, const QString& title, const QString& header,
                            const QStringList& captions, const names::NameSeries& boxes,
                            const QString& text) {
  QGroupBox* group = NewGroup(sheet, title);
  QGridLayout* grid = NewGrid(group);
  if (!header.isEmpty()) AddCaptionRow(group, grid, 0, 1, {header});
  const int first = header.isEmpty() ? 0 : 1;
  AddCaptionColumn(group, grid, first, 0, captions);
  AddValueBoxColumn(group, grid, first, 1, names::Expand(boxes), text);
  CloseGrid(grid);
  return group;
}

// The groups of the top row of a check sheet, side by side from the left.
QHBoxLayout* TopRow(QGridLayout* page) {
  auto* row = new QHBoxLayout;
  row->setSpacing(2 * kCellSpacing);
  page->addLayout(row, 0, 0);
  return row;
}

// Pulse-output count and target rows with the "Edit Targets" button, under the top row.
void AddPulseOutputRows(QWidget* sheet, QGridLayout* page, const names::NameSeries& counts,
                        const names::NameSeries& targets, const char* editTargetsName) {
  page->addWidget(PulseOutputRow(sheet, "Pulse Output count", counts, "0"), 1, 0, Qt::AlignLeft);
  page->addWidget(PulseOutputRow(sheet, "Pulse Output Target", targets, "0"), 2, 0, Qt::AlignLeft);
  page->addWidget(NewButton(sheet, editTargetsName, "Edit Targets"), 3, 0, Qt::AlignLeft);
}

}  // namespace

void BuildDIOCheckSheet(QWidget* sheet) {
  QGridLayout* page = NewGrid(sheet);
  QHBoxLayout* top = TopRow(page);
  top->addWidget(DigitalInputsGroup(sheet, names::DIODigitalInputLabels), 0, Qt::AlignTop);
  top->addLayout(DigitalOutputsColumn(sheet, "DOUTEditCheckBox", "GroupBox4",
                                      names::DIOOutputRadios, "DOUTSendBut"));
  auto* pulseInputs = new QVBoxLayout;
  const QStringList inputs = ChannelCaptions("DIO", 4);
  pulseInputs->addWidget(
      ValueColumnGroup(sheet, "Pulse Input count", {}, inputs, names::DIOPulseInCountTexts, "0"));
  pulseInputs->addWidget(
      ValueColumnGroup(sheet, "Pulse Input rate", {}, inputs, names::DIOPulseInRateTexts, "0"));
  pulseInputs->addStretch(1);
  top->addLayout(pulseInputs);
  top->addStretch(1);
  AddPulseOutputRows(sheet, page, names::DIOPulseOutCountTexts, names::DIOPulseOutTargetTexts,
                     "DIOCheckEditButton");
  CloseGrid(page);
}

void BuildAINCheckSheet(QWidget* sheet) {
  QGridLayout* page = NewGrid(sheet);
  QHBoxLayout* top = TopRow(page);
  top->addWidget(ValueColumnGroup(sheet, "Analog Inputs", "Scaled", ChannelCaptions("AIN", 8),
                                  names::AINScaledTexts, {}),
                 0, Qt::AlignTop);
  top->addWidget(DigitalInputsGroup(sheet, names::AINDigitalInputLabels), 0, Qt::AlignTop);
  top->addLayout(DigitalOutputsColumn(sheet, "AINCheck_DOUTEditCheckBox", "GroupBox12",
                                      names::AINOutputRadios, "Button3"));
  top->addStretch(1);
  AddPulseOutputRows(sheet, page, names::AINPulseOutCountTexts, names::AINPulseOutTargetTexts,
                     "AINCheckEditButton");
  CloseGrid(page);
}

void BuildAOTCheckSheet(QWidget* sheet) {
  QGridLayout* page = NewGrid(sheet);
  QHBoxLayout* top = TopRow(page);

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

  top->addWidget(DigitalInputsGroup(sheet, names::AOTDigitalInputLabels), 0, Qt::AlignTop);
  top->addLayout(DigitalOutputsColumn(sheet, "AOTCheck_DOUTEditCheckBox", "GroupBox21",
                                      names::AOTOutputRadios, "Button4"));
  top->addStretch(1);
  AddPulseOutputRows(sheet, page, names::AOTPulseOutCountTexts, names::AOTPulseOutTargetTexts,
                     "AOTCheckEditButton");
  CloseGrid(page);
}

}  // namespace vyn::sheets
