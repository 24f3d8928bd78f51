/*
 * Translates between scale codes and checked buttons. Both Select functions share one loop and
 * differ only in the function that maps a code to a column; NoButtonColumn stands for an empty row
 * in both directions.
 */
#include "app/sheets/config/RangeRadios.h"

#include <QRadioButton>

#include "module/ScaleSelection.h"

namespace vyn {
namespace {

void SelectColumns(const RadioArray& radios, std::span<const uint16_t> codes, int count,
                   int (*columnOf)(uint16_t)) {
  // Needs at least count rows and count codes, and a row must have a button for every column that
  // columnOf can return.
  for (int row = 0; row < count; ++row) {
    const int column = columnOf(codes[row]);
    if (column == NoButtonColumn) {
      UncheckRadioRow(radios[row]);
    } else {
      radios[row][column]->setChecked(true);
    }
  }
}

}  // namespace

void SelectRangeRadios(const RadioArray& radios, std::span<const uint16_t> codes, int count) {
  SelectColumns(radios, codes, count, RangeColumnOfCode);
}

void SelectSourceSinkRadios(const RadioArray& radios, std::span<const uint16_t> codes, int count) {
  SelectColumns(radios, codes, count, SourceSinkColumnOfCode);
}

void UncheckRadioRow(const RadioRow& row) {
  for (QRadioButton* radio : row) {
    if (!radio->isChecked()) continue;
    // Qt keeps the checked button of an exclusive group checked, so exclusivity is lifted for the
    // change and restored at once.
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(true);
  }
}

int CheckedColumn(const RadioRow& row) {
  for (int column = 0; column < static_cast<int>(row.size()); ++column) {
    if (row[column]->isChecked()) return column;
  }
  return NoButtonColumn;
}

}  // namespace vyn
