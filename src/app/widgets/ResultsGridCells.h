#pragma once
// The "Analog test results" grid as its three users see it (the analog set-up writes
// its header column, the test windows copy tests into it, the results Save reads it):
// its rows, its test columns in the order they are shown, and its cells.
#include <string>
#include <vector>

class QTableWidget;
class QTableWidgetItem;

namespace vyn {

constexpr int ResultsGridTypeRow = 0;  // the test's kind code
constexpr int ResultsGridStimulusRow = 1;
constexpr int ResultsGridFirstChannelRow = 2;  // channel 1; channels 2 to 8 follow
constexpr int ResultsGridVerdictRow = 10;
constexpr int ResultsGridRows = 11;
constexpr int ResultsGridTestColumns = 12;  // columns 1 to 12; column 0 holds the captions

// The cell, made when the grid has none there yet.
QTableWidgetItem* ResultsGridCell(QTableWidget* grid, int row, int column);
// The cell's text; empty where there is no cell.
std::string ResultsGridText(const QTableWidget* grid, int row, int column);
// The test columns in the order they are shown, whatever order they were dragged into:
// the first after the header column is test 1.
std::vector<int> ShownTestColumns(const QTableWidget* grid);

}  // namespace vyn
