/*
 * Builds the digital part of a check sheet and looks its controls up again by name. The builders
 * in the sheets namespace create the groups, rows and buttons from a DigitalIONames table, and
 * DigitalIOControls searches the sheet with the same table. The sheet therefore has to be built
 * before DigitalIOControls is constructed. Controls start in the state that suits an unticked Edit
 * box and inputs that are off.
 */
#include "app/widgets/CheckSheetParts.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/widgets/SheetWidgets.h"

namespace vyn {

// Holds plain pointers to controls that belong to the sheet through their Qt parents, so this
// object must not be used after the sheet is gone.
DigitalIOControls::DigitalIOControls(const QWidget* sheet, const DigitalIONames& names)
    : DigitalInputLabels(FindControls<QLabel>(sheet, names.inputLabels)),
      EditBox(FindControl<QCheckBox>(sheet, names.editBox)),
      OutputGroup(FindControl<QGroupBox>(sheet, names.outputGroup)),
      OutputRadios(FindRadios(sheet, names.outputRadios)),
      SendButton(FindControl<QPushButton>(sheet, names.sendButton)),
      PulseOutCountTexts(FindControls<QLabel>(sheet, names.pulseOutCounts)),
      PulseOutTargetTexts(FindControls<QLabel>(sheet, names.pulseOutTargets)),
      EditTargetsButton(FindControl<QPushButton>(sheet, names.editTargetsButton)) {}

namespace sheets {
namespace {

constexpr int kRowsPerBlock = 8;  // channels per column block of a digital group
constexpr int kOffColumn = 1;

// A group of eight value boxes in one row under the captions DIO1 to DIO8.
QGroupBox* PulseOutputRow(QWidget* sheet, const QString& title, const names::NameSeries& boxes) {
  QGroupBox* group = NewGroup(sheet, title);
  QGridLayout* grid = NewGrid(group);
  const QStringList boxNames = names::Expand(boxes);
  // The captions sit in grid row 0 and the boxes in row 1, so box i stands under DIO(i + 1).
  AddCaptionRow(group, grid, 0, 0, ChannelCaptions("DIO", boxNames.size()));
  for (int i = 0; i < boxNames.size(); ++i)
    grid->addWidget(NewValueBox(group, boxNames[i], "0"), 1, i);
  CloseGrid(grid);
  return group;
}

}  // namespace

// The page's layout takes ownership of the row, which is returned empty for the caller to fill.
// Page row 0 is thereby taken.
QHBoxLayout* CheckSheetTopRow(QGridLayout* page) {
  auto* row = new QHBoxLayout;
  row->setSpacing(2 * kCellSpacing);
  page->addLayout(row, 0, 0);
  return row;
}

QGroupBox* DigitalInputsGroup(QWidget* sheet, const DigitalIONames& names) {
  QGroupBox* group = NewGroup(sheet, "Digital inputs");
  QGridLayout* grid = NewGrid(group);
  const QStringList labelNames = names::Expand(names.inputLabels);
  for (int i = 0; i < labelNames.size(); ++i) {
    QLabel* label = NewLabel(group, QStringLiteral("DIO%1").arg(i + 1), labelNames[i]);
    label->setEnabled(false);
    // Fills downwards, then across: DIO8 (i = 7) lands in row 7, column 0, and DIO9 (i = 8) in row
    // 0, column 1.
    grid->addWidget(label, i % kRowsPerBlock, i / kRowsPerBlock);
  }
  grid->setHorizontalSpacing(3 * kCellSpacing);
  CloseGrid(grid);
  return group;
}

// Lays the outputs out in blocks of eight, each using a caption column, an ON column and an OFF
// column, with one empty column between blocks. With 16 rows, block 0 uses grid columns 0 to 2 and
// block 1 uses columns 4 to 6.
QVBoxLayout* DigitalOutputsColumn(QWidget* sheet, const DigitalIONames& names) {
  const names::RadioTable& radios = names.outputRadios;
  auto* column = new QVBoxLayout;
  column->addWidget(NewCheckBox(sheet, names.editBox, "Edit"));
  QGroupBox* group = NewGroup(sheet, "Digital outputs", names.outputGroup);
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
    // Places a full eight rows per block, so the table's row count must be a multiple of eight;
    // otherwise the last block would read past its numbers.
    place.rowCount = kRowsPerBlock;
    // Column 3 is the gap before block 1; block 0 has no column before it.
    if (block > 0) grid->setColumnMinimumWidth(block * 4 - 1, 2 * kCellSpacing);
    for (QFrame* panel :
         AddRadioMatrix(group, grid, radios, {"ON", "OFF"}, captions, place, kOffColumn)) {
      // Qt keeps an explicitly disabled child disabled when its parent is enabled again, so
      // opening the outputs has to enable the buttons as well as their panels.
      panel->setEnabled(false);
      for (QRadioButton* radio : panel->findChildren<QRadioButton*>()) radio->setEnabled(false);
    }
  }
  QPushButton* send = NewButton(group, names.sendButton, "Send");
  send->setEnabled(false);
  // Row 9 lies below the header row and the eight channel rows; the button spans the three columns
  // of the first block.
  grid->addWidget(send, kRowsPerBlock + 1, 0, 1, 3, Qt::AlignLeft);
  CloseGrid(grid);
  column->addWidget(group, 0, Qt::AlignLeft);
  column->addStretch(1);
  return column;
}

void AddPulseOutputRows(QWidget* sheet, QGridLayout* page, const DigitalIONames& names) {
  page->addWidget(PulseOutputRow(sheet, "Pulse Output count", names.pulseOutCounts), 1, 0,
                  Qt::AlignLeft);
  page->addWidget(PulseOutputRow(sheet, "Pulse Output Target", names.pulseOutTargets), 2, 0,
                  Qt::AlignLeft);
  page->addWidget(NewButton(sheet, names.editTargetsButton, "Edit Targets"), 3, 0, Qt::AlignLeft);
}

QGroupBox* ValueColumnGroup(QWidget* sheet, const QString& title, const QString& header,
                            const QStringList& captions, const names::NameSeries& boxes,
                            const QString& text) {
  QGroupBox* group = NewGroup(sheet, title);
  QGridLayout* grid = NewGrid(group);
  if (!header.isEmpty()) AddCaptionRow(group, grid, 0, 1, {header});
  // Without a header the captions and boxes move up to grid row 0, so no empty row is left above
  // them.
  const int first = header.isEmpty() ? 0 : 1;
  AddCaptionColumn(group, grid, first, 0, captions);
  AddValueBoxColumn(group, grid, first, 1, names::Expand(boxes), text);
  CloseGrid(grid);
  return group;
}

}  // namespace sheets
}  // namespace vyn
