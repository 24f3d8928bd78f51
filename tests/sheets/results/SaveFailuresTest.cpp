// A Save that cannot store what the module holds appends no row and says why: no
// record yet, a silent module, a module of another type, a failed read, a port that
// cannot be opened. The busy cursor is gone on every way out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <cstdlib>

#include "ResultsStation.h"
#include "app/sheets/results/ResultsGathering.h"
#include "results/VYN_Database.h"

namespace vyn {
namespace {

using namespace test;
using Messages = std::vector<std::string>;

constexpr uint16_t ModuleTypes[] = {ModuleTypeDIO, ModuleTypeAIN, ModuleTypeAOT};

QString TableOf(uint16_t type) {
  if (type == ModuleTypeDIO) return DIOResultsTableName;
  return type == ModuleTypeAIN ? AINResultsTableName : AOTResultsTableName;
}

bool IsUpdateTimesRead(const vynsim::LoggedRequest& r) {
  return r.function == 4 && r.address == 108 && r.count == 8;
}

// Every message with whether the busy cursor showed while it did.
struct CursorAtMessages {
  CursorAtMessages()
      : previous(SetMessageHandler([this](const std::string& text) {
          messages.push_back(text);
          const QCursor* cursor = QApplication::overrideCursor();
          busy.push_back(cursor && cursor->shape() == Qt::WaitCursor);
        })) {}
  ~CursorAtMessages() { SetMessageHandler(previous); }
  Messages messages;
  std::vector<bool> busy;
  MessageHandler previous;
};

TEST(SaveFailures, BeforeAnyConnectOpenedTheDatabaseNothingIsReadOrStored) {
  for (uint16_t type : ModuleTypes) {
    SCOPED_TRACE(type);
    ResultsStation station(type, Backend::SQLite);
    station.store->SetReachable(false);
    station.Connect();
    ASSERT_EQ(RecordOf(station.form->DataModule_Results, type), nullptr);
    station.store->SetReachable(true);
    station.module.sim.clearRequests();
    station.recorder.messages.clear();

    station.Sheet(type).SaveButton->click();
    EXPECT_EQ(station.recorder.messages, Messages{NoResultsRecordMessage});
    EXPECT_TRUE(station.module.sim.requests().empty());
    EXPECT_TRUE(station.Rows(TableOf(type)).empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
}

// A module that no longer answers costs the one read of the update times.
TEST(SaveFailures, ASilentModuleAppendsNoRow) {
  for (uint16_t type : ModuleTypes) {
    SCOPED_TRACE(type);
    ResultsStation station(type, Backend::SQLite);
    station.Connect();
    station.module.sim.setFault({vynsim::Fault::Silent});
    station.module.sim.clearRequests();
    CursorAtMessages shown;

    station.Sheet(type).SaveButton->click();
    EXPECT_EQ(shown.messages, Messages{UpdateTimesReadFailedMessage});
    EXPECT_EQ(shown.busy, std::vector<bool>{true});
    const auto requests = station.module.sim.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(IsUpdateTimesRead(requests[0]));
    EXPECT_TRUE(station.Rows(TableOf(type)).empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
}

TEST(SaveFailures, AModuleOfAnotherTypeAtTheRefreshAppendsNoRow) {
  for (uint16_t type : {ModuleTypeAIN, ModuleTypeAOT}) {
    SCOPED_TRACE(type);
    ResultsStation station(type, Backend::SQLite);
    station.Connect();
    station.module.sim.setModuleTypeWord(ModuleTypeDIO);

    station.Sheet(type).SaveButton->click();
    EXPECT_EQ(station.recorder.messages, Messages{"Wrong module type."});
    EXPECT_EQ(station.form->StatusPanel.ModuleTypeInfoLabel->text(), "Wrong module type!");
    EXPECT_TRUE(station.Rows(TableOf(type)).empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
}

// The stored calibration read of the analog test results, on a module gone silent.
TEST(SaveFailures, AFailedStoredCalibrationReadSaysSoAndTakesNothing) {
  ResultsStation station(ModuleTypeAIN, Backend::SQLite);
  station.Connect();
  TAINConfigRecord& record = *station.form->DataModule_Results.AINRecord;
  record.VIN_SPAN[1] = 1234;
  station.module.sim.setFault({vynsim::Fault::Silent});
  ModuleLink& link = station.form->Session.Link;

  EXPECT_FALSE(CollectAINAnalogTestResults(station.Sheet(ModuleTypeAIN), link, record));
  EXPECT_EQ(station.recorder.messages, Messages{StoredCalibrationReadFailedMessage});
  EXPECT_EQ(record.VIN_SPAN[1], 1234) << "nothing of the failed read is taken";
}

// The port's error ends the Save: its text is shown, no row, and the cursor is back.
TEST(SaveFailures, APortThatCannotBeOpenedEndsTheSave) {
  ResultsStation station(ModuleTypeDIO, Backend::SQLite);
  station.Connect();
  setenv("VYN708K_COM1", "/nonexistent/vyn-com1", 1);
  station.Sheet(ModuleTypeDIO).SaveButton->click();
  EXPECT_EQ(station.recorder.messages,
            Messages{"COM1- This port may be already in use or not present."});
  EXPECT_TRUE(station.Rows(DIOResultsTableName).empty());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace vyn
