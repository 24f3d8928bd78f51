#pragma once
// The range and source/sink buttons of the configuration sheets set from scale codes,
// and read back. Each row of a matrix is a group of its own: checking a button unchecks
// only the other buttons of its row.
#include <cstdint>
#include <span>
#include <vector>

#include "app/common/ControlLookup.h"

namespace vyn {

using RadioRow = std::vector<QRadioButton*>;

// Row r of `radios` (0 to count - 1) from code r: its range column checked, or the row
// cleared for a code that names no range.
void SelectRangeRadios(const RadioArray& radios, std::span<const uint16_t> codes, int count);
// The same for the Source and Sink buttons, from bits 8 and 9 of each code.
void SelectSourceSinkRadios(const RadioArray& radios, std::span<const uint16_t> codes, int count);

// Unchecks every button of a row (an auto-exclusive button does not uncheck by itself).
void UncheckRadioRow(const RadioRow& row);
// The first checked column of a row, in column order, or NoButtonColumn.
int CheckedColumn(const RadioRow& row);

}  // namespace vyn
