#pragma once
// The two-point calculation of a channel's calibration span and offset, used by
// "Calculate from grid" on the "AIN Calibration" and "AOT Calibration" sheets
// (CalculateSpanOffset), from the four grid entries of each channel: the raw
// values at a low and a high point and the readings that belong to them.
//
// Readings are decimal texts in the system locale: the caller passes its decimal
// separator. The caller shows the results with IntegerText in the display base.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vyn {

// The four grid entries of one channel: Raw Low, Reading low, Raw High, Reading high.
struct CalibrationPointTexts {
  std::string rawLow;
  std::string readingLow;
  std::string rawHigh;
  std::string readingHigh;
};

struct CalibrationPoints {
  int16_t rawLow = 0;
  float readingLow = 0;
  int16_t rawHigh = 0;
  float readingHigh = 0;
};

// A span and an offset as calculated and shown (wider than the module's words).
struct SpanOffset {
  int32_t span = 0;
  int32_t offset = 0;
  bool operator==(const SpanOffset&) const = default;
};

// What an invalid channel gets.
constexpr SpanOffset InvalidChannelSpanOffset{65535, 0};

// Reads one channel's entries: raw values as whole numbers, readings as decimal
// numbers. An entry that does not parse counts as 0 and its text becomes "0".
// The channel is valid when both raw values lie in -32768..32767 and both
// readings in -128..127; only then are `points` filled and the result true.
bool ParseCalibrationPoints(CalibrationPointTexts& texts, std::string_view decimalSeparator,
                            CalibrationPoints& points);

// Span := Round((Raw High - Raw Low) / (Reading high - Reading low)), or 65535
// when the readings are equal; offset := Raw Low - Round(span x Reading low)
// with the signed span; then the span loses its sign. Rounding is halves to
// even. A span or offset beyond the 32-bit range (readings closer than about
// 0.00003) is held at the range's end, where saving refuses it like any other
// value outside its 16-bit range.
SpanOffset SpanOffsetFromPoints(const CalibrationPoints& points);

struct SpanOffsetResults {
  std::vector<SpanOffset> channels;  // index 0 is channel 1
  std::vector<int> invalidChannels;  // channel numbers, ascending
};

// Every channel of the grid in turn, channel 1 first; rewrites the texts of
// entries that do not parse to "0".
SpanOffsetResults CalculateSpanOffset(std::vector<CalibrationPointTexts>& grid,
                                      std::string_view decimalSeparator);

// "Data out of range: Channel " and " n" for each invalid channel (two blanks
// before the first number); empty when no channel is invalid.
std::string DataOutOfRangeMessage(const std::vector<int>& invalidChannels);

}  // namespace vyn
