#include "comms/CommsDebugger.h"

#include <ctime>

#include "comms/QJCOMM.h"

namespace vyn {
namespace {

// An input/output error of a log that no one has looked at yet.
bool& PendingLogError() {
  static bool pending = false;
  return pending;
}

// The current date and time in the locale's short date and long time formats.
std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[128];
  const size_t length = std::strftime(text, sizeof text, "%x  %X", &local);
  return std::string(text, length);
}

}  // namespace

TCommsDebugger::TCommsDebugger(const std::string& fileName) { OpenLog(fileName); }

TCommsDebugger::~TCommsDebugger() { CloseLog(); }

void TCommsDebugger::OpenLog(const std::string& fileName) {
  CloseLog();
  FileName_ = fileName;
  if (PendingLogError()) {
    PendingLogError() = false;
    MessageBeep();
  }
  if (fileName.empty()) return;
  LogFile = std::fopen(fileName.c_str(), "w");
  if (LogFile == nullptr) throw EOpeningLogFileError("Unable to open log file " + fileName);
  Active_ = true;
}

void TCommsDebugger::Log(const std::string& message) {
  if (!Active_) return;
  const std::string line = TimeStamp() + " - " + message + "\n";
  if (std::fputs(line.c_str(), LogFile) < 0 || std::fflush(LogFile) != 0) PendingLogError() = true;
}

void TCommsDebugger::CloseLog() {
  if (!Active_) return;
  Active_ = false;
  if (std::fclose(LogFile) != 0) MessageBeep();
  LogFile = nullptr;
}

}  // namespace vyn
