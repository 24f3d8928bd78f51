#pragma once
// Encodings of the module's setting words, and the arithmetic around them.
// Rounding is to the nearest whole number, halves to the even neighbour.
#include <cstdint>
#include <string>
#include <string_view>

namespace vyn {

double RoundHalfEven(double value);

// Maximum pulse rate (registers 101..104): rate x 60 (0..60000), or with
// "Div 10" 60000 + the whole rate (60001..61000). The rate is clamped to 0..1000
// first, and with "Div 10" a rate below 1 counts as 1.
uint16_t MaxPulseRateWord(double rateHz, bool div10);
struct MaxPulseRate {
  double rateHz = 0;
  bool div10 = false;
};
MaxPulseRate DecodeMaxPulseRate(uint16_t word);
// The word of a rate as the operator typed it (decimal, with the locale's separator);
// a text that is no number, an empty one included, counts as 1000 Hz.
uint16_t MaxPulseRateWordOfText(std::string_view text, std::string_view decimalSeparator,
                                bool div10);
// What the rate edit shows for a stored word: with "Div 10" the whole rate, 60000 as
// "1000", any smaller word as the rate with exactly two decimals ("1.67").
struct MaxPulseRateEntry {
  std::string text;
  bool div10 = false;
};
MaxPulseRateEntry MaxPulseRateEntryOf(uint16_t word, std::string_view decimalSeparator);

// A 32-bit count held in two registers, high word first; a high word of $8000 or
// more makes it negative.
int32_t LongFromWords(uint16_t high, uint16_t low);

// Update time (registers 109..116) and Modbus output timeout (204): units of 32 ms.
constexpr int MaxPickerSeconds = 34 * 60 + 57;  // the longest whole-second time that fits
int SecondsFromTimeUnits(uint16_t units);
uint16_t TimeUnitsFromSeconds(int seconds);  // above 65535 units gives $FFFF

// A minutes-and-seconds picker's time of day, in milliseconds after midnight: the whole
// seconds it stands for, and the time the picker is kept to (a time later than
// MaxPickerSeconds by more than a millisecond becomes MaxPickerSeconds).
int PickerSeconds(int millisecondsOfDay);
int ClampPickerMilliseconds(int millisecondsOfDay);

// Register 202: the baud rate / 100, read from the baud item's text without its last
// two characters ("9600" gives 96, "115200" 1152). A text that leaves no whole number
// raises the conversion error of ParseWholeNumber with the shortened text.
uint16_t BaudRateWord(std::string_view baudText);

// Register 203: parity index (0 none, 1 odd, 2 even) twice, stop bits (1, 2) twice.
uint16_t ParityStopWord(int parityIndex, int stopBits);

// The poll timer's interval for a baud rate: Round(3,000,000 / baud) ms, at least 1000.
int PollIntervalMs(int baud);

// A window size scaled for the screen: the smallest whole number not below
// size x dpiScale x 1.02; unchanged when dpiScale is exactly 1.
int ScaledWindowSize(int size, double dpiScale);

}  // namespace vyn
