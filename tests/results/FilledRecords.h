#pragma once
// Records with every field set to a value of its own, and the value that each
// column of the saved row must then hold, spelt out column by column from
// the tables' layout (independently of the library's column lists).
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "results/DataRecords.h"
#include "results/ResultColumns.h"

namespace vyn::test {

// Column name -> expected value: QString for texts and the date-time
// ("yyyy-MM-dd hh:mm:ss.zzz"), bool, or int.
using ExpectedRow = std::map<std::string, QVariant>;

struct RecordKind {
  std::string Name;
  QString Table;
  std::size_t ColumnCount;
  std::vector<std::pair<std::string, ColumnKind>> Columns;  // the library's list, in order
  std::function<std::unique_ptr<TConfigRecord>()> MakeEmpty;
  std::function<std::unique_ptr<TConfigRecord>(ExpectedRow&)> MakeFilled;
};

const RecordKind& DIOKind();
const RecordKind& AOTKind();
const RecordKind& AINKind();

}  // namespace vyn::test
