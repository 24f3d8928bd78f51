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

// "Test Analogs" for the analog input module: live inputs, a results record per
// channel, the range, the expected reading and a pass box, the stimulus and tolerance.
class TTestAINsForm : public QDialog {
  Q_OBJECT

 public:
  explicit TTestAINsForm(QWidget* parent = nullptr);

  QLabel* TypeLabel = nullptr;
  QLabel* HWLabel = nullptr;
  QLabel* StimLabel = nullptr;
  std::array<QLabel*, 8> LiveAIN{};       // LiveAIN1 .. LiveAIN8
  std::array<QPushButton*, 8> CopyBtn{};  // CopyBtn1 .. CopyBtn8
  QTableWidget* AINTestResultGrid = nullptr;
  std::array<QLabel*, 8> ScaleLabel{};  // ScaleLabel1 .. ScaleLabel8
  std::array<QLabel*, 8> ExRes{};       // ExRes1 .. ExRes8
  std::array<QCheckBox*, 8> PassChk{};  // PassChk1 .. PassChk8
  QLineEdit* TestStimEdit = nullptr;
  QLineEdit* TolEdit = nullptr;
  QPushButton* AINTestClearBtn = nullptr;
  QPushButton* Button2 = nullptr;  // "Copy results"
  QPushButton* AINTestCloseBtn = nullptr;
  QTimer* TestAINModbusTimer = nullptr;  // 1000 ms, stopped
};

}  // namespace vyn
