#pragma once
// The optional comms log of one port cycle: a text file of lines
// "<short date>  <long time> - <message>".
#include <cstdio>
#include <string>

namespace vyn {

class TCommsDebugger {
 public:
  // Opens the log; an empty name means logging is off. Raises
  // EOpeningLogFileError when the file cannot be created.
  explicit TCommsDebugger(const std::string& fileName);
  ~TCommsDebugger();  // flushes and closes the file
  TCommsDebugger(const TCommsDebugger&) = delete;
  TCommsDebugger& operator=(const TCommsDebugger&) = delete;

  // Creates (or truncates) the file; clears an input/output error left pending
  // by an earlier log, with a beep.
  void OpenLog(const std::string& fileName);
  // Writes one timestamped line while active; a write error is not reported.
  void Log(const std::string& message);

  bool Active() const { return Active_; }
  const std::string& FileName() const { return FileName_; }

 private:
  void CloseLog();

  std::FILE* LogFile = nullptr;
  std::string FileName_;
  bool Active_ = false;
};

}  // namespace vyn
