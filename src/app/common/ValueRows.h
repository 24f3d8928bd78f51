/*
 * Moves rows of numbers between arrays and controls. The Show templates all go through ShowValues
 * and differ only in the formatter they pass, while the Parse templates collect the texts with
 * ControlTexts and leave the conversion to the text-based functions of the same name.
 */
#pragma once
// Showing a row of values in a row of controls (labels, value boxes, edits) in
// the display base, and reading a row of entries back. Position i of the
// controls belongs to position i of the values.
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "module/WholeNumber.h"

namespace vyn {

template <class Control>
std::vector<std::string> ControlTexts(const std::vector<Control*>& controls) {
  std::vector<std::string> texts;
  texts.reserve(controls.size());
  for (const Control* control : controls) texts.push_back(control->text().toStdString());
  return texts;
}

// The caller's array must hold a value for each position written.
template <class Control, class Value, class Format>
void ShowValues(const std::vector<Control*>& controls, const Value* values, uint16_t count,
                Format format) {
  // The shorter side decides: eight values for five controls fill five, and three values leave the
  // last two controls as they were.
  for (uint16_t i = 0; i < count && i < controls.size(); ++i) {
    controls[i]->setText(QString::fromStdString(format(values[i])));
  }
}

template <class Control>
void ShowIntegerValues(const std::vector<Control*>& controls, const int32_t* values, uint16_t count,
                       bool hex) {
  ShowValues(controls, values, count, [hex](int32_t v) { return IntegerText(v, hex); });
}

// The formatter's parameter type matters: a word of 65535 stays positive here, whereas the same
// bits as an int16_t in ShowSmallIntValues are -1.
template <class Control>
void ShowWordValues(const std::vector<Control*>& controls, const uint16_t* values, uint16_t count,
                    bool hex) {
  ShowValues(controls, values, count, [hex](uint16_t v) { return WordText(v, hex); });
}

template <class Control>
void ShowSmallIntValues(const std::vector<Control*>& controls, const int16_t* values,
                        uint16_t count, bool hex) {
  ShowValues(controls, values, count, [hex](int16_t v) { return SmallIntText(v, hex); });
}

template <class Control>
void ShowLongValues(const std::vector<Control*>& controls, const int32_t* values, uint16_t count,
                    bool hex) {
  ShowValues(controls, values, count, [hex](int32_t v) { return LongText(v, hex); });
}

// This does not call itself: a vector of strings cannot match a vector of pointers, so the call
// resolves to the text-based overload.
template <class Control>
void ParseIntegerValues(const std::vector<Control*>& controls, int32_t* dest, uint16_t count) {
  ParseIntegerValues(ControlTexts(controls), dest, count);
}

template <class Control>
void ParseWordValues(const std::vector<Control*>& controls, uint16_t* dest, uint16_t count) {
  ParseWordValues(ControlTexts(controls), dest, count);
}

// No count is passed, so dest has to offer room for one value per control.
template <class Control>
bool ParseUnsignedWords(const std::vector<Control*>& controls, int32_t* dest) {
  return ParseUnsignedWords(ControlTexts(controls), dest);
}

template <class Control>
bool ParseSignedWords(const std::vector<Control*>& controls, int32_t* dest) {
  return ParseSignedWords(ControlTexts(controls), dest);
}

}  // namespace vyn
