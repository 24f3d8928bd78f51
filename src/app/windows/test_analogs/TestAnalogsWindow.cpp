// What the two "Test Analogs" windows do alike: the hand-over between the main poll
// timer and the window's own, the check and reads at each activation, the expected
// values and pass boxes, and "Copy results".
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QTimer>
#include <exception>
#include <stdexcept>

#include "app/common/EventHandlers.h"
#include "app/common/UnitVYN_General.h"
#include "app/widgets/ResultsGridCells.h"
#include "app/windows/test_analogs/TestAnalogsForm.h"
#include "comms/ModuleLink.h"
#include "comms/VYN_Modbus.h"
#include "module/AnalogTestRecord.h"
#include "module/Messages.h"
#include "module/WholeNumber.h"

namespace vyn {
namespace {

const char* const NoStimulusMessage = "Please enter the test stimulus";
const char* const NoSpaceMessage = "No space in results grid! Delete some results to store more.";
// A test of a module whose hardware configuration is not set would get no type, and
// its column would count as free and be overwritten by the next copy.
const char* const NoHardwareMessage =
    "Hardware configuration not set. Results not copied: set the configuration first.";

QTableWidgetItem* Cell(QTableWidget* grid, int row, int column) {
  return ResultsGridCell(grid, row, column);
}

std::string CellText(QTableWidget* grid, int row, int column) {
  return ResultsGridText(grid, row, column);
}

}  // namespace

void TTestAnalogsForm::WireEvents() {
  // A tick's error (a port that cannot be opened) is a message of the window's own, so
  // the window is active again after it: else, where the platform does not give the
  // focus back, it would stay open with its timer stopped and its readings standing still.
  OnEvent(TestModbusTimer, &QTimer::timeout, [this] {
    try {
      TestModbusTimerTimer();
    } catch (const std::exception& error) {
      TellOperator(error.what());
    }
  });
  OnEvent(TestStimEdit, &QLineEdit::textChanged, [this] {
    UpdateExpectedResults();
    UpdatePassChecks();
  });
  OnEvent(TolEdit, &QLineEdit::textChanged, [this] { UpdatePassChecks(); });
  // Every change of the result grid, by the operator, a copy button or "Clear".
  OnEvent(ResultGrid, &QTableWidget::itemChanged, [this] { UpdatePassChecks(); });
  OnEvent(ClearBtn, &QPushButton::clicked, [this] { ClearResultGrid(); });
  OnEvent(Button2, &QPushButton::clicked, [this] { CopyResultsToMainGrid(); });
  OnEvent(CloseBtn, &QPushButton::clicked, [this] { close(); });
}

bool TTestAnalogsForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) RunEventHandler([this] { Activate(); });
  if (event->type() == QEvent::WindowDeactivate) RunEventHandler([this] { Deactivate(); });
  return QDialog::event(event);
}

void TTestAnalogsForm::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    closingOpening_ = false;
    SizeForScreen();
    CentreOnMainWindow();
  }
  QDialog::showEvent(event);
}

// Closing ends the activation also where the platform sends no deactivation.
void TTestAnalogsForm::hideEvent(QHideEvent* event) {
  RunEventHandler([this] { Deactivate(); });
  QDialog::hideEvent(event);
}

// The window's own size, scaled for the screen, when it is made and at every opening:
// the size of an earlier opening is not kept.
void TTestAnalogsForm::SizeForScreen() {
  adjustSize();
  ScaleFormForDpi(this);
}

void TTestAnalogsForm::CentreOnMainWindow() {
  const QWidget* owner = mainResultsGrid_.window();
  if (!owner->isVisible()) return;
  move(owner->frameGeometry().center() - QRect(QPoint(), frameSize()).center());
}

// Once per activation; none once this opening's check has failed, so that the
// window's own message, taking the focus and giving it back, is shown only once.
void TTestAnalogsForm::Activate() {
  if (active_ || closingOpening_ || !isVisible()) return;
  active_ = true;
  FormActivate();
}

void TTestAnalogsForm::Deactivate() {
  if (!active_) return;
  active_ = false;
  FormDeactivate();
}

void TTestAnalogsForm::FormActivate() {
  modbusTimer_.stop();
  TestModbusTimer->start();
  // A port that cannot be opened ends this opening like a missing module: its text
  // once, then the window closes (else every return of the focus would raise again).
  std::string failure;
  try {
    if (ModuleDetected()) {
      ReadHardwareAndScales();
    } else {
      failure = module_.notDetected;
    }
  } catch (const std::exception& error) {
    failure = error.what();
  }
  if (!failure.empty()) CloseWithMessage(failure);
}

void TTestAnalogsForm::FormDeactivate() {
  TestModbusTimer->stop();
  modbusTimer_.start();
}

bool TTestAnalogsForm::ModuleDetected() {
  uint16_t word = 0;
  return ReadInputRegisters(link_, RegModuleType, 1, &word) && word == module_.typeWord;
}

void TTestAnalogsForm::ReadHardwareAndScales() {
  TypeLabel->setText(QString::fromLatin1(module_.typeText));
  uint16_t hardwareCode = 0;
  if (!ReadInputRegisters(link_, RegHardwareConfig, 1, &hardwareCode)) hardwareCode = 0;
  Hardware = HardwareConfigText(hardwareCode);
  ShowHardware();
  std::array<uint16_t, AnalogChannels> scales{};
  ScaleWords.reset();
  if (ReadInputRegisters(link_, RegScales, AnalogChannels, scales.data())) ScaleWords = scales;
  for (int i = 0; i < AnalogChannels; ++i) {
    const std::string range = ScaleWords ? ScaleCodeText((*ScaleWords)[i]).range : std::string();
    ScaleLabel[i]->setText(QString::fromStdString(range));
  }
  // The expected values follow the scales just read, not those of an earlier opening.
  UpdateExpectedResults();
  UpdatePassChecks();
}

void TTestAnalogsForm::CloseWithMessage(const std::string& text) {
  closingOpening_ = true;
  ShowMessage(text);
  reject();
}

void TTestAnalogsForm::TellOperator(const std::string& text) {
  ShowMessage(text);
  if (isVisible()) activateWindow();
}

std::optional<ChannelRange> TTestAnalogsForm::GetChannelRange(int channel) const {
  if (!ScaleWords) return std::nullopt;
  return vyn::GetChannelRange(module_.rangeTable, (*ScaleWords)[channel]);
}

// A channel of no known range expects nothing, so its box stays clear.
void TTestAnalogsForm::UpdateExpectedResults() {
  const std::string stimulus = TestStimEdit->text().toStdString();
  for (int i = 0; i < AnalogChannels; ++i) {
    const std::optional<ChannelRange> range = GetChannelRange(i);
    ExRes[i]->setText(range ? QString::fromStdString(ExpectedText(stimulus, *range)) : QString());
  }
}

void TTestAnalogsForm::UpdatePassChecks() {
  const std::string tolerance = TolEdit->text().toStdString();
  for (int i = 0; i < AnalogChannels; ++i) {
    const std::optional<ChannelRange> range = GetChannelRange(i);
    PassChk[i]->setChecked(range && ChannelPasses(tolerance, ExRes[i]->text().toStdString(),
                                                  CellText(ResultGrid, i, 0), *range));
  }
}

void TTestAnalogsForm::ClearResultGrid() {
  for (int i = 0; i < AnalogChannels; ++i) Cell(ResultGrid, i, 0)->setText({});
}

// Columns are counted as they stand on the sheet, which the operator may have
// rearranged; column 0 holds the row captions.
void TTestAnalogsForm::CopyResultsToMainGrid() {
  std::array<bool, AnalogChannels> passes{};
  for (int i = 0; i < AnalogChannels; ++i) passes[i] = PassChk[i]->isChecked();
  const std::string verdict = TestVerdictText(passes, DifferentialWiring());
  // A stimulus of blanks is refused as an empty one is: the results Save counts a
  // column of such a stimulus as no test, so its FAIL would not count against its kind.
  if (IsBlankText(TestStimEdit->text().toStdString())) return TellOperator(NoStimulusMessage);
  const std::string typeCode = TestTypeCode();
  if (typeCode.empty()) return TellOperator(NoHardwareMessage);

  const std::vector<int> columns = ShownTestColumns(&mainResultsGrid_);
  std::vector<std::string> row0;
  for (int column : columns)
    row0.push_back(CellText(&mainResultsGrid_, ResultsGridTypeRow, column));
  const int free = FirstFreeResultsColumn(row0);
  if (free < 0) return TellOperator(NoSpaceMessage);
  const int column = columns[free];
  auto write = [&](int row, const QString& text) {
    Cell(&mainResultsGrid_, row, column)->setText(text);
  };
  write(ResultsGridVerdictRow, QString::fromStdString(verdict));
  write(ResultsGridTypeRow, QString::fromStdString(typeCode));
  write(ResultsGridStimulusRow, TestStimEdit->text());
  for (int i = 0; i < AnalogChannels; ++i) {
    write(ResultsGridFirstChannelRow + i, Cell(ResultGrid, i, 0)->text());
  }
}

}  // namespace vyn
