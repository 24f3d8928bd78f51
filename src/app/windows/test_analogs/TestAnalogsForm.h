#pragma once
// What the two "Test Analogs" windows share: the header with the detected module, the
// channel table (range, expected value and pass box per channel, the results column as
// a one-column string grid), the stimulus and tolerance entries, the buttons and the
// window's own one-second timer. A design says where each column stands.
#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;

namespace vyn {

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

class TTestAnalogsForm : public QDialog {
  Q_OBJECT

 public:
  TTestAnalogsForm(const TestAnalogsDesign& design, QWidget* parent);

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
};

}  // namespace vyn
