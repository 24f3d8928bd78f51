// What the calibration sheets show while they are in front: the live raw values of
// each tick, "All AOT" driven to the outputs, and the entries shown again in the
// display base.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "app/common/ValueRows.h"
#include "app/session/ModuleSession.h"
#include "app/session/StatusPanel.h"
#include "app/sheets/calibration/CalibrationSheets.h"
#include "comms/VYN_Modbus.h"
#include "module/CalibrationEntries.h"

namespace vyn {
namespace {

constexpr int32_t OutputRangeLow = ScaledLow;    // "Low"
constexpr int32_t OutputRangeHigh = ScaledHigh;  // "High"

void ReshowRow(const EditArray& edits, CalibrationEntry kind, bool hex) {
  for (QLineEdit* edit : edits) {
    const std::string text = edit->text().toStdString();
    edit->setText(QString::fromStdString(ReshownCalibrationEntry(text, kind, hex)));
  }
}

}  // namespace

void TCalibrationSheets::PollLiveRaw(CalibrationControls& sheet, uint16_t firstRegister) {
  std::array<uint16_t, AnalogChannels> words{};
  ReadInputRegisters(session_.Link, firstRegister, AnalogChannels, words.data());
  std::array<int16_t, AnalogChannels> raw{};
  for (int i = 0; i < AnalogChannels; ++i) raw[i] = static_cast<int16_t>(words[i]);
  ShowSmallIntValues(sheet.LiveRawTexts, raw.data(), AnalogChannels, session_.DisplayHex);
}

void TCalibrationSheets::PollAINCalSheet() { PollLiveRaw(AINCal, RegRawInputs); }

void TCalibrationSheets::PollAOTCalSheet() {
  PollLiveRaw(AOTCal, RegRawOutputs);
  int32_t level = 0;
  ParseIntegerValues(EditArray{AOTCalAllEdit}, &level, 1);
  const TWordArrayDynamic words(AnalogChannels, static_cast<uint16_t>(level & 0xFFFF));
  WriteRegisters(session_.Link, RegScaledOutputs, AnalogChannels, words);
}

// An entry that is no whole number, or lies outside its 16-bit range, keeps its text:
// showing the sheet again never turns an entry that "Save to module" refuses into one
// it accepts.
void TCalibrationSheets::ReshowEntries(CalibrationControls& sheet) {
  const bool hex = session_.DisplayHex;
  ReshowRow(sheet.RawLowEdits, CalibrationEntry::RawValue, hex);
  ReshowRow(sheet.RawHighEdits, CalibrationEntry::RawValue, hex);
  ReshowRow(sheet.SpanEdits, CalibrationEntry::Span, hex);
  ReshowRow(sheet.OffsetEdits, CalibrationEntry::Offset, hex);
}

void TCalibrationSheets::RefreshAINCalSheet() {
  ReshowEntries(AINCal);
  AINCal.ConvertButton->setEnabled(
      FullScaleConversionAvailable(ControlTexts(panel_.StatusChannelLabels)));
}

void TCalibrationSheets::RefreshAOTCalSheet() {
  ReshowEntries(AOTCal);
  int32_t level = 0;
  ParseIntegerValues(EditArray{AOTCalAllEdit}, &level, 1);
  ShowIntegerValues(EditArray{AOTCalAllEdit}, &level, 1, session_.DisplayHex);
}

void TCalibrationSheets::SetAOTCalOutputLevel() {
  const int32_t level = AOTCalLowButton->isChecked() ? OutputRangeLow : OutputRangeHigh;
  ShowIntegerValues(EditArray{AOTCalAllEdit}, &level, 1, session_.DisplayHex);
}

}  // namespace vyn
