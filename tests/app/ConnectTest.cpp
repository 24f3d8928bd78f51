// "Connect to Module": module detection, sheet sets, status panel, poll interval,
// results-database probe, and the connects that fail.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>

#include "WindowTestSupport.h"
#include "app/session/ModuleTypeCheck.h"
#include "app/sheets/comms/CommsSheet.h"
#include "app/window/SheetRooms.h"
#include "results/VYN_Database.h"

namespace vyn {
namespace {

using namespace test;
using Sheets = std::vector<std::string>;

// The texts are compared whole, so the trailing space here and the \r\n below are part of what is
// expected.
const std::string ErrorConnecting =
    "Error connecting to 708K! Check slave address and Modbus connection. ";
const std::string DatabaseWarning =
    "Unable to connect to test reports database\r\nYou will not be able to save your results.";

// Keeps the order of the labels, so index 0 is channel 1 and index 7 is channel 8.
std::vector<std::string> ChannelTexts(const TForm_VYNConfigure& form) {
  std::vector<std::string> texts;
  for (const QLabel* label : form.StatusPanel.StatusChannelLabels)
    texts.push_back(label->text().toStdString());
  return texts;
}

// One module type and what a connect must show for it. normalSheets is checked for exact content
// and order, productionExtras only for presence and through the total count.
struct ModuleCase {
  uint16_t type;
  Sheets normalSheets;      // page order, besides Connect
  Sheets productionExtras;  // added in production-test mode
  const char* model;
  const char* typeText;
  const char* hardwareText;
  const char* channel1;  // first channel label, empty for DIO
};

void PrintTo(const ModuleCase& c, std::ostream* os) { *os << std::hex << c.type; }

class ConnectToEachModuleType : public testing::TestWithParam<ModuleCase> {};

TEST_P(ConnectToEachModuleType, ShowsItsSheetsAndFillsThePanel) {
  const ModuleCase& c = GetParam();
  SimulatedModule module(c.type);
  MessageRecorder recorder;
  auto form = NewForm();
  form->ConnectButtClick();

  EXPECT_TRUE(recorder.messages.empty());
  EXPECT_EQ(form->Session.ModuleTypeCode, c.type);
  Sheets expected = {"ConnectSheet"};
  expected.insert(expected.end(), c.normalSheets.begin(), c.normalSheets.end());
  EXPECT_EQ(VisibleSheets(*form), expected);
  EXPECT_EQ(form->StatusPanel.ModelNameLabel->text().toStdString(), c.model);
  EXPECT_EQ(form->StatusPanel.VYNTypeLabel->text().toStdString(), c.typeText);
  EXPECT_EQ(form->StatusPanel.VYNHWLabel->text().toStdString(), c.hardwareText);
  EXPECT_EQ(ChannelTexts(*form)[0], c.channel1);
  EXPECT_EQ(form->StatusPanel.FirmwareLabel->text(), "01.05");
  EXPECT_EQ(form->StatusPanel.PCBRevLabel->text(), "1.2A");
  EXPECT_EQ(form->StatusPanel.PCBNumLabel->text(), "00001241");
  EXPECT_TRUE(form->StatusPanel.UpdateStatusBut->isVisibleTo(form.get()));
  EXPECT_TRUE(form->ModbusTimer->isActive());
  EXPECT_EQ(form->ModbusTimer->interval(), 1000);
}

TEST_P(ConnectToEachModuleType, ProductionTestAddsItsProductionSheets) {
  const ModuleCase& c = GetParam();
  SimulatedModule module(c.type);
  MessageRecorder recorder;
  // Production-test mode, chosen by the program name, warns when the results database can't be
  // opened. An available database keeps that warning out of the final check for no messages.
  ResultsDatabase database;
  auto form = NewForm("vyn708kT.exe");
  form->ConnectButtClick();
  const Sheets visible = VisibleSheets(*form);
  // For 0x0201 this is 1 + 7 + 2 = 10 tabs, the 1 being the Connect sheet. Together with the
  // search below it catches a surplus sheet as well as a missing extra one.
  EXPECT_EQ(visible.size(), 1 + c.normalSheets.size() + c.productionExtras.size());
  for (const std::string& sheet : c.productionExtras) {
    EXPECT_NE(std::find(visible.begin(), visible.end(), sheet), visible.end()) << sheet;
  }
  // The streamed front() is evaluated only when the expectation fails, so it is reached only with
  // at least one message in the list.
  EXPECT_TRUE(recorder.messages.empty()) << recorder.messages.front();
}

// Runs both tests above for three types, six tests in all. The empty texts of the digital module
// mean that its hardware label and first channel label must stay blank.
INSTANTIATE_TEST_SUITE_P(
    Types, ConnectToEachModuleType,
    testing::Values(ModuleCase{0x0101,
                               {"CommsSheet", "DIOSetupSheet", "PoutSetupSheet", "DIOCheckSheet"},
                               {"DIOResultsSheet"},
                               "708K-11 (DIO)",
                               "Digital I/O module",
                               "",
                               ""},
                    ModuleCase{0x0201,
                               {"CommsSheet", "PoutSetupSheet", "S_VinputSheet", "D_VinputSheet",
                                "S_IinputSheet", "D_IinputSheet", "AINCheckSheet"},
                               {"AINCalSheet", "AINResultsSheet"},
                               "708K-12 (AIN)",
                               "Analog input module",
                               "Voltage, single-ended",
                               "AIN1: 0 to 10V"},
                    ModuleCase{0x0301,
                               {"CommsSheet", "PoutSetupSheet", "VoutputSheet", "IoutputSheet",
                                "AOTCheckSheet"},
                               {"AOTCalSheet", "AOTResultsSheet"},
                               "708K-13 (AOT)",
                               "Analog output module",
                               "Voltage",
                               "AOT1: 0 to 10V"}));

TEST(Connect, StatusPanelTextsFollowTheModuleAndTheBrand) {
  SimulatedModule module(0x0301);
  module.sim.setInputRegister(133, 0x0101);
  // Register 101 + i belongs to channel i + 1: 0x0203 in 101 must show as 4 to 20mA, sink on AOT1,
  // and 0x0201 in 108 as 0 to 10mA, sink on AOT8. Both 0xFFFF and 0x0000 must show as not set.
  const uint16_t scales[8] = {0x0203, 0x0101, 0x1101, 0xFFFF, 0x0000, 0x1103, 0x0102, 0x0201};
  for (int i = 0; i < 8; ++i) module.sim.setInputRegister(101 + i, scales[i]);
  // Four identity words: 0x0210 shows as firmware 02.10, 0x3000 as revision 3.0, and 0x0012 and
  // 0x00AB are joined in that order as the board number 001200AB.
  module.sim.setInputRegister(801, 0x0210);
  module.sim.setInputRegister(802, 0x3000);
  module.sim.setInputRegister(803, 0x0012);
  module.sim.setInputRegister(804, 0x00AB);
  // The program name selects the brand, so the module type that reads 708K-13 (AOT) under vyn708k
  // must read ZAV 5213 here.
  auto form = NewForm("ZAV_config.exe");
  form->ConnectButtClick();
  EXPECT_EQ(form->StatusPanel.ModelNameLabel->text(), "ZAV 5213");
  EXPECT_EQ(form->StatusPanel.VYNHWLabel->text(), "Current");
  EXPECT_EQ(
      ChannelTexts(*form),
      (std::vector<std::string>{"AOT1: 4 to 20mA, sink", "AOT2: 0 to 10mA, source", "AOT3: 0 to 5V",
                                "AOT4: Scale not set", "AOT5: Scale not set", "AOT6: 1 to 5V",
                                "AOT7: 0 to 20mA, source", "AOT8: 0 to 10mA, sink"}));
  EXPECT_EQ(form->StatusPanel.FirmwareLabel->text(), "02.10");
  EXPECT_EQ(form->StatusPanel.PCBRevLabel->text(), "3.0");
  EXPECT_EQ(form->StatusPanel.PCBNumLabel->text(), "001200AB");
}

TEST(Connect, AnUnknownModuleTypeShowsNoSheetsButConnects) {
  SimulatedModule module(0x0201);
  // Only the type word changes; the simulator still answers like a working module, so the connect
  // succeeds with a code that matches none of the sheet sets.
  module.sim.setModuleTypeWord(0x0401);
  module.sim.setHoldingRegister(204, 0xFFFF);
  MessageRecorder recorder;
  auto form = NewForm();
  form->ConnectButtClick();
  EXPECT_TRUE(recorder.messages.empty());
  EXPECT_EQ(form->Session.ModuleTypeCode, 0x0401);
  EXPECT_EQ(VisibleSheets(*form), Sheets{"ConnectSheet"});
  EXPECT_EQ(form->StatusPanel.VYNTypeLabel->text(), "Error: 708K not detected");
  EXPECT_TRUE(form->StatusPanel.ModelNameLabel->text().isEmpty());
  EXPECT_TRUE(form->StatusPanel.UpdateStatusBut->isVisibleTo(form.get()));
  EXPECT_TRUE(form->ModbusTimer->isActive());
  auto* picker = form->Sheet<QTimeEdit>("ModbusDropOutputTime");
  EXPECT_FALSE(picker->isHidden()) << "the comms settings are read";
  // The register was set to the largest word it can hold. At 32 ms a count, which also fits the
  // other timeout cases, 65535 x 32 ms = 2097.12 s, shown as 34 min 57 s.
  EXPECT_EQ(picker->time(), QTime(0, 34, 57));
}

TEST(Connect, ASilentModuleLeavesEverythingHiddenAndTheTimerAsItWas) {
  SimulatedModule module(0x0201);
  MessageRecorder recorder;
  auto form = NewForm();
  form->ConnectButtClick();
  ASSERT_TRUE(form->ModbusTimer->isActive());
  // Moves away from page 0, so the later check for index 0 proves that the failed connect changed
  // the page.
  form->PageControl_VYN->setCurrentIndex(11);

  module.sim.setFault({vynsim::Fault::Silent});
  form->ConnectButtClick();
  EXPECT_EQ(form->PageControl_VYN->currentIndex(), 0) << "the hidden sheet gave way to Connect";
  EXPECT_EQ(recorder.messages, std::vector<std::string>{ErrorConnecting});
  EXPECT_EQ(VisibleSheets(*form), Sheets{"ConnectSheet"});
  EXPECT_EQ(form->Session.ModuleTypeCode, 0xFFFF);
  EXPECT_TRUE(form->StatusPanel.ModelNameLabel->text().isEmpty());
  EXPECT_TRUE(form->StatusPanel.PCBNumLabel->text().isEmpty());
  EXPECT_TRUE(form->ModbusTimer->isActive()) << "a failed connect leaves the timer running";
  EXPECT_TRUE(form->StatusPanel.UpdateStatusBut->isVisibleTo(form.get()));

  recorder.messages.clear();
  form->StatusPanel.UpdateStatusBut->click();
  EXPECT_EQ(recorder.messages, std::vector<std::string>{"Modbus communications lost!"});
}

TEST(Connect, AMissingPortShowsThePortErrorAndNoSheets) {
  MessageRecorder recorder;
  // Points COM2 at a path that does not exist, so opening the port fails whatever ports the
  // machine has. The variable belongs to the whole process and is removed again after the click,
  // so that later tests don't inherit it.
  setenv("VYN708K_COM2", "/nonexistent/vyn-com2", 1);
  auto form = NewForm();
  SelectItem(*form, "CommsPortBox", "Com2");
  form->Sheet<QPushButton>("ConnectButt")->click();
  unsetenv("VYN708K_COM2");
  EXPECT_EQ(recorder.messages,
            std::vector<std::string>{"COM2- This port may be already in use or not present."});
  EXPECT_EQ(VisibleSheets(*form), Sheets{"ConnectSheet"});
  EXPECT_EQ(form->Session.ModuleTypeCode, 0xFFFF);
  // Unlike with the silent module above, no connect succeeded before this one, so there is no
  // running timer to leave as it was.
  EXPECT_FALSE(form->ModbusTimer->isActive());
  EXPECT_FALSE(form->StatusPanel.UpdateStatusBut->isVisibleTo(form.get()));
  EXPECT_EQ(form->Session.Link.CommPort->PortIndex, 1);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy cursor is gone after the error";
}

TEST(Connect, ANewConnectStartsFromScratch) {
  SimulatedModule module(0x0201);
  auto form = NewForm();
  form->ConnectButtClick();
  // Kept only to compare addresses; it must not be dereferenced after the second connect, which
  // replaces the port object.
  const TQJComm* firstPort = form->Session.Link.CommPort.get();
  module.sim.setModuleTypeWord(0x0101);
  form->ConnectButtClick();
  EXPECT_NE(form->Session.Link.CommPort.get(), firstPort);
  EXPECT_EQ(VisibleSheets(*form), (Sheets{"ConnectSheet", "CommsSheet", "DIOSetupSheet",
                                          "PoutSetupSheet", "DIOCheckSheet"}));
  EXPECT_EQ(form->StatusPanel.VYNTypeLabel->text(), "Digital I/O module");
  EXPECT_TRUE(form->StatusPanel.VYNHWLabel->text().isEmpty())
      << "the analog module's texts are gone";
  EXPECT_TRUE(ChannelTexts(*form)[0].empty());
}

TEST(Connect, PortSettingsComeFromTheConnectSheet) {
  // The simulator answers only at these line settings and at address 7, so the connect succeeds
  // only if the choices made on the sheet reach the port.
  SimulatedModule module(0x0201, 7, {19200, 2, 2});
  auto form = NewForm();
  SelectItem(*form, "BaudRateBox", "19200");
  SelectItem(*form, "ParityBox", "Even");
  SelectItem(*form, "StopBitsBox", "2");
  form->Sheet<QSpinBox>("SpinEdit_SlaveAddress")->setValue(7);
  form->ConnectButtClick();
  ASSERT_EQ(form->Session.ModuleTypeCode, 0x0201);
  const TQJComm& port = *form->Session.Link.CommPort;
  EXPECT_EQ(port.PortIndex, 0);
  // These are positions in lists, not values: 19200 is 5, Even is 2 and 2 stop bits is 1. The data
  // bits are not chosen in this test and must come out as 4.
  EXPECT_EQ(port.BaudRateIndex, 5);
  EXPECT_EQ(port.ParityIndex, 2);
  EXPECT_EQ(port.StopBitsIndex, 1);
  EXPECT_EQ(port.DataBitsIndex, 4);
  EXPECT_EQ(form->Session.Link.SlaveAddress, 7);
  EXPECT_EQ(form->Sheet<QComboBox>("CommsBaudBox")->currentText(), "19200");
  EXPECT_EQ(form->Sheet<QComboBox>("CommsParityBox")->currentText(), "Even");
  EXPECT_EQ(form->Sheet<QComboBox>("CommsStopBox")->currentText(), "2");
}

TEST(Connect, PollIntervalFollowsTheBaudRate) {
  SimulatedModule module(0x0101);
  auto form = NewForm();
  // The expected times fit 3,000,000 / baud in ms with a floor of 1000: 1200 gives 2500, 2400
  // gives 1250, and 4800 would give 625 and so is held at 1000.
  const struct {
    const char* baud;
    int ms;
  } cases[] = {{"1200", 2500}, {"2400", 1250}, {"4800", 1000}, {"9600", 1000}, {"115200", 1000}};
  for (const auto& c : cases) {
    // The simulator has to change rate before the connect, or it would not answer at the tool's
    // new rate and the connect would fail.
    module.sim.setLineSettings({static_cast<unsigned>(std::stoul(c.baud))});
    SelectItem(*form, "BaudRateBox", c.baud);
    form->ConnectButtClick();
    EXPECT_EQ(form->ModbusTimer->interval(), c.ms) << c.baud;
    EXPECT_TRUE(form->ModbusTimer->isActive());
  }
}

TEST(Connect, OutputTimeoutPicker) {
  SimulatedModule module(0x0201);
  auto form = NewForm();
  auto* picker = form->Sheet<QTimeEdit>("ModbusDropOutputTime");
  module.sim.setHoldingRegister(204, 0);
  form->ConnectButtClick();
  EXPECT_EQ(picker->time(), QTime(0, 0));
  // 31 counts of 32 ms are 0.992 s, which must show as 1 s, so the time is rounded rather than
  // cut; 62 counts are 1.984 s and show as 2 s.
  module.sim.setHoldingRegister(204, 31);
  form->ConnectButtClick();
  EXPECT_EQ(picker->time(), QTime(0, 0, 1));
  for (const char* name : {"ModbusDropOutputTime", "Label146", "Label158"}) {
    EXPECT_FALSE(form->Sheet<QWidget>(name)->isHidden()) << name;
  }
  module.sim.setHoldingRegister(204, 62);
  form->ConnectButtClick();
  EXPECT_EQ(picker->time(), QTime(0, 0, 2));
}

// The hardware and scale texts of a failed read are those of zero words; the identity
// captions stay blank, since a results row would store them as the module's.
TEST(Connect, ReadsThatFailShowNoIdentityAndTheTextsOfZeroWords) {
  SimulatedModule module(0x0201);
  MessageRecorder recorder;
  auto form = NewForm();
  form->ConnectButtClick();
  module.sim.setFault({vynsim::Fault::Silent});

  // Calls the readers directly: a whole connect to a silent module would give up with its own
  // error message, and the texts of these failed reads could not be seen.
  form->Rooms().Comms.ReadCommsSettings();
  for (const char* name : {"ModbusDropOutputTime", "Label146", "Label158"}) {
    EXPECT_TRUE(form->Sheet<QWidget>(name)->isHidden()) << name;
  }
  ASSERT_TRUE(form->StatusPanel.IdentityRead);
  // The answer is true although no read succeeds; IdentityRead is what tells that the identity was
  // not read.
  EXPECT_TRUE(ShowModuleIdentity(form->Session, form->StatusPanel));
  EXPECT_FALSE(form->StatusPanel.IdentityRead);
  EXPECT_EQ(form->StatusPanel.FirmwareLabel->text(), "");
  EXPECT_EQ(form->StatusPanel.PCBRevLabel->text(), "");
  EXPECT_EQ(form->StatusPanel.PCBNumLabel->text(), "");
  EXPECT_EQ(form->StatusPanel.VYNHWLabel->text(), "Hardware configuration not set.");
  EXPECT_EQ(ChannelTexts(*form)[7], "AIN8: Scale not set");
  EXPECT_TRUE(recorder.messages.empty());
}

struct IdentityCaptions {
  std::string firmware, revision, serial;
  bool operator==(const IdentityCaptions&) const = default;
};
void PrintTo(const IdentityCaptions& c, std::ostream* os) {
  *os << '"' << c.firmware << "\" \"" << c.revision << "\" \"" << c.serial << '"';
}
IdentityCaptions IdentityOf(const TForm_VYNConfigure& form) {
  return {form.StatusPanel.FirmwareLabel->text().toStdString(),
          form.StatusPanel.PCBRevLabel->text().toStdString(),
          form.StatusPanel.PCBNumLabel->text().toStdString()};
}
const IdentityCaptions ModuleIdentity{"01.05", "1.2A", "00001241"};  // the simulator's words
const IdentityCaptions NoIdentity{"", "", ""};

// "Update Status Panel" says when one of its reads failed; a failed identity read leaves
// the identity blank, at the connect too, and the next good refresh shows it again.
TEST(StatusPanel, AFailedReadOfTheRefreshSaysSoAndShowsNoIdentity) {
  // Each case refuses the read at one register. Refusing the board identity blanks the captions;
  // refusing the hardware configuration or the scales leaves them filled, yet the refresh must
  // report all four cases.
  const struct {
    uint16_t type;
    uint16_t refused;
    IdentityCaptions identity;
  } cases[] = {
      {ModuleTypeDIO, RegBoardIdentity, NoIdentity},
      {ModuleTypeAIN, RegBoardIdentity, NoIdentity},
      {ModuleTypeAIN, RegHardwareConfig, ModuleIdentity},
      {ModuleTypeAOT, RegScales, ModuleIdentity},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << std::hex << c.type << " refused at " << std::dec << c.refused);
    SimulatedModule module(c.type);
    MessageRecorder recorder;
    auto form = NewForm();
    // Set before the connect, so that the connect meets the refusal too. onlyNumber limits it to
    // the one register, and the other reads go on working, which lets the connect complete.
    module.sim.setFault({.kind = vynsim::Fault::Exception, .onlyNumber = c.refused});
    form->ConnectButtClick();
    EXPECT_TRUE(recorder.messages.empty()) << "a connect says nothing of it";
    EXPECT_EQ(IdentityOf(*form), c.identity);
    EXPECT_EQ(form->StatusPanel.IdentityRead, c.identity == ModuleIdentity);

    form->StatusPanel.UpdateStatusBut->click();
    EXPECT_EQ(recorder.messages, std::vector<std::string>{ModuleStatusUnreadMessage});
    EXPECT_EQ(IdentityOf(*form), c.identity);

    module.sim.setFault({});
    recorder.messages.clear();
    form->StatusPanel.UpdateStatusBut->click();
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_EQ(IdentityOf(*form), ModuleIdentity);
    EXPECT_TRUE(form->StatusPanel.IdentityRead);
  }
}

TEST(Connect, DatabaseWarningOnlyInProductionTestMode) {
  // The first two cases differ only in the program name, so the warning depends on the mode and
  // not just on the database; the third shows that a reachable database keeps production mode
  // quiet.
  const struct {
    const char* program;
    bool databaseAvailable;
    bool warned;
  } cases[] = {
      {"vyn708kT.exe", false, true},
      {"vyn708k", false, false},
      {"vyn708kT.exe", true, false},
  };
  for (const auto& c : cases) {
    SimulatedModule module(0x0201);
    ResultsDatabase database(c.databaseAvailable);
    MessageRecorder recorder;
    auto form = NewForm(c.program);
    bool panelAndSheetsUp = false;
    // Takes the place of the recorder's handler, so it has to store the text itself. It looks at
    // the form while the message is being shown, which is how the order of the warning and the
    // panel is tested. More than one visible sheet means more than Connect alone.
    SetMessageHandler([&](const std::string& text) {
      recorder.messages.push_back(text);
      panelAndSheetsUp =
          !form->StatusPanel.ModelNameLabel->text().isEmpty() && VisibleSheets(*form).size() > 1;
    });
    form->ConnectButtClick();
    EXPECT_EQ(panelAndSheetsUp, c.warned) << "the warning comes after the panel and the sheets";
    EXPECT_EQ(recorder.messages,
              c.warned ? std::vector<std::string>{DatabaseWarning} : std::vector<std::string>{})
        << c.program << " database " << c.databaseAvailable;
    // The probe makes the records only when it succeeds, so this pointer tells whether the connect
    // reached the database.
    EXPECT_EQ(form->DataModule_Results.AINRecord != nullptr, c.databaseAvailable);
    EXPECT_EQ(form->Session.ModuleTypeCode, 0x0201) << "the connect goes on either way";
    EXPECT_TRUE(form->ModbusTimer->isActive());
  }
}

}  // namespace
}  // namespace vyn
