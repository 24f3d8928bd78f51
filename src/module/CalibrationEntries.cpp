/*
 * Turns the texts of span and offset entries into 16-bit values and back, holding no state between
 * calls. CalibrationEntryValue decides whether a single entry counts; the full-scale conversion
 * and the re-shown text both rely on it and leave a refused entry alone. CheckCalibrationEntries
 * parses whole rows instead and hands out words only when both rows pass.
 */
#include "module/CalibrationEntries.h"

#include "module/Encodings.h"
#include "module/WholeNumber.h"

namespace vyn {
namespace {

constexpr int32_t SpanMin = 0;
constexpr int32_t SpanMax = 65535;
constexpr int32_t SignedWordMin = -32768;
constexpr int32_t SignedWordMax = 32767;

// The status panel's text for an input channel scaled 4 to 20mA, channel digit as "0".
constexpr std::string_view FullScaleChannelText = "AIN0: 4 to 20mA";

}  // namespace

SpanOffset DefaultAINCalibration(std::string_view hardwareLabel) {
  const bool current =
      hardwareLabel == "Current, single-ended" || hardwareLabel == "Current, differential";
  return current ? SpanOffset{232, 32} : SpanOffset{2304, 32};
}

SpanOffset DefaultAOTCalibration(std::string_view hardwareLabel) {
  return hardwareLabel == "Current" ? SpanOffset{80, 2304} : SpanOffset{160, 2048};
}

SpanOffset FullScaleCalibration(SpanOffset calibration) {
  // Dividing by 2.0 keeps the half for the rounding: span 5 gives 2.5, then 2. Input 2304/32
  // becomes 1152 and 32 + 12 x 1152 = 13856.
  const auto span = static_cast<int32_t>(RoundHalfEven(calibration.span / 2.0));
  return {span, calibration.offset + 12 * span};
}

std::vector<std::optional<SpanOffset>> FullScaleCalibrationRows(
    const std::vector<std::string>& spanTexts, const std::vector<std::string>& offsetTexts) {
  std::vector<std::optional<SpanOffset>> converted;
  // Stops at the shorter row, so a span without an offset gets no element in the result.
  for (std::size_t i = 0; i < spanTexts.size() && i < offsetTexts.size(); ++i) {
    const std::optional<int32_t> span = CalibrationEntryValue(spanTexts[i], CalibrationEntry::Span);
    const std::optional<int32_t> offset =
        CalibrationEntryValue(offsetTexts[i], CalibrationEntry::Offset);
    if (span && offset) {
      converted.push_back(FullScaleCalibration({*span, *offset}));
    } else {
      converted.push_back(std::nullopt);
    }
  }
  return converted;
}

bool FullScaleConversionAvailable(const std::vector<std::string>& statusChannelTexts) {
  // Without this test an empty list would pass the loop and count as a match.
  if (statusChannelTexts.empty()) return false;
  for (std::string text : statusChannelTexts) {
    if (text.size() < 4) return false;
    // Changes the loop's own copy, so the caller's label keeps its digit; "AIN7: 4 to 20mA"
    // compares as "AIN0: 4 to 20mA".
    text[3] = '0';
    if (text != FullScaleChannelText) return false;
  }
  return true;
}

CalibrationWords CheckCalibrationEntries(const std::vector<std::string>& spanTexts,
                                         const std::vector<std::string>& offsetTexts) {
  std::vector<int32_t> spans(spanTexts.size());
  // Spans go first, so when both rows are bad the result is SpanInvalid.
  if (!ParseUnsignedWords(spanTexts, spans.data())) {
    return {CalibrationEntryCheck::SpanInvalid, {}, {}};
  }
  std::vector<int32_t> offsets(offsetTexts.size());
  if (!ParseSignedWords(offsetTexts, offsets.data())) {
    return {CalibrationEntryCheck::OffsetInvalid, {}, {}};
  }
  CalibrationWords words;
  for (int32_t span : spans) words.spans.push_back(static_cast<uint16_t>(span));
  // Keeps the low 16 bits: -1 becomes 65535 and -32768 becomes 32768.
  for (int32_t offset : offsets) words.offsets.push_back(static_cast<uint16_t>(offset & 0xFFFF));
  return words;
}

std::string CalibrationEntryMessage(CalibrationEntryCheck check) {
  switch (check) {
    case CalibrationEntryCheck::SpanInvalid:
      return "Span data invalid. Nothing written to 708K";
    case CalibrationEntryCheck::OffsetInvalid:
      return "Offset data invalid. Nothing written to 708K";
    case CalibrationEntryCheck::Good:
      break;
  }
  return {};
}

std::string ReshownCalibrationEntry(std::string_view text, CalibrationEntry kind, bool hex) {
  const std::optional<int32_t> value = CalibrationEntryValue(text, kind);
  return value ? IntegerText(*value, hex) : std::string(text);
}

std::optional<int32_t> CalibrationEntryValue(std::string_view text, CalibrationEntry kind) {
  int32_t value = 0;
  if (!TryParseWholeNumber(text, value)) return std::nullopt;
  const bool span = kind == CalibrationEntry::Span;
  // RawValue shares the signed range with Offset; only Span is unsigned.
  const int32_t low = span ? SpanMin : SignedWordMin;
  const int32_t high = span ? SpanMax : SignedWordMax;
  if (value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace vyn
