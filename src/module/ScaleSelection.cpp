/*
 * Converts between stored scale codes and zero-based button columns, in both directions. A column
 * is stored as column + 1, which leaves a zero field free to mean that no button is selected.
 */
#include "module/ScaleSelection.h"

#include "module/RegisterMap.h"

namespace vyn {

namespace {

// Without the second test $FFFF, whose low two bits are 3, would select range column 2.
bool NamesNoButton(uint16_t code) { return code == 0 || code == ScaleNotSet; }

}  // namespace

int RangeColumnOfCode(uint16_t code) {
  const int range = code & 3;
  return NamesNoButton(code) || range == 0 ? NoButtonColumn : range - 1;
}

int SourceSinkColumnOfCode(uint16_t code) {
  const int field = (code >> 8) & 3;
  return NamesNoButton(code) || field == 0 || field == 3 ? NoButtonColumn : field - 1;
}

uint16_t ScaleCodeOfRow(uint8_t kind, int rangeColumn) {
  if (rangeColumn < 0 || rangeColumn > 2) return ScaleNotSet;
  // Kind $11 with column 1 gives $1100 | 2 = $1102, which RangeColumnOfCode turns back into 1.
  return static_cast<uint16_t>(kind << 8 | (rangeColumn + 1));
}

uint16_t CurrentOutputScaleCode(int sourceSinkColumn, int rangeColumn) {
  const uint8_t kind = sourceSinkColumn == 1 ? ScaleKindCurrentSink : ScaleKindCurrentSource;
  return ScaleCodeOfRow(kind, rangeColumn);
}

uint16_t CommonHardwareCode(std::span<const uint16_t> codes) {
  // front() needs at least one element.
  if (codes.empty()) return 0;
  for (uint16_t code : codes) {
    if (code != codes.front()) return 0;
  }
  return codes.front();
}

bool ScalesReadFitTheSheet(ReadScalesRule rule, uint16_t channel1Code) {
  const bool voltage = (channel1Code >> 8) == ScaleKindVoltage;
  switch (rule) {
    case ReadScalesRule::Voltage:
      return voltage;
    case ReadScalesRule::CurrentInput:
      return channel1Code < 0x1000;
    case ReadScalesRule::CurrentOutput:
      return !voltage;
  }
  return false;
}

}  // namespace vyn
