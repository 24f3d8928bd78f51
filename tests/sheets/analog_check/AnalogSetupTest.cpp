// The set-up of an analog module at connect: what it reads first, and the header
// column of the analog input results grid.
#include <QTableWidget>

#include "ConnectedWindow.h"
#include "app/sheets/results/ResultsSheets.h"

namespace vyn {
namespace {

using namespace test;

class AnalogSetup : public ConnectedWindowTest, public testing::WithParamInterface<uint16_t> {};

// After the connect's type read the set-up reads the hardware configuration, then the
// scales; what follows (calibration, update times) comes before the status panel's
// own type check.
TEST_P(AnalogSetup, ReadsTheConfigurationThenTheScalesBeforeThePanel) {
  module = std::make_unique<SimulatedModule>(GetParam());
  form = NewForm("vyn708kT.exe");
  form->ConnectButtClick();
  ASSERT_TRUE(recorder.messages.empty());
  const auto asked = requests();
  ASSERT_GE(asked.size(), 4u);
  EXPECT_EQ(AskedOf(asked[0]), TypeRead);
  EXPECT_EQ(AskedOf(asked[1]), (Asked{4, 133, 8}));
  EXPECT_EQ(AskedOf(asked[2]), (Asked{4, 101, 8}));
  const int panelCheck = IndexOf(asked, TypeRead, 1);
  EXPECT_GE(panelCheck, 3);
  EXPECT_LT(IndexOf(asked, {4, 801, 4}), IndexOf(asked, {3, 204, 1}))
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
