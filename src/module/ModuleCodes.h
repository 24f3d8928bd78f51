#pragma once
// Texts of the module's codes: hardware configuration, scale codes, identity
// words, module types and the model names of every brand.
#include <cstdint>
#include <string>

namespace vyn {

struct HardwareConfigTexts {
  std::string kind;    // "Voltage", "Current" or "Hardware configuration not set."
  std::string wiring;  // ", single-ended", ", differential" or empty
};
HardwareConfigTexts HardwareConfigText(uint16_t code);

struct ScaleCodeTexts {
  std::string range;   // "0 to 5V" .. "4 to 20mA", or "Scale not set"
  std::string suffix;  // ", source", ", sink" or empty
};
ScaleCodeTexts ScaleCodeText(uint16_t code);

// The range texts of scale-code ranges 1 to 3, by kind.
extern const char* const VoltageRanges[3];  // "0 to 5V", "0 to 10V", "1 to 5V"
extern const char* const CurrentRanges[3];  // "0 to 10mA", "0 to 20mA", "4 to 20mA"

// Identity words 801..804: firmware $0105 -> "01.05", revision $1241 -> "1.2A",
// serial $0012,$00AB -> "001200AB".
std::string FirmwareVersionText(uint16_t word);
std::string BoardRevisionText(uint16_t word);
std::string BoardSerialText(uint16_t highWord, uint16_t lowWord);

// Status panel lines of the analog modules.
std::string AINHardwareStatusText(uint16_t hardwareCode);           // kind and wiring
std::string AOTHardwareStatusText(uint16_t hardwareCode);           // kind alone
std::string AINChannelStatusText(int channel, uint16_t scaleCode);  // "AIN1: 0 to 10V"
std::string AOTChannelStatusText(int channel, uint16_t scaleCode);  // "AOT3: 4 to 20mA, sink"

// Model names by module kind (0 DIO, 1 AIN, 2 AOT) and brand (0..3).
constexpr int BrandCount = 4;
extern const char* const ModuleNames[3][BrandCount];

// "Digital I/O module", "Analog input module", "Analog output module".
extern const char* const ModuleTypeTexts[3];
constexpr const char* ModuleNotDetectedText = "Error: 708K not detected";

// The kind of a module-type word, or -1 for a word of no known module.
int ModuleKindOf(uint16_t moduleTypeWord);

}  // namespace vyn
