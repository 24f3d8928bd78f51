// What the configuration sheets share with the set-up of an analog module: the read
// of its configuration at connect, the DIP boxes of a module type, and the writes of
// the hardware configuration and the scales with their save commands.
#include <QCheckBox>
#include <algorithm>

#include "app/common/BusyCursor.h"
#include "app/session/ModuleSession.h"
#include "app/session/ModuleSettings.h"
#include "app/session/ModuleTypeCheck.h"
#include "app/session/StatusPanel.h"
#include "app/sheets/calibration/CalibrationSheets.h"
#include "app/sheets/config/ConfigSheets.h"
#include "comms/VYN_Modbus.h"
#include "module/Messages.h"
#include "module/ModuleCodes.h"

namespace vyn {

void TConfigSheets::ReadAnalogConfiguration(uint16_t moduleType) {
  ModuleLink& link = session_.Link;
  settings_.HardwareConfigWords.resize(AnalogChannels);
  settings_.ChannelScaleWords.resize(AnalogChannels);

  settings_.CommonHardwareConfig = ReadInputRegisters(link, RegHardwareConfig, AnalogChannels,
                                                      settings_.HardwareConfigWords.data())
                                       ? CommonHardwareCode(settings_.HardwareConfigWords)
                                       : 0;
  if (!ReadInputRegisters(link, RegScales, AnalogChannels, settings_.ChannelScaleWords.data())) {
    std::fill(settings_.ChannelScaleWords.begin(), settings_.ChannelScaleWords.end(), ScaleNotSet);
  }
  const int kind = ModuleKindOf(moduleType);
  if (kind == KindAOT) {
    calibration_.ReadAOTCalibration();
  } else {
    calibration_.ReadAINCalibration();
  }
  // The sheet whose configuration all channels carry; an output module has no
  // differential sheet, and 0 or a mixed configuration names none.
  for (ConfigSheetControls* sheet : SheetsOfKind(kind)) {
    if (settings_.CommonHardwareConfig != 0 &&
        sheet->Design.hardwareCode == settings_.CommonHardwareConfig) {
      ShowScaleCodes(*sheet, settings_.ChannelScaleWords);
    }
  }
}

void TConfigSheets::UncheckOtherAINDipTickBoxes(const QCheckBox* box) {
  UncheckOtherDipTickBoxes(KindAIN, box);
}

void TConfigSheets::UncheckOtherAOTDipTickBoxes(const QCheckBox* box) {
  UncheckOtherDipTickBoxes(KindAOT, box);
}

void TConfigSheets::UncheckOtherDipTickBoxes(int kind, const QCheckBox* box) {
  for (ConfigSheetControls* sheet : SheetsOfKind(kind)) {
    if (sheet->DipTickBox != box) sheet->DipTickBox->setChecked(false);
  }
}

bool TConfigSheets::WriteHardwareConfig(const TWordArrayDynamic& switchWords,
                                        const TWordArrayDynamic& hardwareWords) {
  BusyCursor busy;
  if (!CheckModuleType(session_, panel_, true)) return false;
  const auto count = [](const TWordArrayDynamic& words) {
    return static_cast<uint16_t>(words.size());
  };
  if (!WriteRegisters(session_.Link, RegSwitchConfig, count(switchWords), switchWords)) {
    ShowMessage("Error writing switch configuration");
    return false;
  }
  if (!WriteRegisters(session_.Link, RegHardwareConfig, AnalogChannels, hardwareWords)) {
    ShowMessage("Error writing hardware configuration");
    return false;
  }
  if (!ExecuteSaveCommand(session_.Link, CmdSaveConfiguration)) {
    ShowMessage("Error saving hardware and switch configuration");
    return false;
  }
  return true;
}

bool TConfigSheets::WriteScales(const TWordArrayDynamic& scaleWords) {
  BusyCursor busy;
  if (!CheckModuleType(session_, panel_, true)) return false;
  if (!WriteRegisters(session_.Link, RegScales, AnalogChannels, scaleWords)) {
    ShowMessage(
        "Error writing scales!\r\nCheck DIP switches.\r\nClick Save Configuration.\r\n"
        "Check scales are valid.");
    return false;
  }
  if (!ExecuteSaveCommand(session_.Link, CmdSaveScales)) {
    ShowMessage("Error saving scales");
    return false;
  }
  return true;
}

}  // namespace vyn
