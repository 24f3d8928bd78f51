/*
 * Converts typed text to integers and integers to display text. TryParseWholeNumber is the one
 * parser behind the single-value and row functions, which differ in how they treat a failure:
 * throw, store 0, or store 0 and report it. Hexadecimal passes through unsigned 32-bit patterns in
 * both directions, so "$FFFFFFFF" reads as -1 and -1 shows as "$FFFFFFFF" in IntegerText.
 */
#include "module/WholeNumber.h"

#include <cstdio>

namespace vyn {
namespace {

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the hexadecimal marker at the start of `text`, or 0 when there is none.
std::size_t HexMarkerLength(std::string_view text) {
  // A lone sign leaves an empty text here, and text[0] must not be read then.
  if (text.empty()) return 0;
  if (text[0] == '$' || text[0] == 'x' || text[0] == 'X') return 1;
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) return 2;
  return 0;
}

bool ParseHexDigits(std::string_view digits, uint32_t& value) {
  if (digits.empty()) return false;
  value = 0;
  int significant = 0;
  for (char c : digits) {
    const int d = HexDigitValue(c);
    if (d < 0) return false;
    // Leading zeros do not count: "$00000000FF" is 255, while "$123456789" fails at its ninth
    // digit, before the shift could push set bits out.
    if (significant > 0 || d != 0) ++significant;
    if (significant > 8) return false;
    value = (value << 4) | static_cast<uint32_t>(d);
  }
  return true;
}

// Magnitude of a decimal number, at most 2^31 (the magnitude of the lowest value).
bool ParseDecimalDigits(std::string_view digits, uint64_t& magnitude) {
  if (digits.empty()) return false;
  magnitude = 0;
  for (char c : digits) {
    if (!IsDecimalDigit(c)) return false;
    magnitude = magnitude * 10 + static_cast<uint64_t>(c - '0');
    // Checked after each digit, so the 64-bit product cannot overflow however long the text is.
    if (magnitude > 0x80000000ULL) return false;
  }
  return true;
}

std::string Hex(uint32_t value, int minDigits) {
  char buffer[16];
  // The width is a minimum and cuts nothing off: with 4 digits, 10 gives "$000A" and 0x12345 gives
  // "$12345".
  std::snprintf(buffer, sizeof buffer, "$%0*X", minDigits, static_cast<unsigned>(value));
  return buffer;
}

// Bounds the unchecked row readers by both sizes; with fewer texts than count, the remaining
// places of dest keep their old contents.
std::vector<std::string>::size_type Limit(const std::vector<std::string>& texts,
                                          std::size_t count) {
  return count < texts.size() ? count : texts.size();
}

bool ParseCheckedRow(const std::vector<std::string>& texts, int32_t* dest, int32_t low,
                     int32_t high) {
  bool allGood = true;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    int32_t value = 0;
    if (TryParseWholeNumber(texts[i], value) && value >= low && value <= high) {
      dest[i] = value;
    } else {
      // The loop goes on after a bad entry, so dest is filled completely even when the result is
      // false.
      dest[i] = 0;
      allGood = false;
    }
  }
  return allGood;
}

}  // namespace

bool TryParseWholeNumber(std::string_view text, int32_t& value) {
  std::size_t pos = text.find_first_not_of(' ');
  // Also guarantees that text[0] exists below.
  if (pos == std::string_view::npos) return false;
  text.remove_prefix(pos);

  bool negative = false;
  if (text[0] == '+' || text[0] == '-') {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }

  if (const std::size_t marker = HexMarkerLength(text); marker > 0) {
    uint32_t bits = 0;
    if (!ParseHexDigits(text.substr(marker), bits)) return false;
    // Unsigned negation wraps instead of overflowing: "-$FFFF" becomes $FFFF0001, which is -65535.
    if (negative) bits = 0u - bits;
    value = static_cast<int32_t>(bits);
    return true;
  }

  uint64_t magnitude = 0;
  if (!ParseDecimalDigits(text, magnitude)) return false;
  // A magnitude of 2147483648 is valid only with a minus sign.
  if (!negative && magnitude > 0x7FFFFFFFULL) return false;
  const uint32_t bits = static_cast<uint32_t>(magnitude);
  // Negated as unsigned because the magnitude 2147483648 has no positive int32_t form.
  value = static_cast<int32_t>(negative ? 0u - bits : bits);
  return true;
}

int32_t ParseWholeNumber(std::string_view text) {
  int32_t value = 0;
  if (!TryParseWholeNumber(text, value)) {
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
  }
  return value;
}

bool IsBlankText(std::string_view text) {
  for (char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code != ' ') return code < ' ';
  }
  return true;
}

std::string IntegerText(int32_t value, bool hex) {
  return hex ? Hex(static_cast<uint32_t>(value), 4) : std::to_string(value);
}

std::string WordText(uint16_t value, bool hex) {
  return hex ? Hex(value, 4) : std::to_string(value);
}

std::string SmallIntText(int16_t value, bool hex) {
  if (!hex) return std::to_string(value);
  // Eight digits let a negative value survive reading back: -2 gives "$FFFFFFFE", which parses as
  // -2, whereas "$FFFE" would parse as 65534.
  return Hex(static_cast<uint32_t>(static_cast<int32_t>(value)), value < 0 ? 8 : 4);
}

std::string LongText(int32_t value, bool hex) {
  return hex ? Hex(static_cast<uint32_t>(value), 8) : std::to_string(value);
}

void ParseIntegerValues(const std::vector<std::string>& texts, int32_t* dest, std::size_t count) {
  for (std::size_t i = 0; i < Limit(texts, count); ++i) {
    int32_t value = 0;
    dest[i] = TryParseWholeNumber(texts[i], value) ? value : 0;
  }
}

void ParseWordValues(const std::vector<std::string>& texts, uint16_t* dest, std::size_t count) {
  for (std::size_t i = 0; i < Limit(texts, count); ++i) {
    int32_t value = 0;
    // Values beyond 16 bits wrap without a report: -1 is stored as 65535 and 65536 as 0.
    dest[i] = TryParseWholeNumber(texts[i], value) ? static_cast<uint16_t>(value & 0xFFFF) : 0;
  }
}

bool ParseUnsignedWords(const std::vector<std::string>& texts, int32_t* dest) {
  return ParseCheckedRow(texts, dest, 0, 65535);
}

bool ParseSignedWords(const std::vector<std::string>& texts, int32_t* dest) {
  // "$FFFF" parses as 65535 and is refused here; -1 has to be entered as "-1" or "$FFFFFFFF".
  return ParseCheckedRow(texts, dest, -32768, 32767);
}

}  // namespace vyn
