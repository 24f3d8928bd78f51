/*
 * Connects to a module over Modbus, keeps the status panel in step with it and drives the timed
 * polling of the sheet in front. ConnectToModule stores a new port and slave address in the form's
 * link, then reads the type word into ModuleTypeCode. That word is the reference for everything
 * after it: CheckModuleType reads the register again and compares, and ShowModuleIdentity picks
 * the panel's contents by it. PollActivePage repeats the check on a timer tick before it hands
 * over to the sheet's own poll routine.
 */
#include "app/ModuleConnection.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>

#include "app/BusyCursor.h"
#include "app/FormVYNConfigure.h"
#include "app/SheetPages.h"
#include "app/UnitVYN_AIN.h"
#include "app/UnitVYN_AOT.h"
#include "app/UnitVYN_Comms.h"
#include "app/UnitVYN_DIO.h"
#include "module/Encodings.h"
#include "module/Messages.h"
#include "module/ModuleCodes.h"
#include "module/WholeNumber.h"
#include "results/VYN_Database.h"

namespace vyn {
namespace {

constexpr uint8_t EightDataBits = 4;  // data-bits index of 8 bits

struct PolledSheet {
  int page;
  void (*poll)(TForm_VYNConfigure&);
};

// The timer causes Modbus traffic only for the pages listed here; on any other page a tick just
// updates the slave address.
constexpr PolledSheet PolledSheets[] = {
    {PageDIOCheck, PollDIOCheckSheet}, {PageAINCal, PollAINCalSheet},
    {PageAINCheck, PollAINCheckSheet}, {PageAOTCal, PollAOTCalSheet},
    {PageAOTCheck, PollAOTCheckSheet},
};

int ItemIndex(const TForm_VYNConfigure& form, const char* box) {
  return form.Sheet<QComboBox>(box)->currentIndex();
}

// The address as the spin edit's text shows it, also while the operator is still
// typing: within its bounds, and its minimum while the text is no number.
uint8_t SlaveAddressOnSheet(const TForm_VYNConfigure& form) {
  const auto* box = form.Sheet<QSpinBox>("SpinEdit_SlaveAddress");
  bool isNumber = false;
  const int typed = box->cleanText().trimmed().toInt(&isNumber);
  // The cast keeps the low eight bits, so the bounds of the spin box have to stay within 0 to 255.
  const int address = isNumber ? std::clamp(typed, box->minimum(), box->maximum()) : box->minimum();
  return static_cast<uint8_t>(address);
}

// Only fills in the settings. The indexes are passed on as they stand, so the item order of each
// box has to match the port's own numbering.
std::unique_ptr<TQJComm> NewPortFromConnectSheet(const TForm_VYNConfigure& form) {
  auto port = std::make_unique<TQJComm>();
  port->PortIndex = static_cast<uint8_t>(ItemIndex(form, "CommsPortBox"));
  port->ParityIndex = static_cast<uint8_t>(ItemIndex(form, "ParityBox"));
  port->StopBitsIndex = static_cast<uint8_t>(ItemIndex(form, "StopBitsBox"));
  port->DataBitsIndex = EightDataBits;
  port->BaudRateIndex = static_cast<uint8_t>(ItemIndex(form, "BaudRateBox"));
  return port;
}

// The interval follows from the baud rate's text, not its index. Starting a timer that already
// runs restarts it, so a second connect simply takes over the new interval.
void StartPollTimer(TForm_VYNConfigure& form) {
  const int baud =
      ParseWholeNumber(form.Sheet<QComboBox>("BaudRateBox")->currentText().toStdString());
  form.ModbusTimer->setInterval(PollIntervalMs(baud));
  form.ModbusTimer->start();
}

// The probe stands first in the condition so that it runs in every mode; only the warning depends
// on production-test mode.
void ProbeResultsDatabaseAtConnect(const TForm_VYNConfigure& form) {
  if (!ProbeResultsDatabase() && form.ProductionTest) {
    ShowMessage(
        "Unable to connect to test reports database\r\n"
        "You will not be able to save your results.");
  }
}

void SetText(QLabel* label, const std::string& text) {
  label->setText(QString::fromStdString(text));
}

// The model name and type text of a kind, then the board identity.
void ShowModuleHeading(TForm_VYNConfigure& form, int kind) {
  SetText(form.ModelNameLabel, ModuleNames[kind][form.BrandIndex]);
  SetText(form.VYNTypeLabel, ModuleTypeTexts[kind]);
  ShowBoardIdentity(form);
}

// The hardware text and the eight channel texts of an analog module.
void ShowAnalogChannels(TForm_VYNConfigure& form, std::string (*hardwareText)(uint16_t),
                        std::string (*channelText)(int, uint16_t)) {
  // Starts at 0 so the text is built from a defined value even if the read stores nothing; the
  // same holds for the scales below.
  uint16_t hardwareCode = 0;
  ReadInputRegisters(form.Link, RegHardwareConfig, 1, &hardwareCode);
  SetText(form.VYNHWLabel, hardwareText(hardwareCode));

  uint16_t scales[AnalogChannels] = {};
  ReadInputRegisters(form.Link, RegScales, AnalogChannels, scales);
  // Channels count from 1 in the texts and from 0 in the arrays: channel 1 takes scales[0] and the
  // first label.
  for (int n = 1; n <= AnalogChannels; ++n) {
    SetText(form.Arrays.StatusChannelLabels[n - 1], channelText(n, scales[n - 1]));
  }
}

}  // namespace

void ConnectToModule(TForm_VYNConfigure& form) {
  BusyCursor busy;
  form.Link.CommPort = NewPortFromConnectSheet(form);
  form.Link.SlaveAddress = SlaveAddressOnSheet(form);
  ClearStatusPanel(form);
  // Panel and sheets are emptied before the first read, so a failed connect leaves nothing of the
  // previous module on show.
  form.HideAllSheetSets();

  form.ModuleTypeCode = NoModuleType;
  if (!ReadInputRegisters(form.Link, RegModuleType, 1, &form.ModuleTypeCode)) {
    // Reset again, so that nothing a failed read may have stored can pass for a module type.
    form.ModuleTypeCode = NoModuleType;
    ShowMessage("Error connecting to 708K! Check slave address and Modbus connection. ");
    return;
  }
  // A word of no known type also gets this far: no sheets are shown, the panel reports that no
  // module was detected, and polling starts all the same.
  form.ShowModuleSheets(form.ModuleTypeCode);
  RefreshStatusPanel(form);
  form.UpdateStatusBut->setVisible(true);
  ReadCommsSettings(form);
  StartPollTimer(form);
  ProbeResultsDatabaseAtConnect(form);
}

bool CheckModuleType(TForm_VYNConfigure& form, bool loud) {
  // Cleared first, so an earlier mismatch text disappears once the module answers correctly or
  // falls silent.
  form.ModuleTypeInfoLabel->clear();
  uint16_t word = 0;
  if (ReadInputRegisters(form.Link, RegModuleType, 1, &word)) {
    if (word == form.ModuleTypeCode) return true;
    form.ModuleTypeInfoLabel->setText(QStringLiteral("Wrong module type!"));
    if (loud) ShowMessage("Wrong module type.");
    return false;
  }
  if (loud) ShowMessage("Modbus communications lost!");
  // Only silence blanks the panel; after a wrong type word the identity last shown stays beside
  // the mismatch text.
  ClearStatusPanel(form);
  return false;
}

void RefreshStatusPanel(TForm_VYNConfigure& form) {
  // Override cursors stack, so when this runs inside ConnectToModule the inner guard removes only
  // its own cursor and the outer one stays busy.
  BusyCursor busy;
  if (CheckModuleType(form, true)) ShowModuleIdentity(form);
}

bool ShowModuleIdentity(TForm_VYNConfigure& form) {
  switch (form.ModuleTypeCode) {
    case ModuleTypeDIO:
      ShowDIOIdentity(form);
      return true;
    case ModuleTypeAIN:
      ShowAINIdentity(form);
      return true;
    case ModuleTypeAOT:
      ShowAOTIdentity(form);
      return true;
    default:
      ClearStatusPanel(form);
      SetText(form.VYNTypeLabel, ModuleNotDetectedText);
      return false;
  }
}

// Reads no hardware word or scales and leaves those labels untouched; they are blank because
// ConnectToModule cleared them.
void ShowDIOIdentity(TForm_VYNConfigure& form) { ShowModuleHeading(form, KindDIO); }

void ShowAINIdentity(TForm_VYNConfigure& form) {
  ShowModuleHeading(form, KindAIN);
  ShowAnalogChannels(form, AINHardwareStatusText, AINChannelStatusText);
}

void ShowAOTIdentity(TForm_VYNConfigure& form) {
  ShowModuleHeading(form, KindAOT);
  ShowAnalogChannels(form, AOTHardwareStatusText, AOTChannelStatusText);
}

void ShowBoardIdentity(TForm_VYNConfigure& form) {
  // One read fetches the whole block: word 0 is the firmware, word 1 the board revision, and words
  // 2 and 3 together form the serial number.
  uint16_t words[BoardIdentityCount] = {};
  ReadInputRegisters(form.Link, RegBoardIdentity, BoardIdentityCount, words);
  SetText(form.FirmwareLabel, FirmwareVersionText(words[0]));
  SetText(form.PCBRevLabel, BoardRevisionText(words[1]));
  SetText(form.PCBNumLabel, BoardSerialText(words[2], words[3]));
}

void ClearStatusPanel(TForm_VYNConfigure& form) {
  for (QLabel* label : {form.ModelNameLabel, form.VYNTypeLabel, form.VYNHWLabel, form.FirmwareLabel,
                        form.PCBRevLabel, form.PCBNumLabel}) {
    label->clear();
  }
  for (QLabel* label : form.Arrays.StatusChannelLabels) label->clear();
}

void PollActivePage(TForm_VYNConfigure& form) {
  // Taken afresh on each tick, so an edited address applies without reconnecting, while changed
  // port settings wait for the next connect.
  form.Link.SlaveAddress = SlaveAddressOnSheet(form);
  try {
    const int page = form.PageControl_VYN->currentIndex();
    for (const PolledSheet& sheet : PolledSheets) {
      // The page is compared first, so the type register is read only for the sheet in front. A
      // failed check skips this poll but leaves the timer running, and the next tick tries again.
      if (sheet.page == page && CheckModuleType(form, false)) sheet.poll(form);
    }
  } catch (...) {
    // Stopped before the message, because the box runs an event loop in which further ticks would
    // fail and stack up more boxes.
    form.ModbusTimer->stop();
    ShowMessage("Modbus error! Try connecting again.");
  }
}

}  // namespace vyn
