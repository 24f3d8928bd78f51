#pragma once
// Whole numbers as the operator types them and as the sheets show them.
//
// Accepted text: leading blanks, an optional sign directly before the number,
// then decimal digits or a hexadecimal marker ("$", "x", "X", "0x", "0X") with at
// least one hexadecimal digit, and nothing after. Decimal numbers lie in the
// 32-bit signed range; hexadecimal numbers have at most eight significant digits,
// read as a 32-bit two's-complement value that a minus sign negates.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vyn {

// The conversion error of ParseWholeNumber: "'<text>' is not a valid integer value".
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

bool TryParseWholeNumber(std::string_view text, int32_t& value);
int32_t ParseWholeNumber(std::string_view text);  // throws EConvertError

// True for an empty text, blanks only, or a text whose first non-blank character
// has a code below 32 (codes compare unsigned, so 128 and above are not blank).
bool IsBlankText(std::string_view text);

// One value in the display base. Hexadecimal is "$" and upper-case digits:
// IntegerText at least 4 digits of the unsigned 32-bit value, WordText exactly 4,
// SmallIntText 4 (non-negative) or 8 (negative, sign-extended), LongText exactly 8.
std::string IntegerText(int32_t value, bool hex);
std::string WordText(uint16_t value, bool hex);
std::string SmallIntText(int16_t value, bool hex);
std::string LongText(int32_t value, bool hex);

// Reading a row of entries back. The unchecked pair takes the first `count`
// texts and turns a bad entry into 0; ParseWordValues keeps the low 16 bits.
void ParseIntegerValues(const std::vector<std::string>& texts, int32_t* dest, std::size_t count);
void ParseWordValues(const std::vector<std::string>& texts, uint16_t* dest, std::size_t count);

// The range-checked pair reads every text; an entry out of range or no whole
// number becomes 0 and makes the result False. Dest has one place per text.
bool ParseUnsignedWords(const std::vector<std::string>& texts, int32_t* dest);  // 0..65535
bool ParseSignedWords(const std::vector<std::string>& texts, int32_t* dest);    // -32768..32767

}  // namespace vyn
