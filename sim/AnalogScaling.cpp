/*
 * Turns a stimulus into raw and scaled input values, and a scaled output value into a raw code,
 * with functions that keep no state. Both directions pass through a reading in V or mA, found from
 * the range of the scale code, and round and clamp only where a register value is made.
 */
#include "AnalogScaling.h"

#include <algorithm>
#include <cmath>

#include "module/RegisterMap.h"

namespace vynsim {
namespace {

constexpr double ScaledSpan = vyn::ScaledHigh - vyn::ScaledLow;  // $8000 over the range

// The clamp comes before the cast because converting a double outside int16 is undefined. It does
// not catch NaN, which analogInput turns away first.
int16_t toRaw(double value) {
  return static_cast<int16_t>(std::clamp(std::nearbyint(value), -32768.0, 32767.0));
}

uint16_t toScaled(double value) {
  return static_cast<uint16_t>(std::clamp(std::nearbyint(value), 0.0, 65535.0));
}

}  // namespace

AnalogRange rangeOfScale(uint16_t scaleCode) {
  const int kind = scaleCode >> 8;
  const int range = scaleCode & 0xFF;
  if (range < 1 || range > 3) return {};
  if (kind == vyn::ScaleKindVoltage) {
    constexpr AnalogRange volts[3] = {{0, 5, false}, {0, 10, false}, {1, 5, false}};
    return volts[range - 1];
  }
  if (kind == vyn::ScaleKindCurrentSource || kind == vyn::ScaleKindCurrentSink) {
    constexpr AnalogRange milliamps[3] = {{0, 10, true}, {0, 20, true}, {4, 20, true}};
    return milliamps[range - 1];
  }
  return {};
}

Calibration defaultInputCalibration(bool current) {
  return current ? Calibration{232, 32} : Calibration{2304, 32};
}

Calibration defaultOutputCalibration(bool current) {
  return current ? Calibration{80, 2304} : Calibration{160, 2048};
}

AnalogInputValues analogInput(double fractionOfRange, uint16_t scaleCode, Calibration working) {
  if (std::isnan(fractionOfRange)) return {};  // no stimulus at all: raw and scaled read 0
  const AnalogRange range = rangeOfScale(scaleCode);
  const double reading = range.low + fractionOfRange * (range.high - range.low);
  const Calibration converter = defaultInputCalibration(range.current);
  AnalogInputValues out;
  out.raw = toRaw(converter.span * reading + converter.offset);
  if (working.span == 0) return out;  // no usable calibration: scaled reads 0
  // At half of 0 to 10 V with span 2304 and offset 32, the reading 5 gives raw 11552, measured
  // comes back as 5 and scaled is $8000.
  const double measured = (out.raw - working.offset) / static_cast<double>(working.span);
  out.scaled =
      toScaled(vyn::ScaledLow + (measured - range.low) / (range.high - range.low) * ScaledSpan);
  return out;
}

int16_t analogOutputRaw(uint16_t scaledValue, uint16_t scaleCode, Calibration working) {
  const AnalogRange range = rangeOfScale(scaleCode);
  // Values outside $4000..$C000 are extrapolated: on 0 to 10 V, a scaled 0 means -5 V.
  const double reading = range.low + (scaledValue - static_cast<double>(vyn::ScaledLow)) /
                                         ScaledSpan * (range.high - range.low);
  return toRaw(working.span * reading + working.offset);
}

}  // namespace vynsim
