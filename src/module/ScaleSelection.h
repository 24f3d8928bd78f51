#pragma once
// The arithmetic between the range buttons of the configuration sheets and the
// module's scale and hardware codes: which button a stored code selects, which code a
// row of buttons writes, and which codes a sheet takes when it reads the module.
#include <cstdint>
#include <span>

namespace vyn {

constexpr int NoButtonColumn = -1;  // a code that selects no button of its row

// The range column (0..2) of a scale code: its low two bits minus one. 0, $FFFF and a
// code whose low two bits are 0 select none. Only the low two bits count: $0202 and
// $1102 both select column 1.
int RangeColumnOfCode(uint16_t code);
// The source/sink column of a scale code: bits 8 and 9 minus one (0 source, 1 sink).
// 0, $FFFF and a field of 0 or 3 select none.
int SourceSinkColumnOfCode(uint16_t code);

// The code a row writes: the kind in the high byte, the range column + 1 in the low
// byte; $FFFF when no range button is checked.
uint16_t ScaleCodeOfRow(uint8_t kind, int rangeColumn);
// The code of a current-output row: a sink row starts at $0200, any other at $0100
// (such a row then shows Source); no range button checked gives $FFFF.
uint16_t CurrentOutputScaleCode(int sourceSinkColumn, int rangeColumn);

// The code of channel 1 when every channel carries it, else 0.
uint16_t CommonHardwareCode(std::span<const uint16_t> codes);

// Which codes "Read from module" takes, by the kind of channel 1's code.
enum class ReadScalesRule {
  Voltage,        // channel 1's high byte is $11
  CurrentInput,   // channel 1's code is below $1000
  CurrentOutput,  // channel 1's high byte is anything but $11
};
bool ScalesReadFitTheSheet(ReadScalesRule rule, uint16_t channel1Code);

}  // namespace vyn
