/*
 * Derives the type code, verdict and target column for recording an analog test. The type codes
 * come from exact comparisons with the hardware texts, and the wiring also decides which channels
 * count towards the verdict.
 */
#include "module/AnalogTestRecord.h"

#include "module/WholeNumber.h"

namespace vyn {
namespace {

std::string KindCode(const HardwareConfigTexts& hardware) {
  if (hardware.kind == "Voltage") return "V";
  if (hardware.kind == "Current") return "I";
  return {};
}

}  // namespace

std::string InputTestTypeCode(const HardwareConfigTexts& hardware) {
  const std::string kind = KindCode(hardware);
  if (kind.empty()) return {};
  // The wiring texts include their leading comma and space. Any other wiring leaves the kind
  // alone, such as "V".
  if (hardware.wiring == ", single-ended") return kind + "-SE";
  if (IsDifferentialWiring(hardware)) return kind + "-D";
  return kind;
}

std::string OutputTestTypeCode(const HardwareConfigTexts& hardware) { return KindCode(hardware); }

bool IsDifferentialWiring(const HardwareConfigTexts& hardware) {
  return hardware.wiring == ", differential";
}

// In differential wiring only the odd channels count.
bool IsChannelTested(int channel, bool differential) { return !differential || channel % 2 == 1; }

std::string TestVerdictText(const std::array<bool, AnalogChannels>& passBoxes, bool differential) {
  for (int channel = 1; channel <= AnalogChannels; ++channel) {
    // Channels count from 1 but the boxes from 0, so differential wiring looks at boxes 0, 2, 4
    // and 6.
    if (IsChannelTested(channel, differential) && !passBoxes[channel - 1]) return "FAIL";
  }
  return "PASS";
}

// An empty list also gives -1.
int FirstFreeResultsColumn(const std::vector<std::string>& row0Texts) {
  for (std::size_t i = 0; i < row0Texts.size(); ++i) {
    if (IsBlankText(row0Texts[i])) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace vyn
