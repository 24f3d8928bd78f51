/*
 * Moves pulse-input maximum rates and pulse-output update times between the module and two setup
 * sheets, and feeds the pulse-output rows of the check sheets. Each setup sheet has a flag that
 * its set-up read clears and a successful read sets; saving is refused while it is false. Saved
 * rates are read back from the module, whereas saved times are not.
 */
#include "app/sheets/pulse/PulseSheets.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <iterator>
#include <string>

#include "app/common/BusyCursor.h"
#include "app/common/DecimalSeparator.h"
#include "app/common/EventHandlers.h"
#include "app/common/PickerClamp.h"
#include "app/common/ValueRows.h"
#include "app/session/ModuleSave.h"
#include "app/session/ModuleSession.h"
#include "app/session/ModuleSettings.h"
#include "app/session/ModuleTypeCheck.h"
#include "app/session/StatusPanel.h"
#include "comms/VYN_Modbus.h"
#include "module/Encodings.h"
#include "module/Messages.h"

namespace vyn {

// Reads into a local buffer and copies only after success, so a failed read cannot disturb the
// rates already held. The outcome is both stored in the settings and returned.
bool ReadMaxRateWords(ModuleLink& link, ModuleSettings& settings) {
  uint16_t words[PulseInputChannels] = {};
  settings.PulseInputMaxRatesRead =
      ReadInputRegisters(link, RegMaxPulseRates, PulseInputChannels, words);
  if (settings.PulseInputMaxRatesRead)
    std::copy(std::begin(words), std::end(words), settings.PulseInputMaxRates.begin());
  return settings.PulseInputMaxRatesRead;
}

TPulseSheets::TPulseSheets(QWidget* dioSetupSheet, QWidget* poutSetupSheet, ModuleSession& session,
                           TStatusPanel& panel, ModuleSettings& settings)
    : DIOMaxRateEdits(FindControls<QLineEdit>(dioSetupSheet, names::DIOMaxRateEdits)),
      DIODiv10Boxes(FindControls<QCheckBox>(dioSetupSheet, names::DIODiv10Boxes)),
      PulseOutTimePickers(FindControls<QDateTimeEdit>(poutSetupSheet, names::PulseOutTimePickers)),
      DIOSetupReadVYNButton(FindControl<QPushButton>(dioSetupSheet, "DIOSetupReadVYNButton")),
      DIOSetupSaveButton(FindControl<QPushButton>(dioSetupSheet, "DIOSetupSaveButton")),
      PoutSetupReadVYNButton(FindControl<QPushButton>(poutSetupSheet, "PoutSetupReadVYNButton")),
      PoutSetupSaveButton(FindControl<QPushButton>(poutSetupSheet, "PoutSetupSaveButton")),
      session_(session),
      panel_(panel),
      settings_(settings) {
  // Midnight stands for zero, since the pickers hold durations. This runs before the clamp is
  // attached, so the initial value does not pass through it.
  for (QDateTimeEdit* picker : PulseOutTimePickers) picker->setTime(QTime(0, 0));
  ClampPickerTimeOnChange(PulseOutTimePickers);
  OnEvent(DIOSetupReadVYNButton, &QPushButton::clicked, [this] { ReadPulseInputMaxRates(); });
  OnEvent(DIOSetupSaveButton, &QPushButton::clicked, [this] { SavePulseInputMaxRates(); });
  OnEvent(PoutSetupReadVYNButton, &QPushButton::clicked, [this] { ReadPulseOutUpdateTimes(); });
  OnEvent(PoutSetupSaveButton, &QPushButton::clicked, [this] { SavePulseOutUpdateTimes(); });
}

void TPulseSheets::RefreshDIOSetupSheet() { ReadPulseInputMaxRates(); }

void TPulseSheets::ReadPulseInputMaxRates() { ReadMaxRates(true); }

// The flag has to be cleared first, because ReadMaxRates only ever sets it. If the set-up read
// then fails, saving stays refused; a failed read later on leaves the flag as it was.
void TPulseSheets::ReadPulseInputMaxRatesAtSetUp() {
  maxRatesFromModule_ = false;
  ReadMaxRates(false);
}

// The parameter silences only the message for a failed register read; the type check is called the
// same way in both cases.
void TPulseSheets::ReadMaxRates(bool sayWhenTheReadFails) {
  BusyCursor busy;
  // Cleared before the type check so that the early return also leaves the rates marked as unread.
  settings_.PulseInputMaxRatesRead = false;
  if (!CheckModuleType(session_, panel_, true)) return;
  if (!ReadMaxRateWords(session_.Link, settings_)) {
    if (sayWhenTheReadFails) ShowMessage("Error reading maximum rates");
    return;
  }
  maxRatesFromModule_ = true;
  const std::string separator = LocaleDecimalSeparator();
  for (int i = 0; i < PulseInputChannels; ++i) {
    // One register word carries both the rate text and the "Div 10" state, so the edit and its box
    // must be set together.
    const MaxPulseRateEntry entry =
        MaxPulseRateEntryOf(static_cast<uint16_t>(settings_.PulseInputMaxRates[i]), separator);
    DIOMaxRateEdits[i]->setText(QString::fromStdString(entry.text));
    DIODiv10Boxes[i]->setChecked(entry.div10);
  }
}

// The array keeps what the module last reported: the typed rates reach it only through
// the read-back after a stored write. After a save that failed, what the module holds
// is unknown.
void TPulseSheets::SavePulseInputMaxRates() {
  if (!maxRatesFromModule_) {
    ShowMessage(MaxRatesUnreadMessage);
    return;
  }
  const std::string separator = LocaleDecimalSeparator();
  TWordArrayDynamic words(PulseInputChannels);
  for (int i = 0; i < PulseInputChannels; ++i) {
    // The reverse of MaxPulseRateEntryOf: text and box are packed into one word again, using the
    // same locale separator as the read.
    words[i] = MaxPulseRateWordOfText(DIOMaxRateEdits[i]->text().toStdString(), separator,
                                      DIODiv10Boxes[i]->isChecked());
  }
  if (!SaveToModule(session_, panel_,
                    {.typeCheck = true,
                     .writes = {{RegMaxPulseRates, words, "Error saving maximum rates"}},
                     .saveCommand = CmdSaveScales,
                     .saveFailure = "Error saving maximum rates"})) {
    // Only the settings' flag is dropped. maxRatesFromModule_ stays true, so the operator's edits
    // remain in place and can be saved again without a new read.
    settings_.PulseInputMaxRatesRead = false;
    return;
  }
  // The read-back replaces the typed text with what the module reports and marks the rates as read
  // again.
  ReadPulseInputMaxRates();
}

void TPulseSheets::EnableMaxRateButtons() {
  DIOSetupReadVYNButton->setEnabled(true);
  DIOSetupSaveButton->setEnabled(true);
}

void TPulseSheets::ReadPulseOutUpdateTimes() { ReadUpdateTimes(true); }

void TPulseSheets::ReadPulseOutUpdateTimesAtSetUp() {
  updateTimesFromModule_ = false;
  ReadUpdateTimes(false);
}

// Works as ReadMaxRates does, except that the times go only into the pickers and nothing is kept
// in the settings.
void TPulseSheets::ReadUpdateTimes(bool sayWhenTheReadFails) {
  BusyCursor busy;
  if (!CheckModuleType(session_, panel_, true)) return;
  uint16_t words[PulseOutputChannels] = {};
  if (!ReadHoldingRegisters(session_.Link, RegUpdateTimes, PulseOutputChannels, words)) {
    if (sayWhenTheReadFails) ShowMessage("Error reading update times");
    return;
  }
  updateTimesFromModule_ = true;
  for (int i = 0; i < PulseOutputChannels; ++i) {
    // Counting from midnight turns a duration into a picker time. With 32 ms units the largest
    // word, 65535, is about 2097 s or 34:57, so the result fits mm:ss and cannot wrap past
    // midnight.
    PulseOutTimePickers[i]->setTime(QTime(0, 0).addSecs(SecondsFromTimeUnits(words[i])));
  }
}

void TPulseSheets::SavePulseOutUpdateTimes() {
  if (!updateTimesFromModule_) {
    ShowMessage(UpdateTimesUnreadMessage);
    return;
  }
  TWordArrayDynamic units(PulseOutputChannels);
  for (int i = 0; i < PulseOutputChannels; ++i) {
    const int ms = PulseOutTimePickers[i]->time().msecsSinceStartOfDay();
    // For example, a picker at 00:08 gives 8000 ms, then 8 s, which is 250 units of 32 ms.
    units[i] = TimeUnitsFromSeconds(PickerSeconds(ms));
  }
  // The result is not needed: no stored copy has to be marked unread, and the pickers keep the
  // operator's times whether or not the save succeeds.
  SaveToModule(session_, panel_,
               {.typeCheck = true,
                .writes = {{RegUpdateTimes, units, "Error saving update times"}},
                .saveCommand = CmdSaveUpdateTimes,
                .saveFailure = "Error saving update times"});
}

void TPulseSheets::ShowPulseOutCounts(const LabelArray& countTexts) {
  // Zeros are shown if the read fails without filling the buffer, as its result is not checked.
  uint16_t words[PulseOutputChannels] = {};
  ReadInputRegisters(session_.Link, RegPulseOutCounts, PulseOutputChannels, words);
  ShowWordValues(countTexts, words, PulseOutputChannels, session_.DisplayHex);
}

// Targets come from holding registers and counts from input registers, so the two rows need
// separate requests although their register numbers match.
void TPulseSheets::ShowPulseOutTargets(const LabelArray& targetTexts) {
  uint16_t words[PulseOutputChannels] = {};
  ReadHoldingRegisters(session_.Link, RegPulseOutTargets, PulseOutputChannels, words);
  ShowWordValues(targetTexts, words, PulseOutputChannels, session_.DisplayHex);
}

}  // namespace vyn
