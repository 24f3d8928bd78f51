#pragma once
// The arithmetic of the simulated analog channels.
//
// A channel's range comes from its scale code (high byte the kind, low byte
// the range 1..3). A scaled value is linear in the range: $4000 at the low
// end, $C000 at the high end. A calibration relates raw values to readings in
// the range's unit (V or mA): raw = span * reading + offset.
//
// Analog input: the stimulus (a fraction of the range) gives a reading; the
// converter turns it into a raw value with its own fixed characteristic (the
// module's default calibration); the module turns the raw value back into a
// reading with its working calibration and scales it. With the default
// calibration the scaled value follows the stimulus exactly.
// Analog output: the written scaled value gives a reading, which the working
// calibration turns into the raw output code.
#include <cstdint>

namespace vynsim {

struct AnalogRange {
  double low = 0.0;
  double high = 10.0;
  bool current = false;  // mA when true, else V
};

struct Calibration {
  uint16_t span = 0;
  int16_t offset = 0;
};

// The range of a scale code; a code of no range ("Scale not set") is taken as
// 0 to 10 V.
AnalogRange rangeOfScale(uint16_t scaleCode);

// The module's default calibrations, which are also the converters' own
// characteristics.
Calibration defaultInputCalibration(bool current);
Calibration defaultOutputCalibration(bool current);

struct AnalogInputValues {
  int16_t raw = 0;
  uint16_t scaled = 0;
};

// A fraction beyond 0..1 (an infinity too) drives the converter past the range:
// the raw value stops at the ends of int16 and the scaled value at those of
// uint16. A fraction that is not a number gives raw and scaled values of 0.
AnalogInputValues analogInput(double fractionOfRange, uint16_t scaleCode, Calibration working);
int16_t analogOutputRaw(uint16_t scaledValue, uint16_t scaleCode, Calibration working);

}  // namespace vynsim
