/*
 * Reads typed fractional numbers and writes them back with a caller-given decimal separator.
 * Parsing has two stages: Normalise checks the whole text against the accepted form and rewrites
 * it with a point, then ParseNumber gives the result to std::from_chars. The magnitude noted in
 * the first stage is needed in the second, because the library reports overflow and underflow with
 * the same error. The caller's value changes only on success.
 */
#include "module/DecimalNumber.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace vyn {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Only the space character is trimmed; a tab stays and makes the number invalid. A text of nothing
// but blanks gives an empty view.
std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The number rewritten with "." as its separator, for the locale-free reader,
// together with the power of ten of its first significant digit (before the
// exponent is applied), which tells an overflow from an underflow.
struct NormalisedNumber {
  std::string text;
  bool negative = false;
  long leadingPower = 0;
  long exponent = 0;
};

// Moves the leading digits from rest to out and tells whether there were any, so the caller
// decides if an empty run is allowed.
bool ReadDigits(std::string_view& rest, std::string& out) {
  std::size_t n = 0;
  while (n < rest.size() && IsDigit(rest[n])) ++n;
  out.append(rest.substr(0, n));
  rest.remove_prefix(n);
  return n > 0;
}

bool Normalise(std::string_view text, std::string_view separator, NormalisedNumber& number) {
  std::string_view rest = TrimBlanks(text);
  if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
    number.negative = rest[0] == '-';
    // Only a minus is copied, since std::from_chars rejects a leading plus. In the exponent a plus
    // is accepted and is kept.
    if (number.negative) number.text = "-";
    rest.remove_prefix(1);
  }
  std::string integerDigits;
  std::string fractionDigits;
  bool anyDigit = ReadDigits(rest, integerDigits);
  // An empty separator would match at every position, hence the first test.
  if (!separator.empty() && rest.substr(0, separator.size()) == separator) {
    rest.remove_prefix(separator.size());
    // ReadDigits stands on the left of the "or" so that it runs even when integer digits were
    // found; otherwise the fraction would stay unread and "2.5" would be refused.
    anyDigit = ReadDigits(rest, fractionDigits) || anyDigit;
  }
  if (!anyDigit) return false;
  number.text += integerDigits + "." + fractionDigits;

  if (!rest.empty() && (rest[0] == 'e' || rest[0] == 'E')) {
    rest.remove_prefix(1);
    number.text += 'e';
    bool negativeExponent = false;
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
      negativeExponent = rest[0] == '-';
      number.text += rest[0];
      rest.remove_prefix(1);
    }
    std::string exponentDigits;
    if (!ReadDigits(rest, exponentDigits)) return false;
    number.text += exponentDigits;
    for (char c : exponentDigits) {
      // Growth stops once the value reaches 100000, so a very long exponent cannot overflow the
      // long, yet stays below 1000000.
      if (number.exponent < 100000) number.exponent = number.exponent * 10 + (c - '0');
    }
    if (negativeExponent) number.exponent = -number.exponent;
  }
  if (!rest.empty()) return false;

  const std::string digits = integerDigits + fractionDigits;
  const std::size_t firstSignificant = digits.find_first_not_of('0');
  if (firstSignificant != std::string::npos) {
    // For "250" this gives 3 - 1 - 0 = 2, for "0.004" it gives 1 - 1 - 3 = -3. A number with only
    // zeros keeps 0.
    number.leadingPower =
        static_cast<long>(integerDigits.size()) - 1 - static_cast<long>(firstSignificant);
  }
  return true;
}

// The number in the type's precision, correctly rounded; out of range as the header says.
template <class Number>
bool ParseNumber(std::string_view text, std::string_view decimalSeparator, Number& value) {
  NormalisedNumber number;
  if (!Normalise(text, decimalSeparator, number)) return false;
  const char* first = number.text.data();
  const char* last = first + number.text.size();
  Number parsed = 0;
  const auto [end, error] = std::from_chars(first, last, parsed);
  if (error == std::errc::result_out_of_range) {
    // "1e400" has power 0 + 400 and becomes infinity, "1e-400" has -400 and becomes zero. The
    // exponent alone would not do, as the digits may shift the magnitude either way.
    const bool overflow = number.leadingPower + number.exponent >= 0;
    parsed = overflow ? std::numeric_limits<Number>::infinity() : Number(0);
    // std::from_chars leaves its output alone when out of range, so the sign has to be applied
    // again here; it also yields a negative zero.
    if (number.negative) parsed = -parsed;
  } else if (error != std::errc() || end != last) {
    return false;
  }
  value = parsed;
  return true;
}

}  // namespace

bool TryParseDecimalNumber(std::string_view text, std::string_view decimalSeparator, float& value) {
  // Parsing directly as float rounds once; going through double could round twice and miss the
  // nearest float.
  return ParseNumber(text, decimalSeparator, value);
}

bool TryParseDecimalNumber(std::string_view text, std::string_view decimalSeparator,
                           double& value) {
  return ParseNumber(text, decimalSeparator, value);
}

std::string GeneralNumberText(double value, std::string_view decimalSeparator) {
  char buffer[64];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  // If the conversion failed the text is empty. Fifteen digits hide binary noise: 0.1 + 0.2 shows
  // as "0.3".
  std::string text(buffer, error == std::errc() ? end : buffer);
  if (const std::size_t point = text.find('.'); point != std::string::npos) {
    text.replace(point, 1, decimalSeparator);
  }
  return text;
}

}  // namespace vyn
