#include "results/VYN_Database.h"

#include <iostream>

namespace vyn {

std::unique_ptr<TDataModule_Results> DataModule_Results;
std::unique_ptr<TAINConfigRecord> AINRecord;
std::unique_ptr<TAOTConfigRecord> AOTRecord;
std::unique_ptr<TDIOConfigRecord> DIORecord;

void CreateResultRecords() {
  AINRecord = std::make_unique<TAINConfigRecord>();
  AINRecord->Clear();
  AOTRecord = std::make_unique<TAOTConfigRecord>();
  AOTRecord->Clear();
  DIORecord = std::make_unique<TDIOConfigRecord>();
  DIORecord->Clear();
}

bool ProbeResultsDatabase() {
  if (!DataModule_Results) return false;
  TDataModule_Results& module = *DataModule_Results;
  bool opened = false;
  try {
    module.VYN_Database.SetConnected(true);
    module.VYN_Table.SetActive(true);
    CreateResultRecords();
    opened = true;
  } catch (const std::exception& error) {
    std::cerr << "results database: " << error.what() << '\n';
  }
  module.VYN_Table.SetActive(false);
  module.VYN_Database.SetConnected(false);
  return opened;
}

}  // namespace vyn
