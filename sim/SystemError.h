#pragma once
// The simulator's one way to report a failed system call: std::system_error with
// the call's errno (or the error given) and what was being done.
#include <cerrno>
#include <string>
#include <system_error>

namespace vynsim {

[[noreturn]] inline void throwErrno(const std::string& what, int error = errno) {
  throw std::system_error(error, std::generic_category(), what);
}

}  // namespace vynsim
