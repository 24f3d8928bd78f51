#pragma once
// What the configuration-sheet tests share: a window connected to an analog module,
// its six sheets by name, and the buttons' state as columns.
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "ConnectedWindow.h"
#include "app/sheets/config/ConfigSheets.h"
#include "app/sheets/config/RangeRadios.h"
#include "app/window/SheetTable.h"

namespace vyn::test {

using SheetMember = ConfigSheetControls TConfigSheets::*;

// The checked column of each row, the ALL row last; NoButtonColumn for an empty row.
inline std::vector<int> Columns(const RadioArray& radios) {
  std::vector<int> columns;
  for (const RadioRow& row : radios) columns.push_back(CheckedColumn(row));
  return columns;
}

// Checks the given column of each channel row, or clears the row for NoButtonColumn.
inline void ChooseColumns(const RadioArray& radios, const std::vector<int>& columns) {
  for (size_t row = 0; row < columns.size(); ++row) {
    if (columns[row] == NoButtonColumn) {
      UncheckRadioRow(radios[row]);
    } else {
      radios[row][columns[row]]->setChecked(true);
    }
  }
}

constexpr int N = NoButtonColumn;

class ConfigTest : public ConnectedWindowTest {
 protected:
  ConfigSheetControls& Sheet(SheetMember member) { return rooms().Config.*member; }
  // The stored configuration and scales of the module before the window connects.
  void StoreInModule(uint16_t hardwareCode, const std::vector<uint16_t>& scales) {
    for (int channel = 0; channel < AnalogChannels; ++channel) {
      module->sim.setInputRegister(RegHardwareConfig + channel, hardwareCode);
      if (!scales.empty()) module->sim.setInputRegister(RegScales + channel, scales[channel]);
    }
  }
  // The module made, given its stored configuration, then connected to.
  void ConnectStored(uint16_t type, uint16_t hardwareCode, const std::vector<uint16_t>& scales) {
    module = std::make_unique<SimulatedModule>(type);
    StoreInModule(hardwareCode, scales);
    form = NewForm();
    form->ConnectButtClick();
    ASSERT_TRUE(recorder.messages.empty()) << recorder.messages.front();
    module->sim.clearRequests();
  }
  void Click(QAbstractButton* button) {
    module->sim.clearRequests();
    recorder.messages.clear();
    ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    button->click();
  }
};

}  // namespace vyn::test
