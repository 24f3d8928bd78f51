// What the configuration sheets share with the set-up of an analog module: the read
// of its configuration at connect, the DIP boxes of a module type, and the writes of
// the hardware configuration and the scales with their save commands.
#include <QCheckBox>
#include <algorithm>

#include "app/common/BusyCursor.h"
#include "app/session/ModuleTypeCheck.h"
#include "app/session/SheetContext.h"
#include "app/sheets/calibration/CalibrationSheets.h"
#include "app/sheets/config/ConfigSheets.h"
#include "module/Messages.h"

namespace vyn {

void TConfigSheets::ReadAnalogConfiguration(uint16_t moduleType) {
  ModuleSettings& settings = context_.Settings;
  ModuleLink& link = context_.Session.Link;
  // Both arrays get their full length before data() is handed to the reads, which fill them in
  // place.
  settings.HardwareConfigWords.resize(AnalogChannels);
  settings.ChannelScaleWords.resize(AnalogChannels);

  // A failed read gives 0, the value that the loop below treats as no common configuration, so no
  // sheet is filled.
  settings.CommonHardwareConfig = ReadInputRegisters(link, RegHardwareConfig, AnalogChannels,
                                                     settings.HardwareConfigWords.data())
                                      ? CommonHardwareCode(settings.HardwareConfigWords)
                                      : 0;
  if (!ReadInputRegisters(link, RegScales, AnalogChannels, settings.ChannelScaleWords.data())) {
    // resize() keeps existing elements, so without this fill a failed read could leave codes from
    // an earlier connect.
    std::fill(settings.ChannelScaleWords.begin(), settings.ChannelScaleWords.end(), ScaleNotSet);
  }
  // Any type other than ModuleTypeAOT is handled as an input module; the caller must pass analog
  // types only.
  const int kind = moduleType == ModuleTypeAOT ? KindAOT : KindAIN;
  if (kind == KindAOT) {
    calibration_.ReadAOTCalibration();
  } else {
    calibration_.ReadAINCalibration();
  }
  // The sheet whose configuration all channels carry; an output module has no
  // differential sheet, and 0 or a mixed configuration names none.
  for (ConfigSheetControls* sheet : SheetsOfKind(kind)) {
    // The search stays within one kind because input and output sheets share hardware codes:
    // HwVoltageSingleEnded belongs to both S_Vinput and Voutput.
    if (settings.CommonHardwareConfig != 0 &&
        sheet->Design.hardwareCode == settings.CommonHardwareConfig) {
      ShowScaleCodes(*sheet, settings.ChannelScaleWords);
    }
  }
}

void TConfigSheets::UncheckOtherAINDipTickBoxes(const QCheckBox* box) {
  UncheckOtherDipTickBoxes(KindAIN, box);
}

void TConfigSheets::UncheckOtherAOTDipTickBoxes(const QCheckBox* box) {
  UncheckOtherDipTickBoxes(KindAOT, box);
}

// setChecked(false) emits toggled only on a box that was ticked. That runs DipTickChanged for its
// sheet with the box clear, which disables the sheet and does not call back here, so the chain
// ends.
void TConfigSheets::UncheckOtherDipTickBoxes(int kind, const QCheckBox* box) {
  for (ConfigSheetControls* sheet : SheetsOfKind(kind)) {
    if (sheet->DipTickBox != box) sheet->DipTickBox->setChecked(false);
  }
}

// The save command goes out only after both writes succeeded, so a failed write is never followed
// by a save. The switch count follows the array's size, but the hardware count is fixed, so
// hardwareWords must hold at least AnalogChannels words.
bool TConfigSheets::WriteHardwareConfig(const TWordArrayDynamic& switchWords,
                                        const TWordArrayDynamic& hardwareWords) {
  BusyCursor busy;
  ModuleSession& session = context_.Session;
  if (!CheckModuleType(session, context_.Panel, true)) return false;
  const auto count = [](const TWordArrayDynamic& words) {
    return static_cast<uint16_t>(words.size());
  };
  if (!WriteRegisters(session.Link, RegSwitchConfig, count(switchWords), switchWords)) {
    ShowMessage("Error writing switch configuration");
    return false;
  }
  if (!WriteRegisters(session.Link, RegHardwareConfig, AnalogChannels, hardwareWords)) {
    ShowMessage("Error writing hardware configuration");
    return false;
  }
  if (!ExecuteSaveCommand(session.Link, CmdSaveConfiguration)) {
    ShowMessage("Error saving hardware and switch configuration");
    return false;
  }
  return true;
}

// True means that the codes were both written and saved; SaveScales refreshes the module identity
// only then. scaleWords must hold at least AnalogChannels codes, since the count sent does not
// depend on its size.
bool TConfigSheets::WriteScales(const TWordArrayDynamic& scaleWords) {
  BusyCursor busy;
  ModuleSession& session = context_.Session;
  if (!CheckModuleType(session, context_.Panel, true)) return false;
  if (!WriteRegisters(session.Link, RegScales, AnalogChannels, scaleWords)) {
    ShowMessage(
        "Error writing scales!\r\nCheck DIP switches.\r\nClick Save Configuration.\r\n"
        "Check scales are valid.");
    return false;
  }
  if (!ExecuteSaveCommand(session.Link, CmdSaveScales)) {
    ShowMessage("Error saving scales");
    return false;
  }
  return true;
}

}  // namespace vyn
