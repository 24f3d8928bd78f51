#pragma once
// "Test Analogs" for the analog input module: live inputs, a results record per
// channel, the range, the expected reading and a pass box, the stimulus and tolerance.
#include "app/windows/test_analogs/TestAnalogsForm.h"

namespace vyn {

class TTestAINsForm : public TTestAnalogsForm {
  Q_OBJECT

 public:
  TTestAINsForm(ModuleLink& link, QTimer& modbusTimer, QTableWidget& mainResultsGrid,
                QWidget* parent = nullptr);

  // The scaled inputs, once a second: "$" and four hexadecimal digits each.
  void TestModbusTimerTimer() override;
  // CopyBtn1 .. CopyBtn8: the channel's live reading into its results record.
  void AINTestCopyButClick(int channel);

 protected:
  // Kind and wiring; in differential wiring channels 2, 4, 6 and 8 take no part.
  void ShowHardware() override;
  std::string ExpectedText(const std::string& stimulus, ChannelRange range) const override;
  bool ChannelPasses(const std::string& tolerance, const std::string& expected,
                     const std::string& result, ChannelRange range) const override;
  std::string TestTypeCode() const override;
  bool DifferentialWiring() const override;
};

}  // namespace vyn
