// The six configuration sheets of the analog modules: the DIP-switch setting that the
// wiring needs, "Save configuration", and the "Scale" matrix of range buttons.

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/sheets/config/ConfigSheets.h"
#include "app/sheets/config/DipSwitchPicture.h"
#include "app/widgets/SheetWidgets.h"
#include "module/ModuleCodes.h"
#include "module/RegisterMap.h"

namespace vyn {

using namespace sheets;

namespace {

// The range captions of a sheet's columns, and the captions of its rows without ALL.
QStringList RangeCaptions(const ConfigSheetDesign& design) {
  // The same three columns serve every sheet; only the caption table changes, so both tables need
  // at least three entries in matching column order.
  const char* const* ranges = design.currentRanges ? CurrentRanges : VoltageRanges;
  QStringList captions;
  for (int range = 0; range < 3; ++range) captions << ranges[range];
  return captions;
}

// InputPairs gives four captions, one for two neighboring inputs, while the channel cases give
// AnalogChannels captions. InputChannels breaks out of the switch to the final return, which also
// keeps a return on every path.
QStringList RowCaptions(const ConfigSheetDesign& design) {
  switch (design.rows) {
    case ConfigRows::InputPairs:
      return {"AIN1 - AIN2", "AIN3 - AIN4", "AIN5 - AIN6", "AIN7 - AIN8"};
    case ConfigRows::OutputChannels:
      return ChannelCaptions("AOT", AnalogChannels);
    case ConfigRows::InputChannels:
      break;
  }
  return ChannelCaptions("AIN", AnalogChannels);
}

// Position of "Source" in the caption list that ScaleGroup passes, checked at the start. The range
// matrix passes -1 instead of a column.
constexpr int kSourceColumn = 0;

QGroupBox* DipGroup(QWidget* sheet, const ConfigSheetDesign& design) {
  QGroupBox* group = NewGroup(sheet, "DIP switches");
  auto* column = new QVBoxLayout(group);
  auto* pictures = new QHBoxLayout;
  pictures->setSpacing(2 * group->fontMetrics().height());
  // An empty place in the picture list is a null pointer and is skipped. The pictures of one sheet
  // share the same switch word and differ by object name.
  for (const char* name : design.pictures) {
    if (name == nullptr) continue;
    auto* picture = new DipSwitchPicture(design.switchWord, group);
    picture->setObjectName(name);
    pictures->addWidget(picture);
  }
  pictures->addStretch(1);
  column->addLayout(pictures);
  column->addWidget(NewCheckBox(group, design.dipBox, "DIP switches set?"));
  QPushButton* save = NewButton(group, design.saveConfiguration, "Save configuration");
  save->setEnabled(design.saveConfigurationEnabled);
  column->addWidget(save, 0, Qt::AlignLeft);
  column->addStretch(1);
  return group;
}

// Places the matrix rows and, after a rule, the ALL row. Returns the panels.
QList<QFrame*> AddMatrixWithAllRow(QGroupBox* group, QGridLayout* grid,
                                   const names::RadioTable& table,
                                   const QStringList& columnCaptions,
                                   const QStringList& rowCaptions, int captionColumn,
                                   int firstColumn, int checkedColumn) {
  // The last row of the table belongs to ALL, so a table of nine rows has eight channel rows.
  const int channelRows = table.rows - 1;
  MatrixPlacement place;
  place.captionColumn = captionColumn;
  place.firstColumn = firstColumn;
  place.rowCount = channelRows;
  QList<QFrame*> panels =
      AddRadioMatrix(group, grid, table, columnCaptions, rowCaptions, place, checkedColumn);
  // Copying the channel placement keeps the ALL buttons in the same grid columns as the channel
  // buttons; only the row settings change.
  MatrixPlacement all = place;
  all.headerRow = -1;
  // With eight channel rows the channels take grid rows 1 to 8, row 9 stays free for the rule, and
  // ALL goes to row 10.
  all.firstGridRow = 1 + channelRows + 1;
  all.firstTableRow = channelRows;
  all.rowCount = 1;
  panels << AddRadioMatrix(group, grid, table, columnCaptions, rowCaptions, all, checkedColumn);
  return panels;
}

QGroupBox* ScaleGroup(QWidget* sheet, const ConfigSheetDesign& design) {
  QGroupBox* group = NewGroup(sheet, "Scale", design.scaleGroup);
  QGridLayout* grid = NewGrid(group);
  // Must stay the free row that AddMatrixWithAllRow leaves: nine table rows give row 9, between
  // the last channel and ALL.
  const int ruleRow = 1 + design.ranges.rows - 1;
  QStringList rows = RowCaptions(design);
  // Appended last because the ALL row is the last table row and its caption is taken by that
  // index.
  rows << "ALL";
  AddMatrixWithAllRow(group, grid, design.ranges, RangeCaptions(design), rows, 0, 1, -1);
  // Captions sit in column 0 and ranges start at 1, so the range count is also the last column
  // used.
  int lastColumn = design.ranges.columns;
  if (design.sourceSink != nullptr) {
    // With three ranges the gap is column 4, Source and Sink are columns 5 and 6, and the rule
    // below spans seven columns, 0 to 6.
    const int first = design.ranges.columns + 2;
    grid->setColumnMinimumWidth(first - 1, 2 * kCellSpacing);
    // No caption column here: these buttons share the grid rows of the range matrix, whose
    // captions already name them.
    AddMatrixWithAllRow(group, grid, *design.sourceSink, {"Source", "Sink"}, rows, -1, first,
                        kSourceColumn);
    lastColumn = first + design.sourceSink->columns - 1;
  }
  auto* rule = new QFrame(group);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  grid->addWidget(rule, ruleRow, 0, 1, lastColumn + 1);
  CloseGrid(grid);

  // Closed for editing until the DIP box is ticked.
  group->setEnabled(false);
  // Qt remembers a child's own disabled state apart from its parent's, so enabling the group later
  // does not enable these buttons; each needs its own setEnabled(true). This has to run after both
  // matrices exist, or their buttons would not be found.
  for (QRadioButton* radio : group->findChildren<QRadioButton*>()) radio->setEnabled(false);
  return group;
}

// Puts the DIP group on the left and the Scale group with its two module buttons on the right.
// What differs between the sheets comes from the design record, so a change here reaches all six.
void BuildConfigSheet(QWidget* sheet, const ConfigSheetDesign& design) {
  QGridLayout* page = NewGrid(sheet);
  page->addWidget(DipGroup(sheet, design), 0, 0, Qt::AlignTop);
  page->addWidget(ScaleGroup(sheet, design), 0, 1, Qt::AlignTop);
  page->addLayout(ButtonRow(sheet,
                            {{design.readButton, "Read from module"},
                             {design.saveScalesButton, "Save scales to module"}},
                            false),
                  1, 1);
  CloseGrid(page);
}

}  // namespace

void BuildSVinputSheet(QWidget* sheet) { BuildConfigSheet(sheet, names::SingleVoltInputSheet); }
void BuildDVinputSheet(QWidget* sheet) { BuildConfigSheet(sheet, names::DiffVoltInputSheet); }
void BuildSIinputSheet(QWidget* sheet) { BuildConfigSheet(sheet, names::SingleCurrInputSheet); }
void BuildDIinputSheet(QWidget* sheet) { BuildConfigSheet(sheet, names::DiffCurrInputSheet); }
void BuildVoutputSheet(QWidget* sheet) { BuildConfigSheet(sheet, names::VoltOutputSheet); }
void BuildIoutputSheet(QWidget* sheet) { BuildConfigSheet(sheet, names::CurrOutputSheet); }

}  // namespace vyn
