/*
 * Supplies the output side of the shared test window. Where the input window reads on each tick,
 * this one writes: it turns the stimulus entry into a code and sends it to the outputs. Expected
 * texts and verdicts are left to free functions, which also get the channel's range and the
 * decimal separator.
 */
#include "app/windows/test_analogs/TestAOTsUnit.h"

#include <QLabel>
#include <QLineEdit>

#include "app/common/DecimalSeparator.h"
#include "comms/VYN_Modbus.h"
#include "module/AnalogTestRecord.h"

namespace vyn {
namespace {

// With NoColumn the base builds no live labels or copy buttons, so LiveAIN and CopyBtn hold only
// null pointers in this window.
const TestAnalogsDesign TestAOTsDesign{
    .windowName = "TestAOTsForm",
    .channelPrefix = "AOT",
    .stimulusHint = "$4000, $8000, $C000",
    .liveColumn = NoColumn,
    .resultsColumn = 3,
    .scaleColumn = 1,
    .expectedColumn = 2,
    .passColumn = 4,
    .resultsCaption = "Measured results",
    .resultsGrid = "AOTTestResultGrid",
    .stimulusAfterDollar = true,
    .tolerance = "5%",
    .clearButton = "AOTTestClearBtn",
    .closeButton = "AOTTestCloseBtn",
    .timer = "TestAOTModbusTimer",
};

const TestAnalogsModule TestAOTsModule{
    .typeWord = ModuleTypeAOT,
    .notDetected = "Error! 708K-13 not detected",
    .typeText = "Analog Output module",
    .rangeTable = AnalogTestWindow::Output,
};

}  // namespace

TTestAOTsForm::TTestAOTsForm(ModuleLink& link, QTimer& modbusTimer, QTableWidget& mainResultsGrid,
                             QWidget* parent)
    : TTestAnalogsForm(TestAOTsDesign, TestAOTsModule, link, modbusTimer, mainResultsGrid, parent) {
}

void TTestAOTsForm::TestModbusTimerTimer() {
  // The entry is read afresh on each tick, so a changed stimulus goes out with the next one. Its
  // text has no "$", which is a separate label.
  const std::optional<uint16_t> code = OutputStimulusCode(TestStimEdit->text().toStdString());
  if (!code) return;
  // One request carries the same code for each output: an entry of 8000 sends eight words of
  // $8000.
  WriteRegisters(link_, RegScaledOutputs, AnalogChannels, TWordArrayDynamic(AnalogChannels, *code));
}

// No channel is hidden here, as DifferentialWiring keeps the base class's false.
void TTestAOTsForm::ShowHardware() { HWLabel->setText(QString::fromStdString(Hardware.kind)); }

std::string TTestAOTsForm::ExpectedText(const std::string& stimulus, ChannelRange range) const {
  return ExpectedOutputText(stimulus, LocaleDecimalSeparator(), range);
}

bool TTestAOTsForm::ChannelPasses(const std::string& tolerance, const std::string& expected,
                                  const std::string& result, ChannelRange range) const {
  return OutputTestPasses(tolerance, expected, result, range, LocaleDecimalSeparator());
}

std::string TTestAOTsForm::TestTypeCode() const { return OutputTestTypeCode(Hardware); }

}  // namespace vyn
