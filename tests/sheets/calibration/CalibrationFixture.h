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
  // As Connect, with `fault` on the module while the connect's set-up reads it; the
  // module answers as usual afterwards.
  void ConnectMeeting(uint16_t type, const vynsim::FaultSettings& fault) {
    module = std::make_unique<SimulatedModule>(type, 100, vynsim::LineSettings{});
    form = NewForm("vyn708kT.exe");
    SelectLine({});
    module->sim.setFault(fault);
    form->ConnectButtClick();
    form->ModbusTimer->stop();
    module->sim.setFault({});
    ASSERT_EQ(form->Session.ModuleTypeCode, type);
  }
  // A connect of the same window again, with `fault` on the module during its set-up.
  void ReconnectMeeting(const vynsim::FaultSettings& fault) {
    const uint16_t type = form->Session.ModuleTypeCode;
    module->sim.setFault(fault);
    form->ConnectButtClick();
    form->ModbusTimer->stop();
    module->sim.setFault({});
    ASSERT_EQ(form->Session.ModuleTypeCode, type);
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

// The working calibration the module holds, spans and offsets as words.
struct StoredCalibration {
  std::vector<uint16_t> spans;
  std::vector<uint16_t> offsets;
  bool operator==(const StoredCalibration&) const = default;
};

inline StoredCalibration StoredCalibrationOf(const vynsim::ModuleSimulator& sim) {
  StoredCalibration stored;
  for (uint16_t i = 0; i < AnalogChannels; ++i) {
    stored.spans.push_back(sim.inputRegister(RegCalSpans + i));
    stored.offsets.push_back(sim.inputRegister(RegCalOffsets + i));
  }
  return stored;
}

// Names the cases of the tests that run on both calibration sheets.
inline std::string TypeName(const testing::TestParamInfo<uint16_t>& info) {
  return info.param == ModuleTypeAIN ? "AnalogInput" : "AnalogOutput";
}

}  // namespace vyn::test
