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

#include "app/sheets/DipSwitchPicture.h"
#include "app/sheets/SheetBuilders.h"
#include "app/sheets/SheetWidgets.h"

namespace vyn::sheets {

namespace {

// Describes one sheet for BuildConfigSheet. The builders below fill it by position, so moving or
// inserting a field means changing the six lists too; two neighbouring strings swapped would still
// compile.
struct ConfigSheetDesign {
  const char* dipBox;
  const char* saveConfiguration;
  bool saveConfigurationEnabled;  // the output sheets save without the DIP box ticked
  // A null entry is skipped, so a sheet with one picture leaves the second null.
  const char* pictures[2];        // one picture, or two side by side
  quint16 switchWord;
  const char* scaleGroup;
  // Held by reference, so the table must outlive the design. Its last row is the ALL row, which
  // makes it one row longer than rowCaptions.
  const names::RadioTable& ranges;
  QStringList rangeCaptions;
  QStringList rowCaptions;  // without the ALL row
  // Null when the sheet has no Source/Sink columns; otherwise its rows must match those of ranges,
  // since both matrices share the grid rows and captions.
  const names::RadioTable* sourceSink;
  const char* readButton;
  const char* saveScalesButton;
};

// The order follows the columns of the radio table, so a caption moved here would label another
// button.
const QStringList kVoltRanges{"0 to 5V", "0 to 10V", "1 to 5V"};
const QStringList kCurrentRanges{"0 to 10mA", "0 to 20mA", "4 to 20mA"};
const QStringList kPairs{"AIN1 - AIN2", "AIN3 - AIN4", "AIN5 - AIN6", "AIN7 - AIN8"};
// Column index of the button checked at start in the Source/Sink matrix; the range matrix gets -1
// instead, which matches no column.
constexpr int kSourceColumn = 0;

QGroupBox* DipGroup(QWidget* sheet, const ConfigSheetDesign& design) {
  QGroupBox* group = NewGroup(sheet, "DIP switches");
  auto* column = new QVBoxLayout(group);
  auto* pictures = new QHBoxLayout;
  pictures->setSpacing(2 * group->fontMetrics().height());
  for (const char* name : design.pictures) {
    if (name == nullptr) continue;
    // Two pictures on one sheet are drawn from the same switch word and differ in object name.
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
  // Leaves out the ALL row: a table of nine rows has eight channel rows, at table indexes 0 to 7,
  // and ALL at index 8.
  const int channelRows = table.rows - 1;
  MatrixPlacement place;
  place.captionColumn = captionColumn;
  place.firstColumn = firstColumn;
  place.rowCount = channelRows;
  QList<QFrame*> panels =
      AddRadioMatrix(group, grid, table, columnCaptions, rowCaptions, place, checkedColumn);
  MatrixPlacement all = place;
  // The column headings already stand above the channel rows, so the ALL row is placed without a
  // header.
  all.headerRow = -1;
  // Skips the heading row, the channel rows and one row for the rule. With eight channel rows the
  // rule is in grid row 9 and ALL in row 10; with four pairs they are in rows 5 and 6.
  all.firstGridRow = 1 + channelRows + 1;
  all.firstTableRow = channelRows;
  all.rowCount = 1;
  panels << AddRadioMatrix(group, grid, table, columnCaptions, rowCaptions, all, checkedColumn);
  return panels;
}

QGroupBox* ScaleGroup(QWidget* sheet, const ConfigSheetDesign& design) {
  QGroupBox* group = NewGroup(sheet, "Scale", design.scaleGroup);
  QGridLayout* grid = NewGrid(group);
  // Must agree with the gap that AddMatrixWithAllRow leaves before its ALL row; nine table rows
  // give 9 here.
  const int ruleRow = 1 + design.ranges.rows - 1;
  QStringList rows = design.rowCaptions;
  // Appended last because row captions are matched to table rows by index, and ALL is the table's
  // last row.
  rows << "ALL";
  AddMatrixWithAllRow(group, grid, design.ranges, design.rangeCaptions, rows, 0, 1, -1);
  int lastColumn = design.ranges.columns;
  if (design.sourceSink != nullptr) {
    // Leaves one empty column as a gap. Three range columns occupy 1 to 3 beside the captions in
    // 0, so the gap is column 4 and Source and Sink take 5 and 6.
    const int first = design.ranges.columns + 2;
    grid->setColumnMinimumWidth(first - 1, 2 * kCellSpacing);
    // The caption column is -1 because the range matrix has already put the row captions at the
    // left.
    AddMatrixWithAllRow(group, grid, *design.sourceSink, {"Source", "Sink"}, rows, -1, first,
                        kSourceColumn);
    lastColumn = first + design.sourceSink->columns - 1;
  }
  auto* rule = new QFrame(group);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  // Spans from the caption column through the last button column: lastColumn is 3 without
  // Source/Sink, giving a span of 4, and 6 with it, giving 7.
  grid->addWidget(rule, ruleRow, 0, 1, lastColumn + 1);
  CloseGrid(grid);

  // Closed for editing until the DIP box is ticked.
  group->setEnabled(false);
  // Each button is also disabled by itself, so enabling the group alone does not open them; the
  // buttons must be enabled too. The search has to follow the matrices, since it finds just the
  // buttons that exist by then.
  for (QRadioButton* radio : group->findChildren<QRadioButton*>()) radio->setEnabled(false);
  return group;
}

void BuildConfigSheet(QWidget* sheet, const ConfigSheetDesign& design) {
  QGridLayout* page = NewGrid(sheet);
  page->addWidget(DipGroup(sheet, design), 0, 0, Qt::AlignTop);
  page->addWidget(ScaleGroup(sheet, design), 0, 1, Qt::AlignTop);
  // These buttons are children of the sheet, not of the "Scale" group, so disabling that group
  // does not reach them.
  page->addLayout(ButtonRow(sheet,
                            {{design.readButton, "Read from module"},
                             {design.saveScalesButton, "Save scales to module"}},
                            false),
                  1, 1);
  CloseGrid(page);
}

}  // namespace

void BuildSVinputSheet(QWidget* sheet) {
  BuildConfigSheet(sheet, {"S_VINDipTickBox",
                           "S_VINCfgSaveButton",
                           false,
                           {"Image1", nullptr},
                           0x0000,
                           "VINScaleBox",
                           names::AINSingleVoltRadios,
                           kVoltRanges,
                           ChannelCaptions("AIN", 8),
                           nullptr,
                           "S_VIN_ReadVYNButton",
                           "S_VINScaleSaveButton"});
}

// Uses the same switch word as the sheet with single inputs, so the two pictures look alike; the
// rows differ, four pairs here against eight channels there.
void BuildDVinputSheet(QWidget* sheet) {
  BuildConfigSheet(sheet, {"D_VINDipTickBox",
                           "D_VINCfgSaveButton",
                           false,
                           {"Image2", nullptr},
                           0x0000,
                           "D_VINScaleBox",
                           names::AINDiffVoltRadios,
                           kVoltRanges,
                           kPairs,
                           nullptr,
                           "D_VIN_ReadVYNButton",
                           "D_VINScaleSaveButton"});
}

void BuildSIinputSheet(QWidget* sheet) {
  BuildConfigSheet(sheet, {"S_IINDipTickBox",
                           "S_IINCfgSaveButton",
                           false,
                           {"Image3", nullptr},
                           0x06DB,
                           "IINScaleBox",
                           names::AINSingleCurrRadios,
                           kCurrentRanges,
                           ChannelCaptions("AIN", 8),
                           nullptr,
                           "S_IIN_ReadVYNButton",
                           "S_IINScaleSaveButton"});
}

void BuildDIinputSheet(QWidget* sheet) {
  BuildConfigSheet(sheet, {"D_IINDipTickBox",
                           "D_IINCfgSaveButton",
                           false,
                           {"Image4", nullptr},
                           0x0924,
                           "D_IINScaleBox",
                           names::AINDiffCurrRadios,
                           kCurrentRanges,
                           kPairs,
                           nullptr,
                           "D_IIN_ReadVYNButton",
                           "D_IINScaleSaveButton"});
}

// Saving the configuration is enabled from the start, while the scale buttons still begin disabled
// as on the input sheets.
void BuildVoutputSheet(QWidget* sheet) {
  BuildConfigSheet(sheet, {"VOTDipTickBox",
                           "VOTCfgSaveButton",
                           true,
                           {"Image5", "Image7"},
                           0x0249,
                           "VOTScaleBox",
                           names::AOTVoltRadios,
                           kVoltRanges,
                           ChannelCaptions("AOT", 8),
                           nullptr,
                           "VOT_ReadVYNButton",
                           "VOTScaleSaveButton"});
}

// The one sheet that passes a Source/Sink table, which adds the second matrix with its own ALL row
// and widens the rule.
void BuildIoutputSheet(QWidget* sheet) {
  BuildConfigSheet(sheet, {"IOTDipTickBox",
                           "IOTCfgSaveButton",
                           true,
                           {"Image6", "Image8"},
                           0x0DB6,
                           "IOTScaleBox",
                           names::AOTCurrRadios,
                           kCurrentRanges,
                           ChannelCaptions("AOT", 8),
                           &names::AOTSourceSinkRadios,
                           "IOT_ReadVYNButton",
                           "IOTScaleSaveButton"});
}

}  // namespace vyn::sheets
