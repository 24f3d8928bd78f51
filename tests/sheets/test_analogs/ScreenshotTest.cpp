// Renders both test windows during a test to PNG files in $VYN_SCREENSHOT_DIR (skipped
// when it is not set).
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QPushButton>

#include "Screenshots.h"
#include "TestWindowFixture.h"

namespace vyn {
namespace {

using namespace test;

class Screenshots : public TestWindowFixture {
 protected:
  void SetUp() override { SKIP_WITHOUT_SCREENSHOT_DIR(); }
  void Save(QWidget& window, const QString& name) { SaveScreenshot(window, name); }
};

TEST_F(Screenshots, TestWindowsDuringATest) {
  Connect(ModuleTypeAIN);
  form->show();
  form->UpdateStatusButClick();
  for (int channel = 1; channel <= 8; ++channel) module->sim.setAnalogStimulus(channel, 0.5);
  module->sim.setAnalogStimulus(6, 0.53);
  TTestAINsForm& input = InputWindow();
  OpenModally(input, [&] {
    input.TestStimEdit->setText("5");
    input.TestModbusTimerTimer();
    for (QPushButton* copy : input.CopyBtn) copy->click();
    input.Button2->click();
    Save(input, "test-analogs-input");
  });

  form.reset();  // the first module goes, with its port name, before the second comes
  module.reset();
  Connect(ModuleTypeAOT);
  form->show();
  form->UpdateStatusButClick();
  TTestAOTsForm& output = OutputWindow();
  OpenModally(output, [&] {
    output.TestStimEdit->setText("C000");
    output.TestModbusTimerTimer();
    SetResults(output.ResultGrid, {"10.02", "9.98", "10", "9.4", "10.01", "10", "9.99", "10"});
    Save(output, "test-analogs-output");
  });
}

}  // namespace
}  // namespace vyn
