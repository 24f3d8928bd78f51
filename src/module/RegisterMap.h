#pragma once
// The VYN 708K register map as the tool uses it. Numbers are 1-based, as the
// module's documentation counts them; the wire address is number - 1.
#include <cstdint>

namespace vyn {

// Module-type word (input register 195) and the window's index for it.
constexpr uint16_t ModuleTypeDIO = 0x0101;
constexpr uint16_t ModuleTypeAIN = 0x0201;
constexpr uint16_t ModuleTypeAOT = 0x0301;
constexpr uint16_t ModuleTypeWords[3] = {ModuleTypeDIO, ModuleTypeAIN, ModuleTypeAOT};

enum ModuleKind : int { KindDIO = 0, KindAIN = 1, KindAOT = 2 };
constexpr int ModuleKindCount = 3;
constexpr uint16_t NoModuleType = 0xFFFF;  // the module-type word before a connect

// Channel counts per module type.
constexpr int DioDigitalChannels = 16;    // coils and discrete inputs of a DIO module
constexpr int AnalogDigitalChannels = 8;  // coils and discrete inputs of an AIN or AOT module
constexpr int PulseInputChannels = 4;     // DIO1 to DIO4 of a DIO module
constexpr int PulseOutputChannels = 8;    // DIO1 to DIO8 of every module
constexpr int AnalogChannels = 8;         // AIN1 to AIN8 or AOT1 to AOT8

// Coils and discrete inputs.
constexpr uint16_t RegDigitalOutputs = 1;  // coils 1..16 (DIO) or 1..8 (AIN, AOT)
constexpr uint16_t RegDigitalInputs = 1;   // discrete inputs 1..16 or 1..8

// Input registers (function code 4).
constexpr uint16_t RegPulseInputRates = 1;      // DIO: 1..4
constexpr uint16_t RegScaledInputs = 1;         // AIN: 1..8
constexpr uint16_t RegPulseOutCounts = 9;       // all: 9..16
constexpr uint16_t RegPulseInputCounts = 17;    // DIO: 17..24, four 32-bit counts, high word first
constexpr uint16_t RegRawInputs = 17;           // AIN: 17..24, signed
constexpr uint16_t RegRawOutputs = 25;          // AOT: 25..32, signed
constexpr uint16_t RegStoredCalibration = 143;  // AIN: 143..190, AOT: 143..174
constexpr uint16_t StoredCalibrationCountAIN = 48;
constexpr uint16_t StoredCalibrationCountAOT = 32;
constexpr uint16_t RegModuleType = 195;
constexpr uint16_t RegBoardIdentity = 801;  // 801 firmware, 802 revision, 803..804 serial
constexpr uint16_t BoardIdentityCount = 4;

// Holding registers (function code 3 / 16 unless noted).
constexpr uint16_t RegScaledOutputs = 1;    // AOT: 1..8, live
constexpr uint16_t RegPulseOutTargets = 9;  // all: 9..16, live

// Setting blocks: written as holding registers, read back as input registers.
constexpr uint16_t RegMaxPulseRates = 101;   // DIO: 101..104, saved by 191
constexpr uint16_t RegScales = 101;          // AIN, AOT: 101..108, saved by 191
constexpr uint16_t RegUpdateTimes = 109;     // all: 109..116, saved by 194
constexpr uint16_t RegCalOffsets = 117;      // AIN, AOT: 117..124, saved by 192
constexpr uint16_t RegCalSpans = 125;        // AIN, AOT: 125..132, saved by 192
constexpr uint16_t RegHardwareConfig = 133;  // AIN, AOT: 133..140, saved by 193
constexpr uint16_t RegSwitchConfig = 141;    // AIN: 141; AOT: 141..142, saved by 193

// Guarded save commands.
constexpr uint16_t CmdSaveScales = 191;         // scales (AIN, AOT) or max pulse rates (DIO)
constexpr uint16_t CmdSaveCalibration = 192;    // 117..132
constexpr uint16_t CmdSaveConfiguration = 193;  // 133..142
constexpr uint16_t CmdSaveUpdateTimes = 194;    // 109..116

// Communication registers, written with function code 6, effective after a reset.
constexpr uint16_t RegBaudRate = 202;        // baud / 100
constexpr uint16_t RegParityStop = 203;      // $PPSS
constexpr uint16_t RegDropOutputTime = 204;  // units of 32 ms

// Hardware configuration codes (registers 133..140).
constexpr uint16_t HwVoltageSingleEnded = 0x1101;
constexpr uint16_t HwVoltageDifferential = 0x1102;
constexpr uint16_t HwCurrentSingleEnded = 0x0101;
constexpr uint16_t HwCurrentDifferential = 0x0102;

// Scale codes: high byte the kind, low byte the range 1..3.
constexpr uint16_t ScaleKindVoltage = 0x11;
constexpr uint16_t ScaleKindCurrentSource = 0x01;
constexpr uint16_t ScaleKindCurrentSink = 0x02;
constexpr uint16_t ScaleNotSet = 0xFFFF;

// Switch configuration words (register 141, and 142 on an AOT module).
constexpr uint16_t SwitchVoltageInput = 0x0000;
constexpr uint16_t SwitchSingleEndedCurrentInput = 0x06DB;
constexpr uint16_t SwitchDifferentialCurrentInput = 0x0924;
constexpr uint16_t SwitchVoltageOutput = 0x0249;
constexpr uint16_t SwitchCurrentOutput = 0x0DB6;

// Scaled values: linear in the channel's range.
constexpr uint16_t ScaledLow = 0x4000;
constexpr uint16_t ScaledMid = 0x8000;
constexpr uint16_t ScaledHigh = 0xC000;

}  // namespace vyn
