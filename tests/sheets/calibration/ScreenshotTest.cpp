// Renders both calibration sheets after a calculation from live values to PNG files in
// $VYN_SCREENSHOT_DIR (skipped when it is not set).
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "CalibrationFixture.h"
#include "Screenshots.h"

namespace vyn {
namespace {

using namespace test;

class Screenshots : public CalibrationFixture {
 protected:
  void SetUp() override { SKIP_WITHOUT_SCREENSHOT_DIR(); }
  // Live raw values at two points copied into the grid, readings typed, calculated.
  void Calibrate(CalibrationControls& sheet, const std::function<void()>& lowPoint,
                 const std::function<void()>& highPoint, const char* low, const char* high) {
    lowPoint();
    form->ModbusTimerTimer();
    form->ModbusTimerTimer();
    for (QPushButton* copy : sheet.CopyLowButtons) copy->click();
    highPoint();
    form->ModbusTimerTimer();
    form->ModbusTimerTimer();
    for (QPushButton* copy : sheet.CopyHighButtons) copy->click();
    SetTexts(sheet.ReadingLowEdits, std::vector<const char*>(8, low));
    SetTexts(sheet.ReadingHighEdits, std::vector<const char*>(8, high));
    sheet.CalcButton->click();
  }
  // Showing the window blanks its status panel; the program shows it before a connect.
  void ShowWithStatusPanel() {
    form->show();
    form->UpdateStatusButClick();
  }
  void Save(const QString& name) { SaveScreenshot(*form, name); }
};

TEST_F(Screenshots, CalibrationSheetsAfterACalculation) {
  Connect(ModuleTypeAIN);
  ShowWithStatusPanel();
  CalibrationControls& ain = ShowCalSheet();
  auto stimulus = [this](double fraction) {
    return [this, fraction] {
      for (int channel = 1; channel <= 8; ++channel) {
        module->sim.setAnalogStimulus(channel, fraction + 0.001 * channel);
      }
    };
  };
  Calibrate(ain, stimulus(0.1), stimulus(0.9), "1", "9");
  Save("ain-calibration");

  form.reset();  // the first module goes, with its port name, before the second comes
  module.reset();
  Connect(ModuleTypeAOT);
  ShowWithStatusPanel();
  CalibrationControls& aot = ShowCalSheet();
  QRadioButton* lowButton = Calibration().AOTCalLowButton;
  QRadioButton* highButton = Calibration().AOTCalHighButton;
  Calibrate(
      aot, [lowButton] { lowButton->click(); }, [highButton] { highButton->click(); }, "0", "10");
  Save("aot-calibration");
}

}  // namespace
}  // namespace vyn
