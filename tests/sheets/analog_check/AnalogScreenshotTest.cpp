// Renders the analog module's set-up sheets against the simulator to PNG files in
// $VYN_SCREENSHOT_DIR (skipped when it is not set): the Comms sheet after a connect,
// each configuration sheet open for editing, and both check sheets after a few ticks.
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdlib>

#include "ConnectedWindow.h"
#include "Screenshots.h"
#include "app/sheets/analog_check/AnalogCheckSheets.h"
#include "app/sheets/config/ConfigSheets.h"
#include "app/window/SheetTable.h"

namespace vyn {
namespace {

using namespace test;

// Puts a connected window into representative states and saves a picture of each, one test per
// module type. ConnectShown brings up the window and fills the status panel, the test then sets
// controls, Ticks polls the simulator a fixed number of times, and Save brings a page to the front
// and captures the whole form. The check pages must be in front before the ticks, since the polls
// are what fill them.
class Screenshots : public ConnectedWindowTest {
 protected:
  void SetUp() override { SKIP_WITHOUT_SCREENSHOT_DIR(); }
  void Save(int page, const QString& name) {
    ShowPage(page);
    form->show();
    SaveScreenshot(*form, name);
  }
  // The window shows before the operator connects; its first showing blanks the panel.
  void ConnectShown(uint16_t type, const vynsim::LineSettings& line) {
    Connect(type, line, "vyn708kT.exe");
    // Stops the automatic polling, so that later polls come from Ticks() and the pictures don't
    // depend on how long rendering takes.
    form->ModbusTimer->stop();
    form->show();
    // Has to follow show(), which blanks the panel; in the other order the pictures would have an
    // empty status panel.
    form->UpdateStatusButClick();
  }
  void Ticks(int count) {
    for (int tick = 0; tick < count; ++tick) form->ModbusTimerTimer();
  }
};

TEST_F(Screenshots, AnalogInputModule) {
  ConnectShown(ModuleTypeAIN, {19200, 2, 1});
  Save(PageComms, "comms");
  // Pairs each page with a pointer to its member of TConfigSheets, so the loop can tick the right
  // sheet's box before saving that page.
  const struct {
    int page;
    ConfigSheetControls TConfigSheets::*sheet;
    const char* name;
  } sheets[] = {{PageSingleVoltInput, &TConfigSheets::S_Vinput, "config-single-voltage-input"},
                {PageDiffVoltInput, &TConfigSheets::D_Vinput, "config-differential-voltage-input"},
                {PageSingleCurrInput, &TConfigSheets::S_Iinput, "config-single-current-input"},
                {PageDiffCurrInput, &TConfigSheets::D_Iinput, "config-differential-current-input"}};
  for (const auto& s : sheets) {
    (rooms().Config.*s.sheet).DipTickBox->setChecked(true);
    Save(s.page, s.name);
  }

  TAnalogCheckSheets& check = rooms().AnalogCheck;
  for (int channel = 1; channel <= 8; ++channel) {
    // Gives a rising staircase from 0.125 on channel 1 to 1.0 on channel 8, so the channels are
    // told apart in the picture.
    module->sim.setAnalogStimulus(channel, channel / 8.0);
  }
  // Index 0 is the ON button. The outputs are sent and "Edit" is unticked, so the ticks read the
  // coils back and the picture shows the module's state.
  check.AINDigitalIO.EditBox->setChecked(true);
  for (int output : {0, 3, 4}) check.AINDigitalIO.OutputRadios[output][0]->click();
  check.AINDigitalIO.SendButton->click();
  check.AINDigitalIO.EditBox->setChecked(false);
  ShowPage(PageAINCheck);
  Ticks(3);
  Save(PageAINCheck, "ain-check");
}

TEST_F(Screenshots, AnalogOutputModule) {
  ConnectShown(ModuleTypeAOT, {});
  rooms().Config.Voutput.DipTickBox->setChecked(true);
  Save(PageVoltOutput, "config-voltage-output");
  rooms().Config.Ioutput.DipTickBox->setChecked(true);
  Save(PageCurrOutput, "config-current-output");

  TAnalogCheckSheets& check = rooms().AnalogCheck;
  // Mixes bases and an empty entry on purpose: "16384" equals $4000, "49152" equals $C000, and the
  // empty edit drives 0.
  const char* outputs[8] = {"$4000", "$8000", "$C000", "16384", "", "49152", "$6000", "0"};
  for (int i = 0; i < 8; ++i) check.AOTScaledEdits[i]->setText(outputs[i]);
  check.AOTCheckCopyFrom->setText("$8000");
  // Here "Edit" stays ticked and nothing is sent, so the picture shows the sheet in editing state
  // with output 1 chosen; the ticks leave that choice alone.
  check.AOTDigitalIO.EditBox->setChecked(true);
  check.AOTDigitalIO.OutputRadios[1][0]->click();
  ShowPage(PageAOTCheck);
  Ticks(3);
  Save(PageAOTCheck, "aot-check");
}

}  // namespace
}  // namespace vyn
