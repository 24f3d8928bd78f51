#pragma once
// The columns that a save sets in a new row, table by table, in the order in
// which they are set: each column's name, the kind of value it takes and the
// record field that fills it.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "results/DataRecords.h"

namespace vyn {

enum class ColumnKind { Text, DateTime, Boolean, Int16, UInt16 };

// A field's value as handed to the database layer; the alternative matches
// the column's kind (DateTime is the day count).
using ColumnValue = std::variant<std::string, double, bool, int16_t, uint16_t>;

template <class Record>
struct ResultColumn {
  std::string Name;
  ColumnKind Kind;
  std::function<ColumnValue(const Record&)> Value;
};

template <class Record>
using ResultColumnList = std::vector<ResultColumn<Record>>;

const ResultColumnList<TDIOConfigRecord>& DIOResultColumns();  // "VYN-708K-11-Log", 49
const ResultColumnList<TAOTConfigRecord>& AOTResultColumns();  // "VYN-708K-13-Log", 192
const ResultColumnList<TAINConfigRecord>& AINResultColumns();  // "VYN-708K-Log", 215

}  // namespace vyn
