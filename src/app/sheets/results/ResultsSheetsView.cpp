// The results sheets "DIO Results", "AIN Results" and "AOT Results": the PASS/FAIL grid
// with its "ALL" row, the test date, "Save", and on the analog sheets the grid of
// analog test results with "Test Analogs".

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

#include "app/sheets/results/ResultsSheets.h"
#include "app/widgets/SheetWidgets.h"

namespace vyn {

using namespace sheets;

namespace {

const QStringList kResultKinds{"Digital inputs", "Digital outputs", "Pulsed outputs",
                               "Pulsed out counts"};

// One block of the PASS/FAIL grid: result kinds as columns, channels as rows, and after
// the longest column a row "ALL" with one "ALL" box per column.
void AddPassFailBlock(QGroupBox* group, QGridLayout* grid, int captionColumn,
                      const QStringList& kinds, std::span<const names::NameSeries> rows,
                      std::span<const int> allBoxes) {
  AddCaptionRow(group, grid, 0, captionColumn + 1, kinds);
  qsizetype longest = 0;
  for (std::size_t kind = 0; kind < rows.size(); ++kind) {
    const QStringList boxes = names::Expand(rows[kind]);
    longest = std::max(longest, boxes.size());
    for (int i = 0; i < boxes.size(); ++i)
      grid->addWidget(NewCheckBox(group, boxes[i]), 1 + i, captionColumn + 1 + int(kind),
                      Qt::AlignHCenter);
  }
  AddCaptionColumn(group, grid, 1, captionColumn, ChannelCaptions("DIO", int(longest)));
  const int allRow = 1 + int(longest);
  grid->addWidget(NewLabel(group, "ALL"), allRow, captionColumn);
  for (std::size_t kind = 0; kind < allBoxes.size(); ++kind)
    grid->addWidget(NewCheckBox(group, names::CheckBoxName(allBoxes[kind])), allRow,
                    captionColumn + 1 + int(kind), Qt::AlignHCenter);
}

QGroupBox* PassFailGroup(QWidget* sheet, std::span<const names::NameSeries> rows,
                         std::span<const int> allBoxes) {
  QGroupBox* group = NewGroup(sheet, "PASS / FAIL Grid");
  QGridLayout* grid = NewGrid(group);
  grid->setVerticalSpacing(2);
  grid->setHorizontalSpacing(2 * kCellSpacing);
  AddPassFailBlock(group, grid, 0, kResultKinds, rows.first(4), allBoxes.first(4));
  if (rows.size() > 4) {
    grid->setColumnMinimumWidth(5, 3 * kCellSpacing);
    AddPassFailBlock(group, grid, 6, {"Pulse input count", "Pulse Input Rate"}, rows.subspan(4),
                     allBoxes.subspan(4));
  }
  CloseGrid(grid);
  return group;
}

// "Date" with its picker, then "Save" with "Save results to database" beside it.
QGridLayout* SaveGrid(QWidget* sheet, const char* dateBox, const char* saveButton) {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(2 * kCellSpacing);
  grid->addWidget(NewLabel(sheet, "Date"), 0, 0);
  grid->addWidget(NewDatePicker(sheet, dateBox), 0, 1, Qt::AlignLeft);
  grid->addWidget(NewButton(sheet, saveButton, "Save"), 1, 0);
  grid->addWidget(NewLabel(sheet, "Save results to database"), 1, 1);
  return grid;
}

void BuildAnalogResultsSheet(QWidget* sheet, const ResultsSheetDesign& design) {
  QGridLayout* page = NewGrid(sheet);
  page->addWidget(PassFailGroup(sheet, design.passRows, design.passAllBoxes), 0, 0, Qt::AlignTop);
  auto* column = new QVBoxLayout;
  column->addLayout(SaveGrid(sheet, design.dateBox, design.saveButton));
  column->addSpacing(sheet->fontMetrics().height());
  column->addWidget(NewButton(sheet, design.testButton, "Test Analogs"), 0, Qt::AlignLeft);
  column->addStretch(1);
  page->addLayout(column, 0, 1);
  page->addWidget(NewLabel(sheet, "Analog test results"), 1, 0, 1, 2);
  page->addWidget(NewResultsGrid(sheet, design.resultsGrid), 2, 0, 1, 3, Qt::AlignLeft);
  page->setColumnStretch(2, 1);
  page->setRowStretch(3, 1);
}

}  // namespace

void BuildDIOResultsSheet(QWidget* sheet) {
  const ResultsSheetDesign& design = names::DIOResultsSheet;
  QGridLayout* page = NewGrid(sheet);
  page->addWidget(PassFailGroup(sheet, design.passRows, design.passAllBoxes), 0, 0,
                  Qt::AlignTop | Qt::AlignLeft);
  page->addLayout(SaveGrid(sheet, design.dateBox, design.saveButton), 1, 0, Qt::AlignLeft);
  CloseGrid(page);
}

void BuildAINResultsSheet(QWidget* sheet) {
  BuildAnalogResultsSheet(sheet, names::AINResultsSheet);
}

// The output tests' grid names its rows from the start, as the input sheet's set-up
// names those of its own grid, so that a technician can tell the channels apart.
void BuildAOTResultsSheet(QWidget* sheet) {
  BuildAnalogResultsSheet(sheet, names::AOTResultsSheet);
  auto* grid = sheet->findChild<QTableWidget*>(names::AOTResultsSheet.resultsGrid);
  const QStringList captions = QStringList{"Type", "Stimulus"} + ChannelCaptions("AOT", 8);
  for (int row = 0; row < captions.size(); ++row) grid->item(row, 0)->setText(captions[row]);
}

}  // namespace vyn
