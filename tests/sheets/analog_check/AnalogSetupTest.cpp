// The set-up of an analog module at connect: what it reads first, and the header
// column of the analog input results grid.
#include <QTableWidget>

#include "ConnectedWindow.h"
#include "app/sheets/results/ResultsSheets.h"

namespace vyn {
namespace {

using namespace test;

class AnalogSetup : public ConnectedWindowTest, public testing::WithParamInterface<uint16_t> {};

// After the connect's type read the set-up reads the hardware configuration, the
// scales and the working calibration (spans, then offsets), then the update times
// behind their own type check; the status panel's type check and identity follow, and
// the comms settings after them.
TEST_P(AnalogSetup, ReadsConfigurationScalesCalibrationAndUpdateTimesBeforeThePanel) {
  module = std::make_unique<SimulatedModule>(GetParam());
  form = NewForm("vyn708kT.exe");
  form->ConnectButtClick();
  ASSERT_TRUE(recorder.messages.empty());
  const std::vector<Asked> setUp = {TypeRead,       {4, 133, 8}, {4, 101, 8}, {4, 125, 8},
                                    {4, 117, 8},    TypeRead,    {3, 109, 8}, TypeRead,
                                    {4, 801, 4}};
  const std::vector<Asked> asked = AskedOf(requests());
  ASSERT_GE(asked.size(), setUp.size());
  EXPECT_EQ(std::vector<Asked>(asked.begin(), asked.begin() + setUp.size()), setUp);
  EXPECT_LT(IndexOf(requests(), {4, 801, 4}), IndexOf(requests(), {3, 204, 1}))
      << "the panel before the comms settings";
}

INSTANTIATE_TEST_SUITE_P(Types, AnalogSetup, testing::Values(ModuleTypeAIN, ModuleTypeAOT));

TEST_F(ConnectedWindowTest, InputSetUpWritesTheResultsGridsHeaderColumnOnly) {
  module = std::make_unique<SimulatedModule>(ModuleTypeAIN);
  form = NewForm("vyn708kT.exe");
  QTableWidget* ainGrid = rooms().Results.AINResults.ResultsGrid;
  QTableWidget* aotGrid = rooms().Results.AOTResults.ResultsGrid;
  ainGrid->item(10, 0)->setText("kept");
  ainGrid->item(1, 1)->setText("0.5");
  aotGrid->item(0, 0)->setText("kept");
  form->ConnectButtClick();
  QStringList column;
  for (int row = 0; row < 10; ++row) column << ainGrid->item(row, 0)->text();
  EXPECT_EQ(column, (QStringList{"Type", "Stimulus", "AIN1", "AIN2", "AIN3", "AIN4", "AIN5", "AIN6",
                                 "AIN7", "AIN8"}));
  EXPECT_EQ(ainGrid->item(10, 0)->text(), "kept");
  EXPECT_EQ(ainGrid->item(1, 1)->text(), "0.5");

  module->sim.setModuleTypeWord(ModuleTypeAOT);
  form->ConnectButtClick();
  EXPECT_EQ(aotGrid->item(0, 0)->text(), "kept") << "an output module writes no header";
}

}  // namespace
}  // namespace vyn
