// Renders "Pulse Inputs Setup", "Pulsed Outputs Setup", "DIO Check" after a few ticks
// and the targets window, connected to a simulated digital I/O module, to PNG files in
// $VYN_SCREENSHOT_DIR (skipped when it is not set).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "Screenshots.h"
#include "WindowTestSupport.h"
#include "app/window/ProgramWindows.h"
#include "app/window/SheetRooms.h"
#include "app/window/SheetTable.h"
#include "comms/VYN_Modbus.h"

namespace vyn {
namespace {

using namespace test;

TEST(Screenshots, PulseSheetsDIOCheckAndTargetsWindow) {
  SKIP_WITHOUT_SCREENSHOT_DIR();
  MessageRecorder recorder;
  ResultsDatabase database;
  SimulatedModule module(ModuleTypeDIO);
  const uint16_t rates[] = {600, 60500, 60000, 100};
  for (int i = 0; i < 4; ++i) module.sim.setInputRegister(101 + i, rates[i]);
  const uint16_t times[] = {31, 62, 188, 1875, 9375, 18750, 65535, 0};
  for (int i = 0; i < 8; ++i) {
    module.sim.setHoldingRegister(109 + i, times[i]);
    module.sim.setInputRegister(109 + i, times[i]);  // stored, so the outputs step by them
    module.sim.setHoldingRegister(9 + i, 100 * (i + 1));
  }
  module.sim.setDiscreteInput(2, true);
  module.sim.setDiscreteInput(12, true);

  auto form = NewForm("vyn708kT.exe");
  form->show();
  form->ConnectButtClick();
  form->ModbusTimer->stop();
  const bool coils[DioDigitalChannels] = {true, false, false, true};
  WriteCoils(form->Session.Link, 1, DioDigitalChannels, coils);

  form->PageControl_VYN->setCurrentIndex(PageDIOSetup);
  SaveScreenshot(*form, "dio-pulse-inputs-setup");
  form->PageControl_VYN->setCurrentIndex(PagePoutSetup);
  SaveScreenshot(*form, "dio-pulsed-outputs-setup");
  form->PageControl_VYN->setCurrentIndex(PageDIOCheck);
  for (int tick = 0; tick < 3; ++tick) {
    form->ModbusTimerTimer();
    QCoreApplication::processEvents();
  }
  SaveScreenshot(*form, "dio-check-after-ticks");

  TForm_VYNPulsedOut& targets = form->Windows().Form_VYNPulsedOut;
  QTimer::singleShot(0, [&] {
    SaveScreenshot(targets, "dio-edit-targets");
    targets.reject();
  });
  form->Rooms().DIOCheck.DigitalIO.EditTargetsButton->click();
  EXPECT_TRUE(recorder.messages.empty());
}

}  // namespace
}  // namespace vyn
