// Appends analog input rows to the results database in force, as one test
// station would: results_append_worker <serial> <count>. Exits non-zero
// when a save failed.
#include <QCoreApplication>
#include <iostream>

#include "results/VYN_Database.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::cerr << "usage: results_append_worker <serial> <count>\n";
    return 2;
  }
  vyn::TDataModule_Results results;
  if (!results.ProbeResultsDatabase()) return 1;
  results.AINRecord->SERIAL_NO = argv[1];
  int failures = 0;
  for (int i = std::atoi(argv[2]); i > 0; --i)
    failures += results.AINRecord->SaveToDatabase() ? 0 : 1;
  return failures == 0 ? 0 : 1;
}
