// A Save that cannot store what the module holds appends no row and says why: no
// record yet, a silent module, a module of another type, a failed read (the status
// refresh's included), a port that cannot be opened. A row holds only the pulse-input
// rates that the module reported. The busy cursor is gone on every way out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>
#include <functional>

#include "ConnectedWindow.h"
#include "ResultsStation.h"
#include "app/session/ModuleTypeCheck.h"
#include "app/sheets/pulse/PulseSheets.h"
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

// A module that no longer answers costs one request: on "DIO Results" the type check
// that comes first, on the analog sheets the read of the update times.
TEST(SaveFailures, ASilentModuleAppendsNoRow) {
  for (uint16_t type : ModuleTypes) {
    SCOPED_TRACE(type);
    ResultsStation station(type, Backend::SQLite);
    station.Connect();
    station.module.sim.setFault({vynsim::Fault::Silent});
    station.module.sim.clearRequests();
    CursorAtMessages shown;

    station.Sheet(type).SaveButton->click();
    const bool dio = type == ModuleTypeDIO;
    EXPECT_EQ(shown.messages,
              Messages{dio ? "Modbus communications lost!" : UpdateTimesReadFailedMessage});
    EXPECT_EQ(shown.busy, std::vector<bool>{true});
    const auto requests = station.module.sim.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(dio ? AskedOf(requests[0]) == TypeRead : IsUpdateTimesRead(requests[0]));
    EXPECT_TRUE(station.Rows(TableOf(type)).empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
}

// "DIO Results" checks the type before it reads anything; the analog sheets at the
// status refresh that ends their gathering.
TEST(SaveFailures, AModuleOfAnotherTypeAppendsNoRow) {
  for (uint16_t type : ModuleTypes) {
    SCOPED_TRACE(type);
    ResultsStation station(type, Backend::SQLite);
    station.Connect();
    station.module.sim.setModuleTypeWord(type == ModuleTypeAIN ? ModuleTypeAOT : ModuleTypeAIN);
    station.module.sim.clearRequests();

    station.Sheet(type).SaveButton->click();
    EXPECT_EQ(station.recorder.messages, Messages{"Wrong module type."});
    EXPECT_EQ(station.form->StatusPanel.ModuleTypeInfoLabel->text(), "Wrong module type!");
    if (type == ModuleTypeDIO) {
      EXPECT_EQ(AskedOf(station.module.sim.requests()), std::vector<Asked>{TypeRead});
    }
    EXPECT_TRUE(station.Rows(TableOf(type)).empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
}

// One read of the Save refused or unanswered while the others are answered: the Save
// says which and appends no row.
struct FailedRead {
  const char* name;
  uint16_t type;
  vynsim::FaultSettings fault;
  const char* message;
};
void PrintTo(const FailedRead& f, std::ostream* os) { *os << f.name; }

vynsim::FaultSettings FaultAt(uint16_t number, vynsim::Fault kind) {
  return {.kind = kind, .onlyNumber = number};
}

class FailedReads : public testing::TestWithParam<FailedRead> {};

TEST_P(FailedReads, AppendNoRow) {
  const FailedRead& c = GetParam();
  ResultsStation station(c.type, Backend::SQLite);
  station.Connect();
  ASSERT_TRUE(station.recorder.messages.empty());
  TickAllBut(station.Sheet(c.type), {});
  station.module.sim.setFault(c.fault);

  station.Sheet(c.type).SaveButton->click();
  EXPECT_EQ(station.recorder.messages, Messages{c.message});
  EXPECT_TRUE(station.Rows(TableOf(c.type)).empty());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

using vynsim::Fault;
INSTANTIATE_TEST_SUITE_P(
    Steps, FailedReads,
    testing::Values(
        FailedRead{"DIOUpdateTimes", ModuleTypeDIO, FaultAt(RegUpdateTimes, Fault::Exception),
                   UpdateTimesReadFailedMessage},
        FailedRead{"AINStoredCalibration", ModuleTypeAIN,
                   FaultAt(RegStoredCalibration, Fault::Exception),
                   StoredCalibrationReadFailedMessage},
        FailedRead{"AINHardwareAtRefresh", ModuleTypeAIN,
                   FaultAt(RegHardwareConfig, Fault::Exception), ModuleStatusReadFailedMessage},
        FailedRead{"AINScalesAtRefresh", ModuleTypeAIN, FaultAt(RegScales, Fault::Silent),
                   ModuleStatusReadFailedMessage},
        FailedRead{"AINBoardIdentityAtRefresh", ModuleTypeAIN,
                   FaultAt(RegBoardIdentity, Fault::BadCrc), ModuleStatusReadFailedMessage},
        FailedRead{"AOTHardwareAtRefresh", ModuleTypeAOT, FaultAt(RegHardwareConfig, Fault::BadCrc),
                   ModuleStatusReadFailedMessage},
        FailedRead{"AOTScalesAtRefresh", ModuleTypeAOT, FaultAt(RegScales, Fault::Exception),
                   ModuleStatusReadFailedMessage},
        FailedRead{"AOTBoardIdentityAtRefresh", ModuleTypeAOT,
                   FaultAt(RegBoardIdentity, Fault::Silent), ModuleStatusReadFailedMessage}),
    [](const auto& info) { return std::string(info.param.name); });

// How a board identity read fails before a Save: at the connect, at "Update Status
// Panel", or at the refresh that ends an analog Save (which says so and stores nothing).
struct IdentityLoss {
  const char* name;
  uint16_t type;
  std::function<void(ResultsStation&)> lose;  // leaves the identity read refused
  Messages said;
};
void PrintTo(const IdentityLoss& l, std::ostream* os) { *os << l.name; }

void RefuseIdentity(ResultsStation& station) {
  station.module.sim.setFault(FaultAt(RegBoardIdentity, Fault::Exception));
}
void ConnectStation(ResultsStation& station) {
  RefuseIdentity(station);
  station.Connect();
}
void UpdatePanel(ResultsStation& station) {
  station.Connect();
  RefuseIdentity(station);
  station.form->StatusPanel.UpdateStatusBut->click();
}
template <uint16_t Type>
void SaveSheet(ResultsStation& station) {
  station.Connect();
  RefuseIdentity(station);
  station.Sheet(Type).SaveButton->click();
}

class IdentityLosses : public testing::TestWithParam<IdentityLoss> {};

// No Save stores an identity that no read gave: until a refresh reads it again, each
// says so and appends nothing; then the row holds the module's own identity.
TEST_P(IdentityLosses, NoRowUntilTheIdentityIsReadAgain) {
  const IdentityLoss& c = GetParam();
  ResultsStation station(c.type, Backend::SQLite);
  c.lose(station);
  station.module.sim.setFault({});
  EXPECT_EQ(station.recorder.messages, c.said);
  EXPECT_TRUE(station.form->StatusPanel.PCBNumLabel->text().isEmpty());
  QPushButton* save = station.Sheet(c.type).SaveButton;

  station.recorder.messages.clear();
  save->click();
  EXPECT_EQ(station.recorder.messages, Messages{IdentityUnreadMessage});
  EXPECT_TRUE(station.Rows(TableOf(c.type)).empty());

  station.form->StatusPanel.UpdateStatusBut->click();
  station.recorder.messages.clear();
  save->click();
  EXPECT_EQ(station.recorder.messages, Messages{"Results saved to database"});
  const auto rows = station.Rows(TableOf(c.type));
  ASSERT_EQ(rows.size(), 1u);
  ExpectColumn(rows[0], "SERIAL_NO", QString("00001241"));
  ExpectColumn(rows[0], "FWARE_REV", QString("01.05"));
  ExpectColumn(rows[0], "BOARD_REV", QString("1.2A"));
}

INSTANTIATE_TEST_SUITE_P(
    Reads, IdentityLosses,
    testing::Values(
        IdentityLoss{"DIOAtConnect", ModuleTypeDIO, ConnectStation, {}},
        IdentityLoss{"DIOAtUpdate", ModuleTypeDIO, UpdatePanel, {ModuleStatusUnreadMessage}},
        IdentityLoss{"AINAtConnect", ModuleTypeAIN, ConnectStation, {}},
        IdentityLoss{
            "AINAtSave", ModuleTypeAIN, SaveSheet<ModuleTypeAIN>, {ModuleStatusReadFailedMessage}},
        IdentityLoss{"AOTAtUpdate", ModuleTypeAOT, UpdatePanel, {ModuleStatusUnreadMessage}},
        IdentityLoss{
            "AOTAtSave", ModuleTypeAOT, SaveSheet<ModuleTypeAOT>, {ModuleStatusReadFailedMessage}}),
    [](const auto& info) { return std::string(info.param.name); });

// Input registers 101..104 of the digital I/O module in the rate tests.
constexpr uint16_t ModuleRates[4] = {600, 60500, 60000, 61000};

void ExpectStoredRates(const QSqlRecord& row) {
  for (int n = 1; n <= 4; ++n) {
    ExpectColumn(row, "PinMaxRate" + std::to_string(n), QString::number(ModuleRates[n - 1]));
  }
}

// Rates that the set-up could not read are read by the Save: while that read fails the
// Save appends nothing, once it succeeds the row holds what the module reported.
TEST(SaveFailures, RatesTheSetUpCouldNotReadAreReadByTheSave) {
  ResultsStation station(ModuleTypeDIO, Backend::SQLite);
  for (int i = 0; i < 4; ++i) station.module.sim.setInputRegister(101 + i, ModuleRates[i]);
  station.module.sim.setFault(FaultAt(RegMaxPulseRates, Fault::Exception));
  station.Connect();
  ASSERT_TRUE(station.recorder.messages.empty());
  QPushButton* save = station.Sheet(ModuleTypeDIO).SaveButton;

  save->click();
  EXPECT_EQ(station.recorder.messages, Messages{MaxRatesReadFailedMessage});
  EXPECT_TRUE(station.Rows(DIOResultsTableName).empty());

  station.module.sim.setFault({});
  station.recorder.messages.clear();
  station.module.sim.clearRequests();
  save->click();
  EXPECT_EQ(station.recorder.messages, Messages{"Results saved to database"});
  EXPECT_EQ(IndexOf(station.module.sim.requests(), {4, 101, 4}), 1) << "after the type check";
  const auto rows = station.Rows(DIOResultsTableName);
  ASSERT_EQ(rows.size(), 1u);
  ExpectStoredRates(rows[0]);
}

// Rates typed on "Pulse Inputs Setup" whose save did not reach the module are not what
// a later row stores: it holds the rates the module reported.
TEST(SaveFailures, RatesTheModuleNeverStoredAreNotSaved) {
  const struct {
    const char* name;
    std::function<void(vynsim::ModuleSimulator&)> fail, recover;
    const char* message;
  } cases[] = {
      {"another module type",
       [](vynsim::ModuleSimulator& sim) { sim.setModuleTypeWord(ModuleTypeAIN); },
       [](vynsim::ModuleSimulator& sim) { sim.setModuleTypeWord(ModuleTypeDIO); },
       "Wrong module type."},
      {"refused write",
       [](vynsim::ModuleSimulator& sim) {
         sim.setFault(FaultAt(RegMaxPulseRates, Fault::Exception));
       },
       [](vynsim::ModuleSimulator& sim) { sim.setFault({}); }, "Error saving maximum rates"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResultsStation station(ModuleTypeDIO, Backend::SQLite);
    for (int i = 0; i < 4; ++i) station.module.sim.setInputRegister(101 + i, ModuleRates[i]);
    station.Connect();
    TPulseSheets& pulse = station.form->Rooms().Pulse;
    for (QLineEdit* edit : pulse.DIOMaxRateEdits) edit->setText("25");
    c.fail(station.module.sim);
    pulse.DIOSetupSaveButton->click();
    c.recover(station.module.sim);

    station.Sheet(ModuleTypeDIO).SaveButton->click();
    EXPECT_EQ(station.recorder.messages, (Messages{c.message, "Results saved to database"}));
    const auto rows = station.Rows(DIOResultsTableName);
    ASSERT_EQ(rows.size(), 1u);
    ExpectStoredRates(rows[0]);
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
