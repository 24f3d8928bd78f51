#pragma once
// Turns a record field's value into what the database layer binds for its
// column: texts as text, the day count as a timestamp text, Booleans as
// Booleans, 16-bit words as whole numbers (signed or unsigned by kind).
#include <QString>
#include <QVariant>

#include "results/ResultColumns.h"

namespace vyn {

// "yyyy-MM-dd hh:mm:ss.zzz" for a day count since 1899-12-30 whose fraction
// is the time of day (for a negative count too: -1.25 is 1899-12-29 06:00).
// Throws std::invalid_argument outside the years 1 to 9999 and for NaN.
QString DayCountToTimestampText(double days);

QVariant ToDatabaseValue(const ColumnValue& value);

}  // namespace vyn
