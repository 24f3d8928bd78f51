#pragma once
// "Test Analogs" for the analog output module: the range, the expected value and a pass
// box per output beside the measured result, the output code (hexadecimal digits after
// a fixed "$") and the tolerance.
#include "app/windows/test_analogs/TestAnalogsForm.h"

namespace vyn {

class TTestAOTsForm : public TTestAnalogsForm {
  Q_OBJECT

 public:
  TTestAOTsForm(ModuleLink& link, QTimer& modbusTimer, QTableWidget& mainResultsGrid,
                QWidget* parent = nullptr);

  // The output code of the stimulus to all eight outputs, once a second; nothing
  // while the stimulus is no code of $0000..$FFFF.
  void TestModbusTimerTimer() override;

 protected:
  void ShowHardware() override;  // the kind alone
  std::string ExpectedText(const std::string& stimulus, ChannelRange range) const override;
  bool ChannelPasses(const std::string& tolerance, const std::string& expected,
                     const std::string& result, ChannelRange range) const override;
  std::string TestTypeCode() const override;
};

}  // namespace vyn
