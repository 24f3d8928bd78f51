/*
 * Converts between operator-facing quantities and the 16-bit words of the module's settings. The
 * pulse-rate functions form a pair: text to rate to word on entry, word to rate to text on
 * display, with the 60000 boundary telling the two scales apart. Values are limited before they
 * are narrowed, because converting an out-of-range double to an integer is undefined.
 */
#include "module/Encodings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "module/DecimalNumber.h"
#include "module/WholeNumber.h"

namespace vyn {

double RoundHalfEven(double value) {
  // The default floating-point environment rounds to nearest, halves to even.
  return std::nearbyint(value);
}

uint16_t MaxPulseRateWord(double rateHz, bool div10) {
  // NaN has to be replaced before the clamp, which would let it through to the integer conversion.
  if (std::isnan(rateHz)) rateHz = 1000;
  rateHz = std::clamp(rateHz, 0.0, 1000.0);
  if (div10) {
    // The minimum of 1 keeps the word above 60000, the mark by which DecodeMaxPulseRate recognises
    // this scale. A rate of 12.5 gives 60012 here and 750 on the plain scale.
    return static_cast<uint16_t>(60000 + RoundHalfEven(std::max(rateHz, 1.0)));
  }
  return static_cast<uint16_t>(RoundHalfEven(rateHz * 60));
}

MaxPulseRate DecodeMaxPulseRate(uint16_t word) {
  if (word > 60000) return {static_cast<double>(word - 60000), true};
  if (word == 60000) return {1000.0, false};
  return {word / 60.0, false};
}

uint16_t MaxPulseRateWordOfText(std::string_view text, std::string_view decimalSeparator,
                                bool div10) {
  double rateHz = 1000;
  if (!TryParseDecimalNumber(text, decimalSeparator, rateHz)) rateHz = 1000;
  return MaxPulseRateWord(rateHz, div10);
}

MaxPulseRateEntry MaxPulseRateEntryOf(uint16_t word, std::string_view decimalSeparator) {
  const MaxPulseRate rate = DecodeMaxPulseRate(word);
  if (rate.div10 || word == 60000)
    return {std::to_string(static_cast<int>(rate.rateHz)), rate.div10};
  char buffer[32];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, rate.rateHz, std::chars_format::fixed, 2).ptr;
  std::string text(buffer, end);
  // Fixed form with two decimals always contains a point, so the search cannot fail. Word 100
  // shows as "1.67", which typed back gives 100.2 and rounds to 100 again.
  text.replace(text.find('.'), 1, decimalSeparator);
  return {text, false};
}

int32_t LongFromWords(uint16_t high, uint16_t low) {
  // Built unsigned: the conversion to the signed type keeps the 32 bits.
  return static_cast<int32_t>(static_cast<uint32_t>(high) << 16 | low);
}

int SecondsFromTimeUnits(uint16_t units) {
  // The largest word, 65535, is 2097.12 s and gives 2097, which equals MaxPickerSeconds.
  return static_cast<int>(RoundHalfEven(units * 32 / 1000.0));
}

uint16_t TimeUnitsFromSeconds(int seconds) {
  // One second is 31.25 units and is stored as 31; reading that back gives 0.992 s, rounded to 1.
  // Negative times become 0.
  const double units = RoundHalfEven(seconds * 1000 / 32.0);
  if (units > 0xFFFF) return 0xFFFF;
  return static_cast<uint16_t>(std::max(units, 0.0));
}

int PickerSeconds(int millisecondsOfDay) {
  return static_cast<int>(RoundHalfEven(millisecondsOfDay / 1000.0));
}

int ClampPickerMilliseconds(int millisecondsOfDay) {
  constexpr int MaxPickerMilliseconds = MaxPickerSeconds * 1000;
  // 2097001 is left as it is, 2097002 is pulled back to 2097000.
  return millisecondsOfDay - MaxPickerMilliseconds > 1 ? MaxPickerMilliseconds : millisecondsOfDay;
}

uint16_t BaudRateWord(std::string_view baudText) {
  // The length test keeps the unsigned subtraction from wrapping; a text of two characters or
  // fewer leaves an empty one to parse.
  const std::size_t kept = baudText.size() > 2 ? baudText.size() - 2 : 0;
  return static_cast<uint16_t>(ParseWholeNumber(baudText.substr(0, kept)));
}

uint16_t ParityStopWord(int parityIndex, int stopBits) {
  // Multiplying by $1100 and $11 repeats each digit: even parity with one stop bit gives $2211.
  return static_cast<uint16_t>(parityIndex * 0x1100 + stopBits * 0x11);
}

int PollIntervalMs(int baud) {
  if (baud <= 0) return 1000;
  // At 1200 baud this is 2500 ms; at 9600 it is 312 ms, so the 1000 ms minimum applies.
  const double interval = RoundHalfEven(3000.0 / baud * 1000);
  return interval > 1000 ? static_cast<int>(std::min(interval, 2147483647.0)) : 1000;
}

int ScaledWindowSize(int size, double dpiScale) {
  // Without this exit an unscaled window would still grow by the 2 percent. At 1.25 a size of 100
  // becomes 127.5 and then 128.
  if (dpiScale == 1.0) return size;
  return static_cast<int>(std::ceil(size * dpiScale * 1.02));
}

}  // namespace vyn
