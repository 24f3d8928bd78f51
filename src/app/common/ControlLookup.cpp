/*
 * Builds a radio button matrix by looking up each cell's name under a root widget; the first
 * missing button ends it with FindControl's exception.
 */
#include "app/common/ControlLookup.h"

#include <QRadioButton>

namespace vyn {

RadioArray FindRadios(const QWidget* root, const names::RadioTable& table) {
  RadioArray radios(table.rows, std::vector<QRadioButton*>(table.columns));
  for (int row = 0; row < table.rows; ++row) {
    for (int column = 0; column < table.columns; ++column) {
      radios[row][column] = FindControl<QRadioButton>(root, table.Name(row, column));
    }
  }
  return radios;
}

}  // namespace vyn
