#pragma once
// A main window in production-test mode connected to a simulated analog module, with
// the calibration sheets' controls at hand.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <memory>
#include <vector>

#include "ConnectedWindow.h"
#include "app/sheets/calibration/CalibrationSheets.h"
#include "app/window/SheetRooms.h"
#include "app/window/SheetTable.h"

namespace vyn::test {

class CalibrationFixture : public ConnectedWindowTest {
 protected:
  // Connected in production-test mode, with the poll timer stopped: the tests tick it.
  void Connect(uint16_t type) {
    ConnectedWindowTest::Connect(type, {}, "vyn708kT.exe");
    form->ModbusTimer->stop();
  }
  // The calibration sheet of the connected module's type, in front.
  CalibrationControls& ShowCalSheet() {
    const bool input = form->Session.ModuleTypeCode == ModuleTypeAIN;
    ShowPage(input ? PageAINCal : PageAOTCal);
    module->sim.clearRequests();
    return input ? Calibration().AINCal : Calibration().AOTCal;
  }
  TCalibrationSheets& Calibration() { return rooms().Calibration; }
};

inline void SetTexts(const EditArray& edits, const std::vector<const char*>& texts) {
  for (std::size_t i = 0; i < texts.size(); ++i) edits[i]->setText(QString::fromUtf8(texts[i]));
}

template <class Control>
std::vector<std::string> Texts(const std::vector<Control*>& controls) {
  std::vector<std::string> texts;
  for (const Control* control : controls) texts.push_back(control->text().toStdString());
  return texts;
}

// Names the cases of the tests that run on both calibration sheets.
inline std::string TypeName(const testing::TestParamInfo<uint16_t>& info) {
  return info.param == ModuleTypeAIN ? "AnalogInput" : "AnalogOutput";
}

}  // namespace vyn::test
