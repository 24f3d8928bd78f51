#include "results/DataRecords.h"

#include <iostream>

#include "module/Messages.h"
#include "results/ColumnValues.h"
#include "results/ResultColumns.h"
#include "results/VYN_Database.h"

namespace vyn {
namespace {

// Appends one row of a record to its table: connect, open, append, set every
// column of the list, post; in every case disconnect and close again. Any
// failure shows the one message and leaves no row.
template <class Record>
bool AppendRow(const Record& record, TTable TDataModule_Results::*table,
               const ResultColumnList<Record>& columns) {
  TDataModule_Results* module = record.DataModule;
  bool saved = false;
  try {
    if (!module) throw EDatabaseError("the results data module does not exist");
    module->VYN_Database.SetConnected(true);
    TTable& target = module->*table;
    target.SetActive(true);
    target.Append();
    for (const auto& column : columns)
      target.SetField(column.Name, ToDatabaseValue(column.Value(record)));
    target.Post();
    saved = true;
  } catch (const std::exception& error) {
    std::cerr << "results database: " << error.what() << '\n';
    ShowMessage("Unable to connect to database!");
  }
  if (module) {
    module->VYN_Database.SetConnected(false);
    (module->*table).SetActive(false);
  }
  return saved;
}

}  // namespace

bool TConfigRecord::SaveToDatabase() { return false; }

void TConfigRecord::Clear() {
  SERIAL_NO.clear();
  DATE_FLD = 0.0;
  TECHNICIAN.clear();
  BOARD_REV.clear();
}

bool TDIOConfigRecord::SaveToDatabase() {
  return AppendRow(*this, &TDataModule_Results::DIO_Table, DIOResultColumns());
}

bool TAINConfigRecord::SaveToDatabase() {
  return AppendRow(*this, &TDataModule_Results::VYN_Table, AINResultColumns());
}

bool TAOTConfigRecord::SaveToDatabase() {
  return AppendRow(*this, &TDataModule_Results::AOT_Table, AOTResultColumns());
}

}  // namespace vyn
