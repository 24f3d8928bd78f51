#pragma once

// Parts shared by the two "Test Analogs" windows: the header with the detected module,
// the channel table whose result column is a one-column string grid, and the buttons.

#include <QString>
#include <array>

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QTableWidget;
class QVBoxLayout;
class QWidget;

namespace vyn::sheets {

// Labels of the header, created by AddTestHeader.
struct TestHeader {
  QLabel* typeLabel = nullptr;
  QLabel* hwLabel = nullptr;
  QLabel* stimLabel = nullptr;
};

TestHeader AddTestHeader(QWidget* window, QVBoxLayout* column, const QString& stimText);

// The channel table: one grid row per channel under one row of column captions, every
// channel row of one height so that the rows of the result grid stand beside them.
struct TestTable {
  QGridLayout* grid = nullptr;
  int rowHeight = 0;
  static constexpr int kFirstRow = 1;
};

TestTable NewTestTable(QWidget* window, QVBoxLayout* column, const QString& channelPrefix);

// One column of the result grid (1 column x 8 rows, editable, no fixed row or column).
QTableWidget* AddTestResultGrid(QWidget* window, const TestTable& table, int column,
                                const QString& name);

std::array<QLabel*, 8> AddScaleLabels(QWidget* window, const TestTable& table, int column);
std::array<QLabel*, 8> AddExpectedTexts(QWidget* window, const TestTable& table, int column);
std::array<QCheckBox*, 8> AddPassBoxes(QWidget* window, const TestTable& table, int column);

// The row under the table: "Clear" and "Copy results" (Button2) on the left, "Close"
// on the right.
struct TestButtons {
  QPushButton* clear = nullptr;
  QPushButton* copy = nullptr;
  QPushButton* close = nullptr;
};

TestButtons AddTestButtons(QWidget* window, QVBoxLayout* column, const QString& clearName,
                           const QString& closeName);

}  // namespace vyn::sheets
