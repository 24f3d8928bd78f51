/*
 * Supplies the input side of the shared test window: two constant tables give the layout and the
 * module type, and the overrides answer what the base class asks. Each timer tick reads the scaled
 * inputs into the live labels, and a copy button takes one live text over into the results grid.
 * Expected texts, verdicts and the type code come from free functions, to which the overrides add
 * the decimal separator or the hardware texts.
 */
#include "app/windows/test_analogs/TestAINsUnit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "app/common/DecimalSeparator.h"
#include "app/common/EventHandlers.h"
#include "comms/VYN_Modbus.h"
#include "module/AnalogTestRecord.h"
#include "module/WholeNumber.h"

namespace vyn {
namespace {

// Column 2 is missing from the list because the copy buttons take liveColumn + 1; no other column
// may be given that number.
const TestAnalogsDesign TestAINsDesign{
    .windowName = "TestAINsForm",
    .channelPrefix = "AIN",
    .stimulusHint = "",
    .liveColumn = 1,
    .resultsColumn = 3,
    .scaleColumn = 4,
    .expectedColumn = 5,
    .passColumn = 6,
    .resultsCaption = "Results record",
    .resultsGrid = "AINTestResultGrid",
    .stimulusAfterDollar = false,
    .tolerance = "$0080",
    .clearButton = "AINTestClearBtn",
    .closeButton = "AINTestCloseBtn",
    .timer = "TestAINModbusTimer",
};

// The base class keeps a reference to this object, so it needs static storage to outlive every
// window.
const TestAnalogsModule TestAINsModule{
    .typeWord = ModuleTypeAIN,
    .notDetected = "Error! 708K-12 not detected",
    .typeText = "Analog Input module",
    .rangeTable = AnalogTestWindow::Input,
};

// The stimuli to try, by the kind of the hardware configuration.
const char* SuggestedStimuli(const std::string& kind) {
  // The match is exact, including case; any other kind gives "?".
  if (kind == "Voltage") return "0V, 3.3V, 5V";
  if (kind == "Current") return "0mA, 8mA, 12mA";
  return "?";
}

}  // namespace

TTestAINsForm::TTestAINsForm(ModuleLink& link, QTimer& modbusTimer, QTableWidget& mainResultsGrid,
                             QWidget* parent)
    : TTestAnalogsForm(TestAINsDesign, TestAINsModule, link, modbusTimer, mainResultsGrid, parent) {
  for (int i = 0; i < AnalogChannels; ++i) {
    // The base constructor has already created the buttons. The index is captured by value, and
    // the handler counts channels from 1.
    OnEvent(CopyBtn[i], &QPushButton::clicked, [this, i] { AINTestCopyButClick(i + 1); });
  }
}

void TTestAINsForm::TestModbusTimerTimer() {
  std::array<uint16_t, AnalogChannels> words{};
  // All eight words are read before any label changes, so a read that throws leaves the previous
  // readings on display.
  ReadInputRegisters(link_, RegScaledInputs, AnalogChannels, words.data());
  for (int i = 0; i < AnalogChannels; ++i) {
    LiveAIN[i]->setText(QString::fromStdString(WordText(words[i], true)));
  }
}

void TTestAINsForm::AINTestCopyButClick(int channel) {
  // Channel 3 writes row 2. The cell can be used without a null check because the grid is built
  // with an item in each row.
  ResultGrid->item(channel - 1, 0)->setText(LiveAIN[channel - 1]->text());
}

void TTestAINsForm::ShowHardware() {
  HWLabel->setText(QString::fromStdString(Hardware.kind + Hardware.wiring));
  const bool differential = DifferentialWiring();
  for (int channel = 1; channel <= AnalogChannels; ++channel) {
    // Visibility is set both ways, so a channel hidden for differential wiring comes back when a
    // later call finds another configuration. The live value, copy button and scale stay visible.
    const bool shown = IsChannelTested(channel, differential);
    ExRes[channel - 1]->setVisible(shown);
    PassChk[channel - 1]->setVisible(shown);
  }
  StimLabel->setText(QString::fromLatin1(SuggestedStimuli(Hardware.kind)));
}

std::string TTestAINsForm::ExpectedText(const std::string& stimulus, ChannelRange range) const {
  return ExpectedInputText(stimulus, LocaleDecimalSeparator(), range);
}

// The range is left unnamed because the input verdict is reached from the tolerance and the two
// texts alone.
bool TTestAINsForm::ChannelPasses(const std::string& tolerance, const std::string& expected,
                                  const std::string& result, ChannelRange) const {
  return InputTestPasses(tolerance, expected, result);
}

std::string TTestAINsForm::TestTypeCode() const { return InputTestTypeCode(Hardware); }

bool TTestAINsForm::DifferentialWiring() const { return IsDifferentialWiring(Hardware); }

}  // namespace vyn
