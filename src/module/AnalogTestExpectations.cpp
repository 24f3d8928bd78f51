/*
 * Computes what an analog channel should show for a test stimulus and judges readings against a
 * tolerance. A scale code is first turned into a range, which the formulas then use to convert
 * between physical values and codes: the input side goes from value to code, the output side from
 * code to value. The text functions parse, call the numeric ones and format the result, giving an
 * empty text or a failed test when parsing fails. Everything is computed from the arguments alone.
 */
#include "module/AnalogTestExpectations.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "module/DecimalNumber.h"
#include "module/Encodings.h"
#include "module/WholeNumber.h"

namespace vyn {
namespace {

struct RangeRow {
  uint16_t scaleCode;
  ChannelRange input;
  ChannelRange output;
};

// One row serves both windows, holding the input range first and the output range second.
constexpr RangeRow RangeTable[] = {
    {0x1101, {0, 5}, {0, 5}},   {0x1102, {0, 10}, {0, 10}}, {0x1103, {1, 5}, {1, 5}},
    {0x0101, {0, 1}, {0, 10}},  {0x0102, {0, 1}, {0, 20}},  {0x0103, {0, 1}, {4, 20}},
    {0x0201, {0, 10}, {0, 10}}, {0x0202, {0, 20}, {0, 20}}, {0x0203, {4, 20}, {4, 20}},
};

// The span is 1 rather than 0, so the division by high - low stays defined for an unknown code.
constexpr ChannelRange NoRange{0, 1};

// A double as a float, an infinity when it lies beyond the float range.
float ToSingle(double value) {
  // Converting a double beyond the float range is undefined in C++, so the limits are tested
  // before the cast. A NaN fails both tests and is cast as it is.
  constexpr double floatMax = std::numeric_limits<float>::max();
  if (value > floatMax) return std::numeric_limits<float>::infinity();
  if (value < -floatMax) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

}  // namespace

ChannelRange GetChannelRange(AnalogTestWindow window, uint16_t scaleCode) {
  for (const RangeRow& row : RangeTable) {
    if (row.scaleCode == scaleCode) {
      return window == AnalogTestWindow::Input ? row.input : row.output;
    }
  }
  return NoRange;
}

std::optional<int32_t> ExpectedScaledInput(float stimulus, ChannelRange range) {
  if (std::isnan(stimulus)) return std::nullopt;
  // For 4 to 20 and a stimulus of 12: 32768 / 16 = 2048, times 8 is 16384, plus 16384 is 32768, or
  // $8000.
  const double scaled = 32768 / (range.high - range.low) * (stimulus - range.low) + 16384;
  // The cap comes before the conversion because casting an out-of-range double to an integer is
  // undefined.
  const double capped = std::clamp(scaled, -2147483648.0, 65535.0);
  return static_cast<int32_t>(RoundHalfEven(capped));
}

std::string ExpectedInputText(std::string_view stimulusText, std::string_view decimalSeparator,
                              ChannelRange range) {
  float stimulus = 0;
  if (!TryParseDecimalNumber(stimulusText, decimalSeparator, stimulus)) return {};
  const std::optional<int32_t> expected = ExpectedScaledInput(stimulus, range);
  return expected ? IntegerText(*expected, true) : std::string();
}

bool InputTestPasses(std::string_view toleranceText, std::string_view expectedText,
                     std::string_view recordedText) {
  int32_t tolerance = 0;
  int32_t expected = 0;
  int32_t recorded = 0;
  if (!TryParseWholeNumber(toleranceText, tolerance) ||
      !TryParseWholeNumber(expectedText, expected) ||
      !TryParseWholeNumber(recordedText, recorded)) {
    return false;
  }
  // An expected 32768 with tolerance 10 accepts 32758 to 32778. A negative tolerance puts lower
  // above upper, so nothing passes.
  const int64_t lower = int64_t{expected} - tolerance;
  const int64_t upper = int64_t{expected} + tolerance;
  return lower <= recorded && recorded <= upper;
}

std::optional<uint16_t> OutputStimulusCode(std::string_view stimulusText) {
  int32_t code = 0;
  // The prefix makes the parser read the digits as hexadecimal: "8000" becomes 32768, not eight
  // thousand.
  if (!TryParseWholeNumber("$" + std::string(stimulusText), code)) return std::nullopt;
  if (code < 0 || code > 0xFFFF) return std::nullopt;
  return static_cast<uint16_t>(code);
}

float ExpectedOutputValue(uint16_t code, ChannelRange range) {
  // For 4 to 20, code $C000 gives 4 + 16 / 32768 x 32768 = 20. Codes below $4000 fall under the
  // low end: code 0 gives -4.
  return static_cast<float>(range.low + (range.high - range.low) / 32768 * (code - 16384.0));
}

std::string ExpectedOutputText(std::string_view stimulusText, std::string_view decimalSeparator,
                               ChannelRange range) {
  const std::optional<uint16_t> code = OutputStimulusCode(stimulusText);
  if (!code) return {};
  return GeneralNumberText(ExpectedOutputValue(*code, range), decimalSeparator);
}

bool OutputTestPasses(std::string_view toleranceText, std::string_view expectedText,
                      std::string_view measuredText, ChannelRange range,
                      std::string_view decimalSeparator) {
  if (toleranceText.empty()) return false;
  const bool percentage = toleranceText.back() == '%';
  // The sign must go before parsing; only this function's own view is shortened, not the caller's
  // text.
  if (percentage) toleranceText.remove_suffix(1);
  float tolerance = 0;
  float expected = 0;
  float measured = 0;
  if (!TryParseDecimalNumber(toleranceText, decimalSeparator, tolerance) ||
      !TryParseDecimalNumber(expectedText, decimalSeparator, expected) ||
      !TryParseDecimalNumber(measuredText, decimalSeparator, measured)) {
    return false;
  }
  // The high end counts, not the span: "0.5%" on 4 to 20 gives 0.5 x 20 / 100 = 0.1.
  if (percentage) tolerance = ToSingle(static_cast<double>(tolerance) * range.high / 100);
  const float lower = expected - tolerance;
  const float upper = expected + tolerance;
  return lower <= measured && measured <= upper;
}

}  // namespace vyn
