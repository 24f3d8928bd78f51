#pragma once

// How the per-channel controls are named, as data: runs of numbered names and radio
// matrices. Each sheet keeps its own tables of names; its builder creates the controls
// from them and its control arrays are filled from the same tables, so a name lives in
// one place only.

#include <QString>
#include <QStringList>

namespace vyn::names {

// A run of control numbers, both ends included; it counts down when last < first.
// No control is numbered 0, so {0, 0} marks an unused run.
struct NumberRun {
  int first = 0;
  int last = 0;
};

// Names formed from a prefix and up to two runs of numbers: "Edit" {1, 4} gives
// Edit1 .. Edit4; "Label" {24, 31}, {124, 117} gives Label24 .. Label31, Label124 .. Label117.
struct NameSeries {
  const char* prefix;
  NumberRun runs[2];
};

QStringList Expand(const NameSeries& series);

// A radio matrix: the numbers N of the buttons named RadioButtonN, row by row.
struct RadioTable {
  int rows;
  int columns;
  const int* numbers;  // rows * columns entries, row 0 first
  QString Name(int row, int column) const;
};

// The table of a matrix of numbers; its size comes from the array itself.
template <int Rows, int Columns>
constexpr RadioTable TableOf(const int (&numbers)[Rows][Columns]) {
  return {Rows, Columns, &numbers[0][0]};
}

QString RadioButtonName(int number);
QString CheckBoxName(int number);

}  // namespace vyn::names
