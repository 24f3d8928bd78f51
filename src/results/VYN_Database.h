#pragma once
// The results data module: the results database, its three tables, and the
// one result record of each module type.
#include <memory>

#include "results/DataRecords.h"
#include "results/DatabaseLayer.h"

namespace vyn {

inline constexpr const char* ResultsDatabaseName = "VYN_708K_Log";
inline constexpr const char* AINResultsTableName = "VYN-708K-Log";
inline constexpr const char* AOTResultsTableName = "VYN-708K-13-Log";
inline constexpr const char* DIOResultsTableName = "VYN-708K-11-Log";

// Made once by the program and kept for its whole run. Outside a save and the
// connect probe the database is disconnected and every table inactive.
class TDataModule_Results {
 public:
  TDatabase VYN_Database{ResultsDatabaseName};
  TTable VYN_Table{VYN_Database, AINResultsTableName};  // analog input results
  TTable AOT_Table{VYN_Database, AOTResultsTableName};  // analog output results
  TTable DIO_Table{VYN_Database, DIOResultsTableName};  // digital I/O results

  // The results being gathered, saved through this data module: none until a
  // probe succeeds.
  std::unique_ptr<TAINConfigRecord> AINRecord;
  std::unique_ptr<TAOTConfigRecord> AOTRecord;
  std::unique_ptr<TDIOConfigRecord> DIORecord;

  // Replaces the three records with new, cleared ones. Touches no database.
  void CreateResultRecords();

  // The connect routine's probe: connects the database, opens the analog input
  // table and makes the records; in every case closes the table, then the
  // database. Answers whether it succeeded (the records stay as they were when
  // it did not); shows nothing.
  bool ProbeResultsDatabase();
};

}  // namespace vyn
