/*
 * Builds the pieces from which both analog test dialogs are assembled. Each dialog first gets its
 * header, then a table from NewTestTable, and passes that table to the column functions, which put
 * their controls in the channel rows. The TestTable carries the grid and the common row height, so
 * it must exist before any column is added. Helpers that start a block append it to the dialog's
 * vertical layout, so the order of calls is the order on screen.
 */
#include "app/sheets/TestWindowParts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/sheets/SheetWidgets.h"

namespace vyn::sheets {

namespace {

// Must equal the size 8 of the arrays returned below; a larger number would make their loops write
// past the end.
constexpr int kChannels = 8;

}  // namespace

TestHeader AddTestHeader(QWidget* window, QVBoxLayout* column, const QString& stimText) {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(kCellSpacing);
  TestHeader header;
  // The module type and its hardware configuration stand under "VYN Detected:".
  grid->addWidget(NewLabel(window, "VYN Detected:", "Label1"), 0, 0, 1, 2);
  // The captions span columns 0 and 1 while the type and hardware labels start at column 1. The
  // minimum width of the otherwise empty column 0 is thus what indents those labels.
  grid->setColumnMinimumWidth(0, 2 * kCellSpacing);
  header.typeLabel = NewLabel(window, {}, "TypeLabel");
  grid->addWidget(header.typeLabel, 1, 1, 1, 2);
  header.hwLabel = NewLabel(window, {}, "HWLabel");
  grid->addWidget(header.hwLabel, 2, 1, 1, 2);
  grid->addWidget(NewLabel(window, "Suggested tests: "), 3, 0, 1, 2);
  header.stimLabel = NewLabel(window, stimText, "StimLabel");
  grid->addWidget(header.stimLabel, 3, 2);
  grid->setColumnStretch(3, 1);
  column->addLayout(grid);
  return header;
}

TestTable NewTestTable(QWidget* window, QVBoxLayout* column, const QString& channelPrefix) {
  TestTable table;
  table.grid = new QGridLayout;
  table.grid->setHorizontalSpacing(2 * kCellSpacing);
  // There must be no gap between rows: the result grid stacks its rows directly, so any spacing
  // here would shift the labels further from their result row with each channel.
  table.grid->setVerticalSpacing(0);
  // This line edit is never shown. It only tells how tall an editor is in the window's font, so
  // that a channel row, with 2 pixels added, has room for one.
  QLineEdit probe;
  probe.setFont(window->font());
  table.rowHeight = probe.sizeHint().height() + 2;
  AddCaptionColumn(window, table.grid, TestTable::kFirstRow, 0,
                   ChannelCaptions(channelPrefix, kChannels));
  for (int row = 0; row < kChannels; ++row)
    table.grid->setRowMinimumHeight(TestTable::kFirstRow + row, table.rowHeight);
  table.grid->setRowMinimumHeight(0, window->fontMetrics().height() + 6);
  column->addLayout(table.grid);
  return table;
}

QTableWidget* AddTestResultGrid(QWidget* window, const TestTable& table, int column,
                                const QString& name) {
  auto* grid = new QTableWidget(kChannels, 1, window);
  grid->setObjectName(name);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->horizontalHeader()->setStretchLastSection(true);
  // The minimum is set as well as the default, because a style's own minimum could otherwise make
  // the rows taller than the layout rows beside them.
  grid->verticalHeader()->setMinimumSectionSize(table.rowHeight);
  grid->verticalHeader()->setDefaultSectionSize(table.rowHeight);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // QTableWidget returns null for a cell that was never given an item. Filling every cell now lets
  // later code read or set its text directly; the table owns the items.
  for (int row = 0; row < kChannels; ++row) grid->setItem(row, 0, new QTableWidgetItem);
  // The height holds exactly all rows plus the frame at top and bottom, which is why the scroll
  // bars can be off. With a row height of 22 and a frame of 1 it is 8 * 22 + 2 = 178 pixels. The
  // width is measured on a sample of nine characters, plus a margin.
  grid->setFixedSize(TextWidth(grid, "$FFFFFFFF") + 24,
                     kChannels * table.rowHeight + 2 * grid->frameWidth());
  // The grid is a single widget spanning all eight channel rows, starting below the captions.
  table.grid->addWidget(grid, TestTable::kFirstRow, column, kChannels, 1);
  return grid;
}

std::array<QLabel*, 8> AddScaleLabels(QWidget* window, const TestTable& table, int column) {
  std::array<QLabel*, 8> labels{};
  for (int i = 0; i < kChannels; ++i) {
    labels[i] = NewLabel(window, {}, QStringLiteral("ScaleLabel%1").arg(i + 1));
    // The labels start empty. Reserving the width of this text keeps the column from changing size
    // when a text up to that width is set later.
    labels[i]->setMinimumWidth(TextWidth(window, "Scale not set") + 4);
    table.grid->addWidget(labels[i], TestTable::kFirstRow + i, column);
  }
  return labels;
}

std::array<QLabel*, 8> AddExpectedTexts(QWidget* window, const TestTable& table, int column) {
  std::array<QLabel*, 8> texts{};
  for (int i = 0; i < kChannels; ++i) {
    texts[i] = NewValueBox(window, QStringLiteral("ExRes%1").arg(i + 1));
    table.grid->addWidget(texts[i], TestTable::kFirstRow + i, column);
  }
  return texts;
}

std::array<QCheckBox*, 8> AddPassBoxes(QWidget* window, const TestTable& table, int column) {
  std::array<QCheckBox*, 8> boxes{};
  for (int i = 0; i < kChannels; ++i) {
    boxes[i] = NewCheckBox(window, QStringLiteral("PassChk%1").arg(i + 1));
    table.grid->addWidget(boxes[i], TestTable::kFirstRow + i, column, Qt::AlignHCenter);
  }
  return boxes;
}

TestButtons AddTestButtons(QWidget* window, QVBoxLayout* column, const QString& clearName,
                           const QString& closeName) {
  TestButtons buttons;
  buttons.clear = NewButton(window, clearName, "Clear");
  buttons.copy = NewButton(window, "Button2", "Copy results");
  buttons.close = NewButton(window, closeName, "Close");
  auto* row = NewButtonRow();
  row->addWidget(buttons.clear);
  row->addWidget(buttons.copy);
  // The stretch takes the free space between the copy and close buttons, pushing the latter to the
  // right edge.
  row->addStretch(1);
  row->addWidget(buttons.close);
  column->addLayout(row);
  return buttons;
}

}  // namespace vyn::sheets
