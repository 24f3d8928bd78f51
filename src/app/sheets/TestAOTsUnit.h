#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;

namespace vyn {

// "Test Analogs" for the analog output module: the range, the expected value and a pass
// box per output beside the measured result, the output code (hexadecimal digits after
// a fixed "$") and the tolerance.
class TTestAOTsForm : public QDialog {
  Q_OBJECT

 public:
  explicit TTestAOTsForm(QWidget* parent = nullptr);

  QLabel* TypeLabel = nullptr;
  QLabel* HWLabel = nullptr;
  QLabel* StimLabel = nullptr;
  std::array<QLabel*, 8> ScaleLabel{};
  std::array<QLabel*, 8> ExRes{};
  QTableWidget* AOTTestResultGrid = nullptr;
  std::array<QCheckBox*, 8> PassChk{};
  QLineEdit* TestStimEdit = nullptr;
  QLineEdit* TolEdit = nullptr;
  QPushButton* AOTTestClearBtn = nullptr;
  QPushButton* Button2 = nullptr;  // "Copy results"
  QPushButton* AOTTestCloseBtn = nullptr;
  QTimer* TestAOTModbusTimer = nullptr;  // 1000 ms, stopped
};

}  // namespace vyn
