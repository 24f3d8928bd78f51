#pragma once
// The span and offset entries of the "AIN Calibration" and "AOT Calibration"
// sheets: their default values, the conversion of an input calibration to the
// full $0000..$FFFF scale, the check before they are saved, and how an entry is
// shown again when the sheet is shown or the display base changes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "module/TwoPointCalibration.h"

namespace vyn {

// "Default values" (SetDefaultAINCalibration, SetDefaultAOTCalibration), by the
// text of the status panel's hardware configuration label: input 232/32 for
// "Current, single-ended" or "Current, differential", else 2304/32; output 80/2304
// for "Current", else 160/2048. Only these exact texts count.
SpanOffset DefaultAINCalibration(std::string_view hardwareLabel);
SpanOffset DefaultAOTCalibration(std::string_view hardwareLabel);

// "Convert to $0000 - $FFFF" (ConvertAINCalibrationToFullScale): span :=
// Round(span / 2), halves to even, then offset := offset + 12 x the new span.
SpanOffset FullScaleCalibration(SpanOffset calibration);

// The same over the SPAN and OFFSET rows, channel by channel. A channel whose span
// is not a whole number in 0..65535, or whose offset is not one in -32768..32767,
// has no result: its entries stay as they stand, so that "Save to module" still
// refuses them.
std::vector<std::optional<SpanOffset>> FullScaleCalibrationRows(
    const std::vector<std::string>& spanTexts, const std::vector<std::string>& offsetTexts);

// The convert button's state (RefreshAINCalSheet): true only when every channel
// label of the status panel reads "AIN" + n + ": 4 to 20mA", compared with its
// fourth character taken as "0". An empty list, or a label shorter than four
// characters, does not match.
bool FullScaleConversionAvailable(const std::vector<std::string>& statusChannelTexts);

// The check of "Save to module" (SaveAINCalibration, SaveAOTCalibration): every
// span a whole number in 0..65535, then every offset in -32768..32767. The words
// to write are filled only when both rows are good; offsets as two's complement.
enum class CalibrationEntryCheck { Good, SpanInvalid, OffsetInvalid };
struct CalibrationWords {
  CalibrationEntryCheck check = CalibrationEntryCheck::Good;
  std::vector<uint16_t> spans;
  std::vector<uint16_t> offsets;
};
CalibrationWords CheckCalibrationEntries(const std::vector<std::string>& spanTexts,
                                         const std::vector<std::string>& offsetTexts);

// "Span data invalid. Nothing written to 708K" or "Offset data invalid. Nothing
// written to 708K"; empty for good entries.
std::string CalibrationEntryMessage(CalibrationEntryCheck check);

// Showing a grid, SPAN or OFFSET entry again (RefreshAINCalSheet,
// RefreshAOTCalSheet). An entry that is a whole number within its 16-bit range
// (raw values and offsets -32768..32767, spans 0..65535) is shown in the display
// base; any other entry keeps its text, so that re-showing never turns an entry
// that saving would refuse into one it accepts.
enum class CalibrationEntry { RawValue, Span, Offset };
std::string ReshownCalibrationEntry(std::string_view text, CalibrationEntry kind, bool hex);

// The value of an entry that is a whole number within its 16-bit range; none otherwise.
std::optional<int32_t> CalibrationEntryValue(std::string_view text, CalibrationEntry kind);

}  // namespace vyn
