/*
 * Makes the result records and tests whether the results database can be used, leaving it
 * disconnected afterwards.
 */
#include "results/VYN_Database.h"

#include <iostream>

namespace vyn {

namespace {

template <class Record>
std::unique_ptr<Record> NewRecord(TDataModule_Results* module) {
  auto record = std::make_unique<Record>();
  record->Clear();
  record->DataModule = module;
  return record;
}

}  // namespace

void TDataModule_Results::CreateResultRecords() {
  AINRecord = NewRecord<TAINConfigRecord>(this);
  AOTRecord = NewRecord<TAOTConfigRecord>(this);
  DIORecord = NewRecord<TDIOConfigRecord>(this);
}

bool TDataModule_Results::ProbeResultsDatabase() {
  bool opened = false;
  try {
    VYN_Database.SetConnected(true);
    VYN_Table.SetActive(true);
    // Comes after both opens, so a failure in either leaves the earlier records untouched.
    CreateResultRecords();
    opened = true;
  } catch (const std::exception& error) {
    std::cerr << "results database: " << error.what() << '\n';
  }
  // Runs after success and failure alike; closing something that never opened does nothing.
  VYN_Table.SetActive(false);
  VYN_Database.SetConnected(false);
  return opened;
}

}  // namespace vyn
