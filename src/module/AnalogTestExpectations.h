#pragma once
// The arithmetic of the two "Test Analogs" windows: each channel's range by its
// scale code (GetChannelRange), the value expected for the test stimulus
// (UpdateExpectedResults) and whether a recorded or measured value lies within
// the tolerance of it (UpdatePassChecks).
//
// Fractional texts (the input window's stimulus; the output window's tolerance,
// expected and measured values) use the system locale's decimal separator,
// which the caller passes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vyn {

enum class AnalogTestWindow { Input, Output };

// Low and high end of a channel's range, in volts ($11xx codes) or milliamps.
struct ChannelRange {
  double low = 0;
  double high = 1;
  bool operator==(const ChannelRange&) const = default;
};

// The window's table by scale code; a code of no range gives 0 to 1. The two
// windows differ for the codes $0101..$0103.
ChannelRange GetChannelRange(AnalogTestWindow window, uint16_t scaleCode);

// ---- Input window: scaled readings, $4000 at the low end, $C000 at the high end.

// Round(32768 / (Hi - Lo) x (S - Lo) + 16384), halves to even. The value is held
// to 65535 above and to the lowest 32-bit value below before it is rounded, so
// that no stimulus (1e30, an infinity) overflows; a NaN stimulus has no value.
std::optional<int32_t> ExpectedScaledInput(float stimulus, ChannelRange range);

// The expected text: "$" and at least four hexadecimal digits (eight for a
// negative value), or empty when the stimulus text is no decimal number.
std::string ExpectedInputText(std::string_view stimulusText, std::string_view decimalSeparator,
                              ChannelRange range);

// True when tolerance T, expected E and recorded R are all whole numbers
// (decimal or "$" hexadecimal) and E - T <= R <= E + T. Formed in 64 bits, so a
// huge tolerance cannot wrap round.
bool InputTestPasses(std::string_view toleranceText, std::string_view expectedText,
                     std::string_view recordedText);

// ---- Output window: the stimulus is the output code in hexadecimal digits.

// The code of the stimulus text: "$" followed by the text must be a whole number
// in $0000..$FFFF. Anything else, a code beyond $FFFF included, is no code: then
// nothing is sent to the outputs and nothing is expected. The window's tick
// writes this code to the eight outputs; UpdateExpectedResults computes from it.
std::optional<uint16_t> OutputStimulusCode(std::string_view stimulusText);

// Lo + (Hi - Lo) / 32768 x (C - 16384), in single precision.
float ExpectedOutputValue(uint16_t code, ChannelRange range);

// The expected value in general form with up to 15 significant digits, or empty
// when the stimulus is no code.
std::string ExpectedOutputText(std::string_view stimulusText, std::string_view decimalSeparator,
                               ChannelRange range);

// True when tolerance, expected E and measured M are decimal numbers and
// E - T <= M <= E + T, in single precision. A tolerance ending in "%" is a
// percentage of the range's high end; an empty tolerance passes nothing.
bool OutputTestPasses(std::string_view toleranceText, std::string_view expectedText,
                      std::string_view measuredText, ChannelRange range,
                      std::string_view decimalSeparator);

}  // namespace vyn
