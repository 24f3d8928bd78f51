// "AIN Calibration" and "AOT Calibration": the two-point calculation grid, the span and
// offset per channel, and (AOT) the one value that drives all eight outputs.

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "app/sheets/calibration/CalibrationSheets.h"
#include "app/widgets/SheetWidgets.h"

namespace vyn {

using namespace sheets;

namespace {

constexpr int kHeaderRows = 2;  // caption, then "Copy to" / "grid" and "(dec)" second lines

// Data rows of both groups get one height, so the rows of the two groups line up.
int DataRowHeight(QWidget* sheet) {
  // Both widgets are never shown; they only measure the sheet's font. The larger result counts
  // because the calculation grid has copy buttons in its rows and the calibration group has none.
  // An entry hint of 22 and a font height of 16 give max(22, 16 + 8) = 24.
  QLineEdit probe;
  probe.setFont(sheet->font());
  QPushButton copy;
  copy.setFont(sheet->font());
  return std::max(probe.sizeHint().height(), copy.fontMetrics().height() + 8);
}

// Data row 0 is grid row 2, below the captions. The height is a minimum: a row whose contents need
// more still grows, and then only in its own group.
void SetRowHeights(QGridLayout* grid, int rows, int height) {
  for (int row = 0; row < rows; ++row) grid->setRowMinimumHeight(kHeaderRows + row, height);
}

// Column 0 holds the channel captions, 1 the live raw values, 2 and 5 the copy buttons, 3 and 4
// the low point, 6 and 7 the high point. The two caption lists depend on these numbers, so a moved
// column has to move in them as well.
QGroupBox* CalculationGrid(QWidget* sheet, const CalibrationSheetDesign& design, int rowHeight) {
  QGroupBox* group = NewGroup(sheet, "Calculation Grid");
  QGridLayout* grid = NewGrid(group);
  const QStringList captions = ChannelCaptions(design.channelPrefix, 8);
  AddCaptionRow(
      group, grid, 0, 1,
      {"Live raw", "Copy to", "Raw Low", "Reading low", "Copy to", "Raw High", "Reading high"});
  const QString dec = design.readingsInDecimalNote ? QStringLiteral("(dec)") : QString();
  // This second line starts at column 2, one further right than the first. "grid" therefore falls
  // under "Copy to" in columns 2 and 5, and the note under the readings in columns 4 and 7; the
  // empty entries hold the places of the raw columns.
  AddCaptionRow(group, grid, 1, 2, {"grid", {}, dec, "grid", {}, dec});
  AddCaptionColumn(group, grid, kHeaderRows, 0, captions);
  AddValueBoxColumn(group, grid, kHeaderRows, 1, names::Expand(design.liveRaw));
  const QStringList low = names::Expand(design.copyLow);
  const QStringList high = names::Expand(design.copyHigh);
  // Each copy series must expand to at least eight names, as the loop indexes both lists without
  // checking their length.
  for (int i = 0; i < 8; ++i) {
    grid->addWidget(NewCopyButton(group, low[i], "Copy live raw to Raw Low"), kHeaderRows + i, 2,
                    Qt::AlignHCenter);
    grid->addWidget(NewCopyButton(group, high[i], "Copy live raw to Raw High"), kHeaderRows + i, 5,
                    Qt::AlignHCenter);
  }
  AddEditColumn(group, grid, kHeaderRows, 3, names::Expand(design.rawLow));
  AddEditColumn(group, grid, kHeaderRows, 4, names::Expand(design.readingLow));
  AddEditColumn(group, grid, kHeaderRows, 6, names::Expand(design.rawHigh));
  AddEditColumn(group, grid, kHeaderRows, 7, names::Expand(design.readingHigh));
  SetRowHeights(grid, 8, rowHeight);
  // Grid row 10, just below the channel rows 2 to 9, across the two low point columns.
  grid->addWidget(NewButton(group, design.clearGrid, "Clear grid"), kHeaderRows + 8, 3, 1, 2,
                  Qt::AlignLeft);
  CloseGrid(grid);
  return group;
}

// These entries are the working copy of the calibration: calculating, reading, defaults and
// converting fill them, and a save takes its values from them.
QGroupBox* CalibrationGroup(QWidget* sheet, const CalibrationSheetDesign& design, int rowHeight) {
  QGroupBox* group = NewGroup(sheet, "Calibration");
  QGridLayout* grid = NewGrid(group);
  AddCaptionRow(group, grid, 0, 1, {" "});  // stands beside the first caption row of the grid
  AddCaptionRow(group, grid, 1, 1, {"SPAN", "OFFSET"});
  AddCaptionColumn(group, grid, kHeaderRows, 0, ChannelCaptions(design.channelPrefix, 8));
  AddEditColumn(group, grid, kHeaderRows, 1, names::Expand(design.span));
  AddEditColumn(group, grid, kHeaderRows, 2, names::Expand(design.offset));
  SetRowHeights(grid, 8, rowHeight);
  CloseGrid(grid);
  return group;
}

QHBoxLayout* CalibrationButtons(QWidget* sheet, const CalibrationSheetDesign& design) {
  auto* row = NewButtonRow();
  row->addWidget(NewButton(sheet, design.calculate, "Calculate from grid"));
  row->addWidget(NewButton(sheet, design.save, "Save to module"));
  row->addWidget(NewButton(sheet, design.read, "Read from module"));
  row->addWidget(NewButton(sheet, design.defaults, "Default values"));
  // Without a name there is no button, which matches the null pointer that CalibrationControls
  // keeps in that case.
  if (design.convert != nullptr)
    row->addWidget(NewButton(sheet, design.convert, "Convert to $0000 - $FFFF"));
  row->addStretch(1);
  return row;
}

// The page grid is returned still open: row 0 holds the two groups and row 1 the buttons across
// both columns. The caller adds its own rows from row 2 on and then calls CloseGrid.
QGridLayout* BuildCalSheet(QWidget* sheet, const CalibrationSheetDesign& design) {
  QGridLayout* page = NewGrid(sheet);
  const int rowHeight = DataRowHeight(sheet);
  page->addWidget(CalculationGrid(sheet, design, rowHeight), 0, 0, Qt::AlignTop);
  page->addWidget(CalibrationGroup(sheet, design, rowHeight), 0, 1, Qt::AlignTop);
  page->addLayout(CalibrationButtons(sheet, design), 1, 0, 1, 2);
  return page;
}

// "Analog output": "All AOT" drives every output; "Low" and "High" set it to the bottom
// or the top of the output range. Neither is checked at start.
QGroupBox* AnalogOutputGroup(QWidget* sheet) {
  QGroupBox* group = NewGroup(sheet, "Analog output");
  QGridLayout* grid = NewGrid(group);
  AddCaptionRow(group, grid, 0, 1, {"Scaled"});
  grid->addWidget(NewLabel(group, "All AOT"), 1, 0);
  grid->addWidget(NewEdit(group, names::AOTCalAllEdit), 1, 1);
  // Both radio buttons get the group as parent, which makes Qt treat them as exclusive: checking
  // one unchecks the other. Their object names must match the lookups in the TCalibrationSheets
  // constructor.
  auto* low = new QRadioButton("Low", group);
  low->setObjectName("AOTCalLowButton");
  auto* high = new QRadioButton("High", group);
  high->setObjectName("AOTCalHighButton");
  grid->addWidget(low, 1, 2);
  grid->addWidget(high, 1, 3);
  CloseGrid(grid);
  return group;
}

}  // namespace

void BuildAINCalSheet(QWidget* sheet) { CloseGrid(BuildCalSheet(sheet, names::AINCalSheet)); }

void BuildAOTCalSheet(QWidget* sheet) {
  QGridLayout* page = BuildCalSheet(sheet, names::AOTCalSheet);
  // Row 2 is the first one BuildCalSheet leaves free. The group goes in before the grid is closed.
  page->addWidget(AnalogOutputGroup(sheet), 2, 0, Qt::AlignLeft);
  CloseGrid(page);
}

}  // namespace vyn
