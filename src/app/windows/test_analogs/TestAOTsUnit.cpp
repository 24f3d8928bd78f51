/*
 * Supplies what the shared test window needs for analog outputs. Data runs the other way here:
 * each timer tick sends the typed stimulus to the module, while the measured results are typed
 * into the grid and judged against the expected values.
 */
#include "app/windows/test_analogs/TestAOTsUnit.h"

#include <QLabel>
#include <QLineEdit>

#include "app/common/DecimalSeparator.h"
#include "app/session/SheetContext.h"
#include "comms/VYN_Modbus.h"
#include "module/AnalogTestRecord.h"

namespace vyn {
namespace {

// With no live column the base class makes neither live labels nor copy buttons, and those arrays
// stay null. Scale and expected value come before the results, in columns 1 and 2.
const TestAnalogsDesign TestAOTsDesign{
    "TestAOTsForm",
    "AOT",
    "$4000, $8000, $C000",
    NoColumn,
    3,
    1,
    2,
    4,
    "Measured results",
    "AOTTestResultGrid",
    true,
    "5%",
    "AOTTestClearBtn",
    "AOTTestCloseBtn",
    "TestAOTModbusTimer",
};

const TestAnalogsModule TestAOTsModule{ModuleTypeAOT, "Error! 708K-13 not detected",
                                       "Analog Output module", AnalogTestWindow::Output};

}  // namespace

TTestAOTsForm::TTestAOTsForm(TSheetContext& context, QWidget* parent)
    : TTestAnalogsForm(TestAOTsDesign, TestAOTsModule, context, parent) {}

void TTestAOTsForm::TestModbusTimerTimer() {
  const std::optional<uint16_t> code = OutputStimulusCode(TestStimEdit->text().toStdString());
  if (!code) return;
  WriteRegisters(context_.Session.Link, RegScaledOutputs, AnalogChannels,
                 TWordArrayDynamic(AnalogChannels, *code));
}

void TTestAOTsForm::ShowHardware() { HWLabel->setText(QString::fromStdString(Hardware.kind)); }

std::string TTestAOTsForm::ExpectedText(const std::string& stimulus, ChannelRange range) const {
  return ExpectedOutputText(stimulus, LocaleDecimalSeparator(), range);
}

bool TTestAOTsForm::ChannelPasses(const std::string& tolerance, const std::string& expected,
                                  const std::string& result, ChannelRange range) const {
  // The expected value arrives as label text, so the separator must match the one ExpectedText
  // wrote it with.
  return OutputTestPasses(tolerance, expected, result, range, LocaleDecimalSeparator());
}

std::string TTestAOTsForm::TestTypeCode() const { return OutputTestTypeCode(Hardware); }

}  // namespace vyn
