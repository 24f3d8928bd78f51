// vyn708k-probe PORTNAME [slave]: reads the module-type word (input register
// 195) over the port at 9600 baud, 8 data bits, no parity, one stop bit, and
// prints it, or the error and exit code 1.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "comms/TimerSlack.h"
#include "comms/VYN_Modbus.h"
#include "module/RegisterMap.h"

namespace {

// Both constants are positions in the port's setting lists, not the rate or the bit count
// themselves.
constexpr uint8_t Baud9600Index = 3;
constexpr uint8_t EightDataBitsIndex = 4;

// The 0-based index of "COMn" (n 1 to 256, any case), or -1.
int PortIndexOf(const std::string& name) {
  // At least four characters make the prefix loop's indexing valid; at most six leave three
  // digits, so the number cannot pass 999 or overflow.
  if (name.size() < 4 || name.size() > 6) return -1;
  for (size_t i = 0; i < 3; ++i) {
    if (std::toupper(static_cast<unsigned char>(name[i])) != "COM"[i]) return -1;
  }
  int number = 0;
  for (size_t i = 3; i < name.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return -1;
    // For "COM12" the number goes 1, then 1 * 10 + 2 = 12, and the result is index 11.
    number = number * 10 + (name[i] - '0');
  }
  return number >= 1 && number <= 256 ? number - 1 : -1;
}

// Returns -1 unless the whole text is a number from 1 to 247. "12x" stops at the x; empty text
// parses as 0 and fails the range check.
int SlaveOf(const char* text) {
  char* end = nullptr;
  const long slave = std::strtol(text, &end, 10);
  return (*end == '\0' && slave >= 1 && slave <= 247) ? static_cast<int>(slave) : -1;
}

// Exit code 2 tells a bad command line from a failed read, which gives 1.
int Usage() {
  std::fprintf(
      stderr,
      "usage: vyn708k-probe PORTNAME [slave]\n"
      "  PORTNAME  COM1 to COM4 (the device in VYN708K_COMn, else /dev/ttyS0 to /dev/ttyS3)\n"
      "  slave     the module's Modbus slave address, 1 to 247 (default 100)\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  vyn::SetTimerSlack();
  if (argc < 2 || argc > 3) return Usage();
  const int portIndex = PortIndexOf(argv[1]);
  const int slave = argc == 3 ? SlaveOf(argv[2]) : 100;
  // Must come before the casts to uint8_t below, where -1 would turn into 255, the index of
  // COM256.
  if (portIndex < 0 || slave < 0) return Usage();

  vyn::TQJComm port;
  port.PortIndex = static_cast<uint8_t>(portIndex);
  port.BaudRateIndex = Baud9600Index;
  port.ParityIndex = 0;
  port.StopBitsIndex = 0;
  port.DataBitsIndex = EightDataBitsIndex;
  try {
    uint16_t word = 0;
    std::string errorText;
    if (!vyn::PortReadInputRegisters(port, static_cast<uint8_t>(slave), vyn::RegModuleType,
                                     errorText, &word, 1)) {
      // A failed read can leave the error text empty, so a general message stands in.
      std::printf("%s\n",
                  errorText.empty() ? "The module gave no valid answer." : errorText.c_str());
      return 1;
    }
    std::printf("Module type word: $%04X\n", word);
    return 0;
  } catch (const std::exception& error) {
    std::printf("%s\n", error.what());
    return 1;
  }
}
