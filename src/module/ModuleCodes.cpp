/*
 * Translates the module's numeric codes into display texts by table lookup, switches and
 * fixed-width hex digits. Codes are split into kind and detail first, and the status-line
 * functions assemble the pieces. Unknown codes give a fallback text instead of an error. The exact
 * wording matters beyond display, because the calibration code compares these texts to choose
 * defaults and to allow the full-scale conversion.
 */
#include "module/ModuleCodes.h"

#include <cstdio>

#include "module/RegisterMap.h"

namespace vyn {
namespace {

// Zero padding guarantees four digits, which the callers rely on when they cut the text at fixed
// positions.
std::string Hex4(uint16_t word) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%04X", static_cast<unsigned>(word));
  return buffer;
}

}  // namespace

// A const array would normally be private to its source file; the extern declaration in the
// included header is what makes these tables visible elsewhere.
const char* const VoltageRanges[3] = {"0 to 5V", "0 to 10V", "1 to 5V"};
const char* const CurrentRanges[3] = {"0 to 10mA", "0 to 20mA", "4 to 20mA"};

const char* const ModuleNames[3][BrandCount] = {
    {"708K-11 (DIO)", "P7 QL HNX-11", "ZAV 5211", "RQ-I/O-KT-1-S-11"},
    {"708K-12 (AIN)", "P7 QL HNX-12", "ZAV 5212", "RQ-I/O-KT-1-S-12"},
    {"708K-13 (AOT)", "P7 QL HNX-13", "ZAV 5213", "RQ-I/O-KT-1-S-13"},
};

const char* const ModuleTypeTexts[3] = {"Digital I/O module", "Analog input module",
                                        "Analog output module"};

HardwareConfigTexts HardwareConfigText(uint16_t code) {
  switch (code) {
    case HwVoltageSingleEnded:
      return {"Voltage", ", single-ended"};
    case HwVoltageDifferential:
      return {"Voltage", ", differential"};
    case HwCurrentSingleEnded:
      return {"Current", ", single-ended"};
    case HwCurrentDifferential:
      return {"Current", ", differential"};
    default:
      return {"Hardware configuration not set.", ""};
  }
}

ScaleCodeTexts ScaleCodeText(uint16_t code) {
  const unsigned kind = code >> 8;
  const unsigned range = code & 0xFF;
  // This test must precede the lookups, since range - 1 is the table index. It also catches
  // ScaleNotSet, whose low byte is $FF. Code $0203 passes and gives "4 to 20mA" with ", sink".
  if (range < 1 || range > 3) return {"Scale not set", ""};
  switch (kind) {
    case ScaleKindVoltage:
      return {VoltageRanges[range - 1], ""};
    case ScaleKindCurrentSource:
      return {CurrentRanges[range - 1], ", source"};
    case ScaleKindCurrentSink:
      return {CurrentRanges[range - 1], ", sink"};
    default:
      return {"Scale not set", ""};
  }
}

std::string FirmwareVersionText(uint16_t word) {
  const std::string digits = Hex4(word);
  return digits.substr(0, 2) + "." + digits.substr(2);
}

std::string BoardRevisionText(uint16_t word) {
  const std::string digits = Hex4(word);
  std::string text = digits.substr(0, 1) + "." + digits.substr(1, 1);
  const unsigned low = word & 0xFF;
  // A zero low byte means no letter; appending it would put a null character into the text.
  if (low == 0) return text;
  // The low byte is a character of the Latin-1 set; the text is UTF-8.
  if (low < 0x80) {
    text += static_cast<char>(low);
  } else {
    // Characters from $80 up need two UTF-8 bytes: the upper two bits go into the first, the lower
    // six into the second. $E9 becomes $C3 $A9.
    text += static_cast<char>(0xC0 | (low >> 6));
    text += static_cast<char>(0x80 | (low & 0x3F));
  }
  return text;
}

std::string BoardSerialText(uint16_t highWord, uint16_t lowWord) {
  return Hex4(highWord) + Hex4(lowWord);
}

std::string AINHardwareStatusText(uint16_t hardwareCode) {
  const HardwareConfigTexts texts = HardwareConfigText(hardwareCode);
  return texts.kind + texts.wiring;
}

std::string AOTHardwareStatusText(uint16_t hardwareCode) {
  // Leaving out the wiring lets DefaultAOTCalibration match the plain text "Current".
  return HardwareConfigText(hardwareCode).kind;
}

std::string AINChannelStatusText(int channel, uint16_t scaleCode) {
  // The suffix is dropped here, which FullScaleConversionAvailable depends on: with ", source"
  // appended its comparison would fail.
  return "AIN" + std::to_string(channel) + ": " + ScaleCodeText(scaleCode).range;
}

std::string AOTChannelStatusText(int channel, uint16_t scaleCode) {
  const ScaleCodeTexts texts = ScaleCodeText(scaleCode);
  return "AOT" + std::to_string(channel) + ": " + texts.range + texts.suffix;
}

int ModuleKindOf(uint16_t moduleTypeWord) {
  for (int kind = 0; kind < ModuleKindCount; ++kind) {
    // The position in ModuleTypeWords is the kind itself, so the array order must follow the
    // ModuleKind enumeration. NoModuleType matches nothing and gives -1, which must not be used as
    // an index into the name tables.
    if (ModuleTypeWords[kind] == moduleTypeWord) return kind;
  }
  return -1;
}

}  // namespace vyn
