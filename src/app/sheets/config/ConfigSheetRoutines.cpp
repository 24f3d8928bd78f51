// The routines of the six configuration sheets: opening a sheet for editing, saving
// its configuration and scales, reading its scales back, and the ALL rows.
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "app/common/UnitVYN_General.h"
#include "app/session/ModuleSession.h"
#include "app/session/ModuleSettings.h"
#include "app/session/ModuleTypeCheck.h"
#include "app/session/StatusPanel.h"
#include "app/sheets/calibration/CalibrationSheets.h"
#include "app/sheets/config/ConfigSheets.h"
#include "app/sheets/config/RangeRadios.h"
#include "comms/VYN_Modbus.h"
#include "module/Messages.h"

namespace vyn {

namespace {

// These widths match the columns of the radio number tables: three ranges per row, and two buttons
// per Source/Sink row.
constexpr int RangeColumns = 3;
constexpr int SourceSinkColumns = 2;

// The column of `sender` in the last (ALL) row of `radios`.
int AllRowColumn(const RadioArray& radios, const QRadioButton* sender) {
  // A button that is not in the ALL row gives the row's size, one past the last column, which
  // CheckColumnInChannelRows turns down.
  const RadioRow& all = radios.back();
  return static_cast<int>(std::find(all.begin(), all.end(), sender) - all.begin());
}

// The loop stops before the last row, which is the ALL row itself: with nine rows it sets rows 0
// to 7.
void CheckColumnInChannelRows(const RadioArray& radios, int column) {
  if (column < 0 || column >= static_cast<int>(radios.back().size())) return;
  for (size_t row = 0; row + 1 < radios.size(); ++row) radios[row][column]->setChecked(true);
}

}  // namespace

// Ticking one sheet unticks the others of its module kind, and each of those changes runs this
// routine again for its own sheet. That inner run has open false, so it only disables controls and
// goes no further.
void TConfigSheets::DipTickChanged(ConfigSheetControls& sheet) {
  const bool open = sheet.DipTickBox->isChecked();
  const int rows = static_cast<int>(sheet.RangeRadios.size());
  EnableControlGroup(sheet.ScaleBox, sheet.RangeRadios, rows, RangeColumns, open);
  if (!sheet.SourceSinkRadios.empty()) {
    EnableControlGroup(sheet.ScaleBox, sheet.SourceSinkRadios, rows, SourceSinkColumns, open);
  }
  sheet.ScaleSaveButton->setEnabled(open);
  sheet.ReadVYNButton->setEnabled(open);
  // Where the design has saveConfigurationEnabled set, the tick leaves this button alone.
  if (!sheet.Design.saveConfigurationEnabled) sheet.CfgSaveButton->setEnabled(open);
  if (open) UncheckOtherDipTickBoxes(sheet.Design.moduleKind, sheet.DipTickBox);
}

// The fill changes the values of the shared words but not their number, which
// ReadAnalogConfiguration sets to AnalogChannels. When the write fails the routine ends there, so
// the calculation grid and the panel stay as they were. After success only the grid goes to 0; the
// span and offset entries remain.
void TConfigSheets::SaveConfiguration(ConfigSheetControls& sheet) {
  const ConfigSheetDesign& design = sheet.Design;
  const int switchWords = design.moduleKind == KindAOT ? 2 : 1;
  const TWordArrayDynamic switches(switchWords, design.switchWord);
  TWordArrayDynamic& hardware = settings_.HardwareConfigWords;
  std::fill(hardware.begin(), hardware.end(), design.hardwareCode);
  if (!WriteHardwareConfig(switches, hardware)) return;

  if (design.moduleKind == KindAOT) {
    calibration_.ClearAOTCalGrid();
  } else {
    calibration_.ClearAINCalGrid();
  }
  if (design.refreshPanelAfterSave) {
    RefreshStatusPanel(session_, panel_);
  } else {
    ShowModuleIdentity(session_, panel_);
  }
}

// The read goes straight into the shared channel words, so they must already have room for
// AnalogChannels values.
void TConfigSheets::ReadScales(ConfigSheetControls& sheet) {
  if (!CheckModuleType(session_, panel_, true)) return;
  TWordArrayDynamic& codes = settings_.ChannelScaleWords;
  settings_.ChannelScalesRead =
      ReadInputRegisters(session_.Link, RegScales, AnalogChannels, codes.data());
  // The first channel's code alone decides whether the scales fit this sheet. If they do not, all
  // rows are shown as not set, while ChannelScalesRead stays true because the module did answer.
  if (!settings_.ChannelScalesRead || !ScalesReadFitTheSheet(sheet.Design.readRule, codes[0])) {
    std::fill(codes.begin(), codes.end(), ScaleNotSet);
  }
  ShowScaleCodes(sheet, codes);
  // The ALL handlers act on a change to checked. A button left checked would send no signal when
  // clicked again, so the row is emptied to make it usable again.
  UncheckRadioRow(sheet.RangeRadios.back());
  if (!sheet.SourceSinkRadios.empty()) UncheckRadioRow(sheet.SourceSinkRadios.back());
}

void TConfigSheets::ShowScaleCodes(ConfigSheetControls& sheet, const TWordArrayDynamic& codes) {
  SelectRangeRadios(sheet.RangeRadios, sheet.RowCodes(codes), sheet.ChannelRows());
  if (!sheet.SourceSinkRadios.empty()) {
    SelectSourceSinkRadios(sheet.SourceSinkRadios, codes, AnalogChannels);
  }
}

void TConfigSheets::SaveScales(ConfigSheetControls& sheet) {
  TWordArrayDynamic codes(AnalogChannels);
  if (!sheet.SourceSinkRadios.empty()) {
    IOTBuildScaleCodes(codes);
  } else {
    for (int channel = 0; channel < AnalogChannels; ++channel) {
      // On a sheet of pairs both channels take the code of one row: channels 4 and 5 both read row
      // 2.
      const int row = sheet.Pairs() ? channel / 2 : channel;
      codes[channel] =
          ScaleCodeOfRow(sheet.Design.scaleKind, CheckedColumn(sheet.RangeRadios[row]));
    }
  }
  // An empty row writes "not set" only when the operator left it so after a read of
  // the module's scales; after a failed read it would wipe a scale the module holds.
  const bool leavesARowUnset = std::ranges::find(codes, ScaleNotSet) != codes.end();
  // Both conditions are needed: with a scale chosen in every row, saving is allowed even after a
  // failed read.
  if (!settings_.ChannelScalesRead && leavesARowUnset) {
    ShowMessage(ScalesUnreadMessage);
    return;
  }
  settings_.ChannelScaleWords = codes;
  if (!WriteScales(codes)) return;
  // The module now holds these codes, so a later save may contain unset rows again.
  settings_.ChannelScalesRead = true;
  ShowModuleIdentity(session_, panel_);
}

// An output with neither Source nor Sink chosen gets the first column, and its button is checked
// too, so that the sheet shows what is written.
void TConfigSheets::IOTBuildScaleCodes(TWordArrayDynamic& codes) {
  for (int output = 0; output < AnalogChannels; ++output) {
    const RadioRow& sourceSink = Ioutput.SourceSinkRadios[output];
    int kind = CheckedColumn(sourceSink);
    if (kind == NoButtonColumn) {
      sourceSink[0]->setChecked(true);
      kind = 0;
    }
    codes[output] = CurrentOutputScaleCode(kind, CheckedColumn(Ioutput.RangeRadios[output]));
  }
}

void TConfigSheets::SelectRangeForAll(ConfigSheetControls& sheet, const QRadioButton* sender) {
  CheckColumnInChannelRows(sheet.RangeRadios, AllRowColumn(sheet.RangeRadios, sender));
}

void TConfigSheets::IOTSelectSourceSinkForAll(const QRadioButton* sender) {
  const RadioArray& radios = Ioutput.SourceSinkRadios;
  CheckColumnInChannelRows(radios, AllRowColumn(radios, sender));
}

}  // namespace vyn
