// An analog input module's Save at 1200 baud: the stored calibration is one read of 48
// registers, whose answer takes longer on the wire than a short read may last.
#include <gtest/gtest.h>

#include <QPushButton>

#include "ResultsStation.h"
#include "results/VYN_Database.h"

namespace vyn {
namespace {

using namespace test;

TEST(SlowLine, TheStoredCalibrationOfAnInputModuleIsReadAt1200Baud) {
  vynsim::SimulatorOptions options = ModuleOptions(ModuleTypeAIN, 100, {1200, 0, 1});
  options.pacingBaud = 1200;
  ResultsStation station(options, Backend::SQLite);
  SelectItem(*station.form, "BaudRateBox", "1200");
  station.Connect();
  ASSERT_EQ(station.form->Session.ModuleTypeCode, ModuleTypeAIN);
  for (int number = 143; number <= 190; ++number)
    station.module.sim.setInputRegister(number, static_cast<uint16_t>(number * 3));
  station.recorder.messages.clear();

  station.Results().AINResults.SaveButton->click();
  EXPECT_EQ(station.recorder.messages, std::vector<std::string>{"Results saved to database"});
  const auto rows = station.Rows(AINResultsTableName);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].value("VIN_SPAN1").toInt(), 143 * 3);
  EXPECT_EQ(rows[0].value("D_IIN_OFFSET8").toInt(), 190 * 3);
}

}  // namespace
}  // namespace vyn
