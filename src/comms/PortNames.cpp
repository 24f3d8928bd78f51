/*
 * Turns a port index into a name and a name into the path to open, where a per-port environment
 * variable wins over the fixed serial device path.
 */
#include "comms/PortNames.h"

#include <cctype>
#include <cstdlib>

namespace vyn {
namespace {

// The n of "COMn" (case-insensitive, n from 1), or 0 when the name has another form.
unsigned ComNumber(const std::string& name) {
  // Allows one to three digits after the prefix, which caps the number at 999, so the sum below
  // cannot overflow.
  if (name.size() < 4 || name.size() > 6) return 0;
  for (size_t i = 0; i < 3; ++i) {
    if (std::toupper(static_cast<unsigned char>(name[i])) != "COM"[i]) return 0;
  }
  unsigned number = 0;
  for (size_t i = 3; i < name.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
    number = number * 10 + static_cast<unsigned>(name[i] - '0');
  }
  return number;
}

}  // namespace

std::string PortNameOf(uint8_t portIndex) {
  return "COM" + std::to_string(static_cast<unsigned>(portIndex) + 1);
}

std::string ResolvePortDevice(const std::string& portName) {
  const unsigned number = ComNumber(portName);
  // "COM0" ends up here too and is returned unchanged, so number - 1 below cannot wrap around.
  if (number == 0) return portName;
  const std::string variable = "VYN708K_COM" + std::to_string(number);
  if (const char* device = std::getenv(variable.c_str()); device != nullptr && *device != '\0') {
    return device;
  }
  return "/dev/ttyS" + std::to_string(number - 1);
}

}  // namespace vyn
