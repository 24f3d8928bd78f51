// What the configuration sheets share with the set-up of an analog module: the read
// of its configuration at connect, the DIP boxes of a module type, and the writes of
// the hardware configuration and the scales with their save commands.
#include <QCheckBox>
#include <algorithm>

#include "app/session/ModuleSave.h"
#include "app/session/ModuleSession.h"
#include "app/session/ModuleSettings.h"
#include "app/session/StatusPanel.h"
#include "app/sheets/calibration/CalibrationSheets.h"
#include "app/sheets/config/ConfigSheets.h"
#include "comms/VYN_Modbus.h"
#include "module/ModuleCodes.h"

namespace vyn {
namespace {

constexpr char ScalesWriteFailed[] =
    "Error writing scales!\r\nCheck DIP switches.\r\nClick Save Configuration.\r\n"
    "Check scales are valid.";

}  // namespace

void TConfigSheets::ReadAnalogConfiguration(uint16_t moduleType) {
  ModuleLink& link = session_.Link;
  settings_.HardwareConfigWords.resize(AnalogChannels);
  settings_.ChannelScaleWords.resize(AnalogChannels);

  settings_.CommonHardwareConfig = ReadInputRegisters(link, RegHardwareConfig, AnalogChannels,
                                                      settings_.HardwareConfigWords.data())
                                       ? CommonHardwareCode(settings_.HardwareConfigWords)
                                       : 0;
  settings_.ChannelScalesRead =
      ReadInputRegisters(link, RegScales, AnalogChannels, settings_.ChannelScaleWords.data());
  if (!settings_.ChannelScalesRead) {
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

// setChecked(false) emits toggled only on a box that was ticked. That runs DipTickChanged for its
// sheet with the box clear, which disables the sheet and does not call back here, so the chain
// ends.
void TConfigSheets::UncheckOtherDipTickBoxes(int kind, const QCheckBox* box) {
  for (ConfigSheetControls* sheet : SheetsOfKind(kind)) {
    if (sheet->DipTickBox != box) sheet->DipTickBox->setChecked(false);
  }
}

bool TConfigSheets::WriteHardwareConfig(const TWordArrayDynamic& switchWords,
                                        const TWordArrayDynamic& hardwareWords) {
  return SaveToModule(
      session_, panel_,
      {.typeCheck = true,
       .writes = {{RegSwitchConfig, switchWords, "Error writing switch configuration"},
                  {RegHardwareConfig, hardwareWords, "Error writing hardware configuration"}},
       .saveCommand = CmdSaveConfiguration,
       .saveFailure = "Error saving hardware and switch configuration"});
}

bool TConfigSheets::WriteScales(const TWordArrayDynamic& scaleWords) {
  return SaveToModule(session_, panel_,
                      {.typeCheck = true,
                       .writes = {{RegScales, scaleWords, ScalesWriteFailed}},
                       .saveCommand = CmdSaveScales,
                       .saveFailure = "Error saving scales"});
}

}  // namespace vyn
