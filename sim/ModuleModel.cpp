/*
 * Plays the module's behaviour on one libmodbus mapping, which holds its register state. Each
 * request is meant to go through advance and refusal, then into the tables, then through
 * applyWrite, which carries out the save commands. The holding table has values as written, the
 * input table stored and computed ones. Scale codes, calibration, hardware codes and update times
 * take effect from the input table, so an unsaved change to them does nothing. Elapsed pulse time,
 * pulse fractions, the stimulus and the line settings in force live outside the mapping.
 */
#include "ModuleModel.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include "AnalogScaling.h"
#include "module/Encodings.h"
#include "module/RegisterMap.h"
#include "module/SaveGuardWords.h"

namespace vynsim {

// Stored calibration sets: first span register of each set (offsets follow 8 later).
struct CalibrationSet {
  uint16_t hardwareCode;  // the stored hardware configuration that selects the set
  uint16_t firstSpan;
  bool current;
};

namespace {

constexpr int RegisterTableSize = 1000;  // numbers 1..1000 (identity words at 801..804)
constexpr double UpdateTimeUnitSeconds = 0.032;
constexpr double PulseCounterModulus = 4294967296.0;  // 2^32

struct SaveBlock {
  uint16_t command;
  uint16_t first;
  uint16_t count;
};

// Which block each command register stores, per module type.
constexpr SaveBlock DioBlocks[] = {
    {vyn::CmdSaveScales, vyn::RegMaxPulseRates, 4},
    {vyn::CmdSaveUpdateTimes, vyn::RegUpdateTimes, 8},
};
constexpr SaveBlock AinBlocks[] = {
    {vyn::CmdSaveScales, vyn::RegScales, 8},
    {vyn::CmdSaveCalibration, vyn::RegCalOffsets, 16},
    {vyn::CmdSaveConfiguration, vyn::RegHardwareConfig, 9},  // 133..140 and 141
    {vyn::CmdSaveUpdateTimes, vyn::RegUpdateTimes, 8},
};
constexpr SaveBlock AotBlocks[] = {
    {vyn::CmdSaveScales, vyn::RegScales, 8},
    {vyn::CmdSaveCalibration, vyn::RegCalOffsets, 16},
    {vyn::CmdSaveConfiguration, vyn::RegHardwareConfig, 10},  // 133..140 and 141..142
    {vyn::CmdSaveUpdateTimes, vyn::RegUpdateTimes, 8},
};

constexpr CalibrationSet AinSets[] = {
    {vyn::HwVoltageSingleEnded, 143, false},
    {vyn::HwVoltageDifferential, 143, false},
    {vyn::HwCurrentSingleEnded, 159, true},
    {vyn::HwCurrentDifferential, 175, true},
};
constexpr CalibrationSet AotSets[] = {
    {vyn::HwVoltageSingleEnded, 143, false},
    {vyn::HwCurrentSingleEnded, 159, true},
};

struct Identity {
  uint16_t number;
  uint16_t value;
};
// Firmware 01.05, board revision 1.2A, serial number 00001241.
constexpr Identity FixedWords[] = {
    {801, 0x0105},
    {802, 0x1241},
    {803, 0x0000},
    {804, 0x1241},
};
constexpr uint16_t DefaultDropOutputTime = 31;  // x 32 ms

// Dividing by 100 lets 115200 baud fit a 16-bit register as 1152; reset() multiplies it back.
constexpr uint16_t baudRateWord(unsigned baudRate) { return static_cast<uint16_t>(baudRate / 100); }

bool isModuleBaudRate(unsigned baudRate) {
  return std::find(std::begin(ModuleBaudRates), std::end(ModuleBaudRates), baudRate) !=
         std::end(ModuleBaudRates);
}

// The two kinds a scale code or hardware code can name.
enum class SignalKind { None, Voltage, Current };

SignalKind kindOfScale(uint16_t code) {
  const int range = code & 0xFF;
  // This also turns away $FFFF, whose low byte is 255, so scaleFits has to accept ScaleNotSet
  // before it asks for the kind.
  if (range < 1 || range > 3) return SignalKind::None;
  switch (code >> 8) {
    case vyn::ScaleKindVoltage:
      return SignalKind::Voltage;
    case vyn::ScaleKindCurrentSource:
    case vyn::ScaleKindCurrentSink:
      return SignalKind::Current;
    default:
      return SignalKind::None;
  }
}

SignalKind kindOfHardware(uint16_t code) {
  switch (code) {
    case vyn::HwVoltageSingleEnded:
    case vyn::HwVoltageDifferential:
      return SignalKind::Voltage;
    case vyn::HwCurrentSingleEnded:
    case vyn::HwCurrentDifferential:
      return SignalKind::Current;
    default:
      return SignalKind::None;
  }
}

int digitalChannels(uint16_t type) {
  return type == vyn::ModuleTypeDIO ? vyn::DioDigitalChannels : vyn::AnalogDigitalChannels;
}

std::span<const SaveBlock> saveBlocksOf(uint16_t type) {
  if (type == vyn::ModuleTypeDIO) return DioBlocks;
  if (type == vyn::ModuleTypeAIN) return AinBlocks;
  // The constructor lets in just three types, so what is left here is the analog output module.
  return AotBlocks;
}

// The analog modules' stored calibration sets.
std::span<const CalibrationSet> calibrationSetsOf(uint16_t type) {
  if (type == vyn::ModuleTypeAIN) return AinSets;
  return AotSets;
}

// Calls copy(working, stored) for the span and the offset register of each channel.
template <typename Copy>
void forEachCalibrationPair(const CalibrationSet& set, Copy copy) {
  // The working registers hold the offsets before the spans, while a stored set holds the spans
  // before the offsets, so one straight copy of 16 registers would swap them. For channel 1 and
  // the set at 143, the span pairs with 143 and the offset with 143 + 8 = 151.
  for (uint16_t i = 0; i < vyn::AnalogChannels; ++i) {
    copy(vyn::RegCalSpans + i, set.firstSpan + i);
    copy(vyn::RegCalOffsets + i, set.firstSpan + vyn::AnalogChannels + i);
  }
}

}  // namespace

// The ranges of parity and stop bits must agree with the loops in reset(), which tries these same
// values to read register 203 back.
bool isModuleLineSetting(const LineSettings& line) {
  return isModuleBaudRate(line.baudRate) && line.parity >= 0 && line.parity <= 2 &&
         (line.stopBits == 1 || line.stopBits == 2);
}

ModuleModel::ModuleModel(uint16_t moduleType, const LineSettings& line, Clock::time_point start)
    : type_(moduleType), line_(line), last_(start) {
  if (type_ != vyn::ModuleTypeDIO && type_ != vyn::ModuleTypeAIN && type_ != vyn::ModuleTypeAOT) {
    throw std::invalid_argument("unknown module type");
  }
  // Both checks come before the allocation, since a constructor that throws does not run the
  // destructor, which is what frees map_. The same check inside setLineSettings, reached through
  // loadDefaults, has therefore already passed.
  if (!isModuleLineSetting(line_)) throw std::invalid_argument("line settings the module lacks");
  const int bits = digitalChannels(type_);
  map_ = modbus_mapping_new(bits, bits, RegisterTableSize, RegisterTableSize);
  if (!map_) throw std::bad_alloc();
  // Set before loadDefaults, which on an analog input module computes the first readings from it:
  // half of 0 to 10 V reads as scaled $8000.
  stimulus_.fill(0.5);
  loadDefaults();
}

ModuleModel::~ModuleModel() { modbus_mapping_free(map_); }

// Factory settings: each setting block set alike in both tables, as if saved.
void ModuleModel::loadDefaults() {
  auto setBoth = [this](uint16_t number, uint16_t value) {
    setHoldingRegister(number, value);
    setInputRegister(number, value);
  };
  setInputRegister(vyn::RegModuleType, type_);
  for (const Identity& w : FixedWords) setInputRegister(w.number, w.value);
  setLineSettings(line_);
  setHoldingRegister(vyn::RegDropOutputTime, DefaultDropOutputTime);
  for (int i = 0; i < vyn::PulseOutputChannels; ++i) setBoth(vyn::RegUpdateTimes + i, 1);

  if (type_ == vyn::ModuleTypeDIO) {
    constexpr uint16_t rates[4] = {10, 20, 50, 100};
    for (int i = 0; i < vyn::PulseInputChannels; ++i) {
      setBoth(vyn::RegMaxPulseRates + i, 60000);  // 1000 Hz
      setInputRegister(vyn::RegPulseInputRates + i, rates[i]);
    }
    return;
  }
  const bool ain = type_ == vyn::ModuleTypeAIN;
  for (int i = 0; i < vyn::AnalogChannels; ++i) {
    const Calibration cal = ain ? defaultInputCalibration(false) : defaultOutputCalibration(false);
    setBoth(vyn::RegScales + i, 0x1102);  // 0 to 10V
    setBoth(vyn::RegCalOffsets + i, static_cast<uint16_t>(cal.offset));
    setBoth(vyn::RegCalSpans + i, cal.span);
    setBoth(vyn::RegHardwareConfig + i, vyn::HwVoltageSingleEnded);
    if (!ain) setHoldingRegister(vyn::RegScaledOutputs + i, vyn::ScaledLow);
  }
  setBoth(vyn::RegSwitchConfig, ain ? vyn::SwitchVoltageInput : vyn::SwitchVoltageOutput);
  if (!ain) setBoth(vyn::RegSwitchConfig + 1, vyn::SwitchVoltageOutput);

  // Every set gets its defaults, not only the voltage set in use, because saving a hardware
  // configuration loads its set as the working calibration, and a span of 0 would make the scaled
  // inputs read 0.
  for (const CalibrationSet& set : calibrationSetsOf(type_)) {
    const Calibration cal =
        ain ? defaultInputCalibration(set.current) : defaultOutputCalibration(set.current);
    for (int i = 0; i < vyn::AnalogChannels; ++i) {
      setInputRegister(set.firstSpan + i, cal.span);
      setInputRegister(set.firstSpan + 8 + i, static_cast<uint16_t>(cal.offset));
    }
  }
  // Comes last because it reads the scale codes and the calibration written above.
  updateAnalog();
}

void ModuleModel::advance(Clock::time_point now) {
  const double seconds = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  if (seconds > 0) {
    advancePulseOutputs(seconds);
    if (type_ == vyn::ModuleTypeDIO) advancePulseInputs(seconds);
  }
  updateAnalog();
}

void ModuleModel::applyWrite(const LoggedRequest& request) {
  switch (request.function) {
    case 5:
    case 15:
      // The whole table is copied, not just the coils written, so a state given with
      // setDiscreteInput lasts only until the next coil write.
      for (int i = 0; i < map_->nb_input_bits && i < map_->nb_bits; ++i)
        map_->tab_input_bits[i] = map_->tab_bits[i];
      break;
    case 6:
    case 16:
      // One write can cover several command registers, and they run in rising order. When it
      // triggers both 192 and 193, the calibration goes into the set of the old configuration
      // before the new configuration loads its own.
      for (uint16_t n = vyn::CmdSaveScales; n <= vyn::CmdSaveUpdateTimes; ++n) {
        const int address = n - 1;
        // The request's address counts from 0 and register numbers from 1: a write at address 191
        // with count 2 covers commands 192 and 193.
        if (address >= request.address && address < request.address + request.count)
          runSaveCommand(n);
      }
      break;
    default:
      break;
  }
  updateAnalog();
}

uint8_t ModuleModel::refusal(const LoggedRequest& request) const {
  if (type_ == vyn::ModuleTypeDIO || (request.function != 6 && request.function != 16)) return 0;
  for (size_t i = 0; i < request.values.size(); ++i) {
    // A write at address 99 with three values covers registers 100, 101 and 102. The first gives
    // channel 0 and is passed over; the others are checked as the scale codes of channels 1 and 2.
    const int number = request.address + 1 + static_cast<int>(i);
    const int channel = number - vyn::RegScales + 1;
    if (channel >= 1 && channel <= vyn::AnalogChannels &&
        !scaleFits(static_cast<uint16_t>(channel), request.values[i])) {
      return MODBUS_EXCEPTION_ILLEGAL_DATA_VALUE;
    }
  }
  return 0;
}

bool ModuleModel::scaleFits(uint16_t channel, uint16_t code) const {
  if (code == vyn::ScaleNotSet) return true;
  const SignalKind kind = kindOfScale(code);
  // The test for None is needed because an unknown scale code and an unknown hardware code both
  // give None, and would otherwise compare as a match.
  return kind != SignalKind::None &&
         kind == kindOfHardware(inputRegister(vyn::RegHardwareConfig + channel - 1));
}

void ModuleModel::setLineSettings(const LineSettings& line) {
  // Checked before anything is assigned, so a throw leaves line_ and both registers as they were.
  if (!isModuleLineSetting(line)) throw std::invalid_argument("line settings the module lacks");
  line_ = line;
  setHoldingRegister(vyn::RegBaudRate, baudRateWord(line.baudRate));
  setHoldingRegister(vyn::RegParityStop, vyn::ParityStopWord(line.parity, line.stopBits));
}

void ModuleModel::reset() {
  const unsigned baudRate = holdingRegister(vyn::RegBaudRate) * 100u;
  if (isModuleBaudRate(baudRate)) line_.baudRate = baudRate;
  const uint16_t parityStop = holdingRegister(vyn::RegParityStop);
  // Encodes each of the six combinations and compares, so the reading of the word follows
  // ParityStopWord without a decoder of its own.
  for (int parity = 0; parity <= 2; ++parity) {
    for (int stopBits = 1; stopBits <= 2; ++stopBits) {
      if (vyn::ParityStopWord(parity, stopBits) != parityStop) continue;
      line_.parity = parity;
      line_.stopBits = stopBits;
    }
  }
}

void ModuleModel::runSaveCommand(uint16_t command) {
  if (holdingRegister(command) != vyn::SaveGuardWord2) return;
  const std::span<const SaveBlock> blocks = saveBlocksOf(type_);
  const auto block = std::find_if(blocks.begin(), blocks.end(),
                                  [command](const SaveBlock& b) { return b.command == command; });
  if (block == blocks.end()) return;  // nothing to store: the register keeps the word
  // The block is copied first because both calls below read the input registers: storing a set
  // takes the calibration just saved, and loading one chooses the set by the configuration just
  // saved.
  for (uint16_t i = 0; i < block->count; ++i)
    setInputRegister(block->first + i, holdingRegister(block->first + i));
  if (command == vyn::CmdSaveCalibration) storeCalibrationSet();
  if (command == vyn::CmdSaveConfiguration) loadCalibrationSet();
  setHoldingRegister(command, 0);
}

// The set of the stored hardware configuration, or null.
const CalibrationSet* ModuleModel::storedCalibrationSet() const {
  const uint16_t hardware = inputRegister(vyn::RegHardwareConfig);
  for (const CalibrationSet& set : calibrationSetsOf(type_)) {
    if (set.hardwareCode == hardware) return &set;
  }
  // With null both callers do nothing, so a save under an unlisted code leaves the working
  // calibration as it is.
  return nullptr;
}

void ModuleModel::storeCalibrationSet() {
  if (const CalibrationSet* set = storedCalibrationSet()) {
    forEachCalibrationPair(*set, [this](uint16_t working, uint16_t stored) {
      setInputRegister(stored, inputRegister(working));
    });
  }
}

void ModuleModel::loadCalibrationSet() {
  if (const CalibrationSet* set = storedCalibrationSet()) {
    forEachCalibrationPair(*set, [this](uint16_t working, uint16_t stored) {
      // The holding table has to follow too. If it kept the old calibration, the next save command
      // 192 would copy that back and store it in the new configuration's set.
      setHoldingRegister(working, inputRegister(stored));
      setInputRegister(working, inputRegister(stored));
    });
  }
}

void ModuleModel::advancePulseOutputs(double seconds) {
  for (int i = 0; i < vyn::PulseOutputChannels; ++i) {
    const uint16_t countReg = vyn::RegPulseOutCounts + i;
    const int count = inputRegister(countReg);
    const int target = holdingRegister(vyn::RegPulseOutTargets + i);
    // Once a call finds the count at its target, the leftover time is dropped, so a later move
    // waits a full period for its first step.
    if (count == target) {
      pulseOutElapsed_[i] = 0;
      continue;
    }
    const double period = inputRegister(vyn::RegUpdateTimes + i) * UpdateTimeUnitSeconds;
    int steps = std::abs(target - count);
    if (period > 0) {
      // With an update time of 1 (0.032 s), a count of 0, a target of 10 and 0.1 s passed, three
      // steps are due, the count becomes 3 and 0.004 s is carried to the next call.
      pulseOutElapsed_[i] += seconds;
      const double due = std::floor(pulseOutElapsed_[i] / period);
      pulseOutElapsed_[i] -= due * period;
      // The limit is applied while the number is still a double, so a long gap between requests
      // cannot overflow the int, and the count stops at the target instead of passing it.
      steps = static_cast<int>(std::min<double>(due, steps));
    }
    setInputRegister(countReg, static_cast<uint16_t>(count + (target > count ? steps : -steps)));
  }
}

void ModuleModel::advancePulseInputs(double seconds) {
  for (int i = 0; i < vyn::PulseInputChannels; ++i) {
    const uint16_t high = vyn::RegPulseInputCounts + 2 * i;
    uint32_t count = (uint32_t{inputRegister(high)} << 16) | inputRegister(high + 1);
    // The part of a pulse left over is carried, or frequent calls would lose slow pulses: a rate
    // of 10 over 0.25 s gives 2.5, of which 2 are counted now and 0.5 is kept.
    pulseInFraction_[i] += inputRegister(vyn::RegPulseInputRates + i) * seconds;
    const double whole = std::floor(pulseInFraction_[i]);
    pulseInFraction_[i] -= whole;
    // The count wraps as the module's 32-bit counter does, however long no request came.
    count += static_cast<uint32_t>(std::fmod(whole, PulseCounterModulus));
    setInputRegister(high, static_cast<uint16_t>(count >> 16));
    setInputRegister(high + 1, static_cast<uint16_t>(count & 0xFFFF));
  }
}

// Computed registers are overwritten here, so a value put straight into one does not last. The
// register setters do not call this: a scale code set through them shows in the readings only
// after the next advance, applyWrite or setStimulus.
void ModuleModel::updateAnalog() {
  if (type_ == vyn::ModuleTypeDIO) return;
  for (int i = 0; i < vyn::AnalogChannels; ++i) {
    const uint16_t scale = inputRegister(vyn::RegScales + i);
    // Offsets are signed but travel in unsigned registers: -1 is held as 65535, and the cast
    // brings it back.
    const Calibration cal{inputRegister(vyn::RegCalSpans + i),
                          static_cast<int16_t>(inputRegister(vyn::RegCalOffsets + i))};
    if (type_ == vyn::ModuleTypeAIN) {
      const AnalogInputValues v = analogInput(stimulus_[i], scale, cal);
      setInputRegister(vyn::RegScaledInputs + i, v.scaled);
      setInputRegister(vyn::RegRawInputs + i, static_cast<uint16_t>(v.raw));
    } else {
      const int16_t raw = analogOutputRaw(holdingRegister(vyn::RegScaledOutputs + i), scale, cal);
      setInputRegister(vyn::RegRawOutputs + i, static_cast<uint16_t>(raw));
    }
  }
}

void ModuleModel::setStimulus(int channel, double fractionOfRange) {
  // Channels count from 1 and the array from 0; any other channel is ignored without an error.
  if (channel < 1 || channel > vyn::AnalogChannels) return;
  stimulus_[channel - 1] = fractionOfRange;
  updateAnalog();
}

uint16_t ModuleModel::inputRegister(uint16_t number) const {
  // The libmodbus arrays start at 0, so register 1 is element 0, and the test against 1 keeps
  // number 0 from reaching element -1.
  return number >= 1 && number <= map_->nb_input_registers ? map_->tab_input_registers[number - 1]
                                                           : 0;
}
uint16_t ModuleModel::holdingRegister(uint16_t number) const {
  return number >= 1 && number <= map_->nb_registers ? map_->tab_registers[number - 1] : 0;
}
bool ModuleModel::coil(uint16_t number) const {
  return number >= 1 && number <= map_->nb_bits && map_->tab_bits[number - 1];
}
bool ModuleModel::discreteInput(uint16_t number) const {
  return number >= 1 && number <= map_->nb_input_bits && map_->tab_input_bits[number - 1];
}
void ModuleModel::setInputRegister(uint16_t number, uint16_t value) {
  if (number >= 1 && number <= map_->nb_input_registers)
    map_->tab_input_registers[number - 1] = value;
}
void ModuleModel::setHoldingRegister(uint16_t number, uint16_t value) {
  if (number >= 1 && number <= map_->nb_registers) map_->tab_registers[number - 1] = value;
}
void ModuleModel::setDiscreteInput(uint16_t number, bool on) {
  // libmodbus keeps a whole byte for each bit, so the state is stored as 1 or 0 with no packing.
  if (number >= 1 && number <= map_->nb_input_bits) map_->tab_input_bits[number - 1] = on ? 1 : 0;
}

}  // namespace vynsim
