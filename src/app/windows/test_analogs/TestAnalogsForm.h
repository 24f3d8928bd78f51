#pragma once
// What the two "Test Analogs" windows share: the header with the detected module, the
// channel table (range, expected value and pass box per channel, the results column as
// a one-column string grid), the stimulus and tolerance entries, the buttons and the
// window's own one-second timer. A design says where each column stands.
//
// Behaviour: while the window is active the main window's poll timer is stopped and
// the window's own timer ticks instead. Each activation checks that the module is of
// the window's type (else the window says so once and closes) and reads its hardware
// configuration and scale codes; "Copy results" writes one test into the first free
// column of the main window's results grid.
#include <QDialog>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "module/AnalogTestExpectations.h"
#include "module/ModuleCodes.h"
#include "module/RegisterMap.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;

namespace vyn {

struct ModuleLink;

constexpr int NoColumn = -1;

struct TestAnalogsDesign {
  const char* windowName;     // "TestAINsForm"
  const char* channelPrefix;  // "AIN"
  const char* stimulusHint;   // beside "Suggested tests: "
  // Grid columns of the channel table (column 0 holds the channel captions).
  int liveColumn;              // "Live input" with the copy buttons beside it, or NoColumn
  int resultsColumn;           // the results grid
  int scaleColumn;             // "Scale"
  int expectedColumn;          // "Expected results"
  int passColumn;              // "Pass?"
  const char* resultsCaption;  // "Results record" or "Measured results"
  const char* resultsGrid;     // "AINTestResultGrid"
  bool stimulusAfterDollar;    // a fixed "$" before the stimulus entry
  const char* tolerance;       // the tolerance at start
  const char* clearButton;     // "Clear"
  const char* closeButton;     // "Close"
  const char* timer;           // the window's one-second timer, stopped at start
};

// What the two windows test: the module type they work with and the range table of
// their channels.
struct TestAnalogsModule {
  uint16_t typeWord;        // the module-type word the window works with
  const char* notDetected;  // shown when the module is of another type or silent
  const char* typeText;     // the module type under "VYN Detected:"
  AnalogTestWindow rangeTable;
};

class TTestAnalogsForm : public QDialog {
  Q_OBJECT

 public:
  // The window reaches the module through `link`, hands over to and back from
  // `modbusTimer`, the main window's poll timer, and copies its tests into
  // `mainResultsGrid`, on whose window it is centred.
  TTestAnalogsForm(const TestAnalogsDesign& design, const TestAnalogsModule& module,
                   ModuleLink& link, QTimer& modbusTimer, QTableWidget& mainResultsGrid,
                   QWidget* parent);

  // The window became active: the main poll timer hands over to the window's own,
  // then the module-type check and the reads of hardware configuration and scales.
  void FormActivate();
  // The window stopped being active: its own timer hands back to the main poll timer.
  void FormDeactivate();
  // One tick of the window's own timer.
  virtual void TestModbusTimerTimer() = 0;

  // The range of a channel (0..7) by its scale code; none while the codes are unknown.
  std::optional<ChannelRange> GetChannelRange(int channel) const;
  // The expected value of each channel for the stimulus, then the pass boxes.
  void UpdateExpectedResults();
  void UpdatePassChecks();
  // "Copy results": one test into the first free column of the main results grid.
  void CopyResultsToMainGrid();
  // "Clear": the eight cells of the window's result grid emptied.
  void ClearResultGrid();

  // Read at each activation: the hardware configuration texts of channel 1 and the
  // scale code of every channel (none until a read answers, and none after a failed
  // read, so that no range of an earlier opening, perhaps another module's, is used).
  HardwareConfigTexts Hardware = HardwareConfigText(0);
  std::optional<std::array<uint16_t, AnalogChannels>> ScaleWords;

  QLabel* TypeLabel = nullptr;
  QLabel* HWLabel = nullptr;
  QLabel* StimLabel = nullptr;
  std::array<QLabel*, 8> LiveAIN{};       // LiveAIN1 .. LiveAIN8 (input window only)
  std::array<QPushButton*, 8> CopyBtn{};  // CopyBtn1 .. CopyBtn8 (input window only)
  QTableWidget* ResultGrid = nullptr;     // AINTestResultGrid or AOTTestResultGrid
  std::array<QLabel*, 8> ScaleLabel{};    // ScaleLabel1 .. ScaleLabel8
  std::array<QLabel*, 8> ExRes{};         // ExRes1 .. ExRes8
  std::array<QCheckBox*, 8> PassChk{};    // PassChk1 .. PassChk8
  QLineEdit* TestStimEdit = nullptr;
  QLineEdit* TolEdit = nullptr;
  QPushButton* ClearBtn = nullptr;    // AINTestClearBtn or AOTTestClearBtn
  QPushButton* Button2 = nullptr;     // "Copy results"
  QPushButton* CloseBtn = nullptr;    // AINTestCloseBtn or AOTTestCloseBtn
  QTimer* TestModbusTimer = nullptr;  // TestAINModbusTimer or TestAOTModbusTimer, 1000 ms

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

  // What differs between the windows.
  virtual void ShowHardware() = 0;  // HWLabel and what follows from the configuration
  virtual std::string ExpectedText(const std::string& stimulus, ChannelRange range) const = 0;
  virtual bool ChannelPasses(const std::string& tolerance, const std::string& expected,
                             const std::string& result, ChannelRange range) const = 0;
  virtual std::string TestTypeCode() const = 0;  // row 0 of a copied test
  virtual bool DifferentialWiring() const { return false; }

  // A message of the window; the window is active again afterwards.
  void TellOperator(const std::string& text);

  ModuleLink& link_;

 private:
  void WireEvents();
  void Activate();
  void Deactivate();
  bool ModuleDetected();
  void ReadHardwareAndScales();
  void CloseWithMessage(const std::string& text);
  void SizeForScreen();
  void CentreOnMainWindow();

  const TestAnalogsModule& module_;
  QTimer& modbusTimer_;
  QTableWidget& mainResultsGrid_;  // AINResultsGrid or AOTResultsGrid
  bool active_ = false;            // between an activation and its deactivation
  bool closingOpening_ = false;    // this opening failed its check and is closing
};

}  // namespace vyn
