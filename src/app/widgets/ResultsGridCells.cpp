/*
 * Gives access to the results grid's cells and translates the shown order of its test columns into
 * logical column indexes.
 */
#include "app/widgets/ResultsGridCells.h"

#include <QHeaderView>
#include <QTableWidget>

namespace vyn {

QTableWidgetItem* ResultsGridCell(QTableWidget* grid, int row, int column) {
  QTableWidgetItem* item = grid->item(row, column);
  if (item == nullptr) {
    item = new QTableWidgetItem;
    grid->setItem(row, column, item);
  }
  return item;
}

std::string ResultsGridText(const QTableWidget* grid, int row, int column) {
  const QTableWidgetItem* item = grid->item(row, column);
  return item ? item->text().toStdString() : std::string();
}

std::vector<int> ShownTestColumns(const QTableWidget* grid) {
  std::vector<int> columns;
  // Position 0 is the header column. If column 5 was dragged in front of column 1, the list starts
  // 5, 1, 2.
  for (int shown = 1; shown <= ResultsGridTestColumns; ++shown)
    columns.push_back(grid->horizontalHeader()->logicalIndex(shown));
  return columns;
}

}  // namespace vyn
