/*
 * Turns number runs from the name tables into the controls' object names.
 */
#include "app/common/ControlNames.h"

namespace vyn::names {

QStringList Expand(const NameSeries& series) {
  QStringList names;
  for (const NumberRun& run : series.runs) {
    if (run.first == 0) continue;
    const int step = run.last < run.first ? -1 : 1;
    // The end test follows the append, so both ends are kept: {124, 117} steps by -1 to eight
    // names, and {5, 5} gives one.
    for (int n = run.first;; n += step) {
      names << QString::fromLatin1(series.prefix) + QString::number(n);
      if (n == run.last) break;
    }
  }
  return names;
}

QString RadioTable::Name(int row, int column) const {
  return RadioButtonName(numbers[row * columns + column]);
}

QString RadioButtonName(int number) { return QStringLiteral("RadioButton%1").arg(number); }
QString CheckBoxName(int number) { return QStringLiteral("CheckBox%1").arg(number); }

}  // namespace vyn::names
