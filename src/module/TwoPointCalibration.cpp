/*
 * Turns the typed calibration points of each channel into a span and an offset: the texts are
 * parsed, the values checked against their ranges, and the result calculated in double and
 * narrowed last. An entry that does not parse becomes 0, which lies in range, so it does not make
 * the channel invalid by itself. An invalid channel still gets a result, which keeps the results
 * aligned with the grid, and its number goes into the list that DataOutOfRangeMessage words.
 */
#include "module/TwoPointCalibration.h"

#include <algorithm>
#include <cstdlib>

#include "module/DecimalNumber.h"
#include "module/Encodings.h"
#include "module/WholeNumber.h"

namespace vyn {
namespace {

constexpr double Int32Max = 2147483647.0;
constexpr double Int32Min = -2147483648.0;

int32_t RawEntry(std::string& text) {
  int32_t value = 0;
  // A failed parse leaves value at its initial 0, as TryParseWholeNumber assigns it only on
  // success.
  if (!TryParseWholeNumber(text, value)) text = "0";
  return value;
}

float ReadingEntry(std::string& text, std::string_view decimalSeparator) {
  float value = 0;
  if (!TryParseDecimalNumber(text, decimalSeparator, value)) {
    text = "0";
    value = 0;
  }
  return value;
}

bool IsRawValue(int32_t value) { return value >= -32768 && value <= 32767; }

// Written so that a NaN from any reader counts as outside the range.
bool IsReading(float value) { return value >= -128.0f && value <= 127.0f; }

}  // namespace

bool ParseCalibrationPoints(CalibrationPointTexts& texts, std::string_view decimalSeparator,
                            CalibrationPoints& points) {
  // All four entries are read before the first check, so that each unparsable text is rewritten
  // even when an earlier value is out of range.
  const int32_t rawLow = RawEntry(texts.rawLow);
  const float readingLow = ReadingEntry(texts.readingLow, decimalSeparator);
  const int32_t rawHigh = RawEntry(texts.rawHigh);
  const float readingHigh = ReadingEntry(texts.readingHigh, decimalSeparator);
  if (!IsRawValue(rawLow) || !IsReading(readingLow) || !IsRawValue(rawHigh) ||
      !IsReading(readingHigh)) {
    return false;
  }
  points = {static_cast<int16_t>(rawLow), readingLow, static_cast<int16_t>(rawHigh), readingHigh};
  return true;
}

SpanOffset SpanOffsetFromPoints(const CalibrationPoints& points) {
  // Kept when the readings are equal, where the division below would be by zero.
  double span = 65535;
  if (points.readingHigh != points.readingLow) {
    // Both differences in double: the raw one cannot overflow 16 bits, and the
    // difference of two floats is not rounded to float first.
    const double rawDifference = static_cast<double>(points.rawHigh) - points.rawLow;
    const double readingDifference =
        static_cast<double>(points.readingHigh) - static_cast<double>(points.readingLow);
    // The lower bound is -2147483647, not the lowest int32_t, so that the absolute value taken
    // below still fits.
    span = std::clamp(RoundHalfEven(rawDifference / readingDifference), -Int32Max, Int32Max);
  }
  // Needs the span with its sign: raw 1000 at reading 2 and raw 0 at reading 4 give span -500 and
  // offset 1000 - (-1000) = 2000; the span is then returned as 500.
  const double offset = points.rawLow - RoundHalfEven(span * points.readingLow);
  return {static_cast<int32_t>(std::abs(span)),
          static_cast<int32_t>(std::clamp(offset, Int32Min, Int32Max))};
}

SpanOffsetResults CalculateSpanOffset(std::vector<CalibrationPointTexts>& grid,
                                      std::string_view decimalSeparator) {
  SpanOffsetResults results;
  for (std::size_t i = 0; i < grid.size(); ++i) {
    CalibrationPoints points;
    if (ParseCalibrationPoints(grid[i], decimalSeparator, points)) {
      results.channels.push_back(SpanOffsetFromPoints(points));
    } else {
      results.channels.push_back(InvalidChannelSpanOffset);
      results.invalidChannels.push_back(static_cast<int>(i) + 1);
    }
  }
  return results;
}

std::string DataOutOfRangeMessage(const std::vector<int>& invalidChannels) {
  if (invalidChannels.empty()) return {};
  std::string message = "Data out of range: Channel ";
  for (int channel : invalidChannels) message += " " + std::to_string(channel);
  return message;
}

}  // namespace vyn
