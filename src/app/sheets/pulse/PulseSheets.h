#pragma once
// "Pulse Inputs Setup" (maximum rates of the pulse inputs DIO1 to DIO4) and "Pulsed
// Outputs Setup" (update times of the pulse outputs DIO1 to DIO8), and the rows of
// pulse-output counts and targets that every check sheet shows.
#include <QDateTimeEdit>
#include <vector>

#include "app/common/ControlLookup.h"

class QPushButton;

namespace vyn {

struct ModuleLink;
struct ModuleSession;
struct TStatusPanel;
struct ModuleSettings;

namespace names {
inline constexpr NameSeries DIOMaxRateEdits{"Edit", {{1, 4}, {}}};
inline constexpr NameSeries DIODiv10Boxes{"CheckBox_DIOPulseDiv10_", {{1, 4}, {}}};
inline constexpr NameSeries PulseOutTimePickers{"DateTimePicker_DIO", {{1, 8}, {}}};
}  // namespace names

void BuildDIOSetupSheet(QWidget* sheet);
void BuildPoutSetupSheet(QWidget* sheet);

// Input registers 101..104 into the settings' PulseInputMaxRates, DIO1 first. A failed
// read keeps the array as it was and marks the rates unread.
bool ReadMaxRateWords(ModuleLink& link, ModuleSettings& settings);

inline constexpr char MaxRatesUnreadMessage[] =
    "Maximum rates not read from 708K. Click Read from module first. Nothing written to 708K";
inline constexpr char UpdateTimesUnreadMessage[] =
    "Update times not read from 708K. Click Read from module first. Nothing written to 708K";

class TPulseSheets {
 public:
  TPulseSheets(QWidget* dioSetupSheet, QWidget* poutSetupSheet, ModuleSession& session,
               TStatusPanel& panel, ModuleSettings& settings);

  // "Pulse Inputs Setup" in front, or the display base changed while it is: the rates
  // are read from the module again.
  void RefreshDIOSetupSheet();
  // Registers 101..104 into the settings' PulseInputMaxRates (DIO1 first) and into the
  // rate edits with their "Div 10" boxes. A failed read says so and changes neither.
  void ReadPulseInputMaxRates();
  // The same at the set-up of a digital I/O module, where a failed read shows nothing.
  void ReadPulseInputMaxRatesAtSetUp();
  // The four typed rates encoded, written, stored (191) and read back; a failed write or
  // save command says so and reads nothing back. Refused, with nothing sent, until a
  // read of the rates has answered since the set-up: the edits would otherwise hold
  // another module's rates, or none.
  void SavePulseInputMaxRates();
  // The rates can be read and saved from the first set-up of a digital I/O module on.
  void EnableMaxRateButtons();

  // The stored update times of the eight pulse outputs into the pickers. A failed read
  // says so and leaves the pickers as they were.
  void ReadPulseOutUpdateTimes();
  // The same at the set-up of every module type, where a failed read shows nothing.
  void ReadPulseOutUpdateTimesAtSetUp();
  // The eight picker times as 32 ms units, written and stored (194); a failed write or
  // save command says so. Refused, as the rates are, until a read of the times has
  // answered since the set-up.
  void SavePulseOutUpdateTimes();

  // A check sheet's pulse-output counts (input registers 9..16) and targets (holding
  // registers 9..16), read from the module and shown in the display base.
  void ShowPulseOutCounts(const LabelArray& countTexts);
  void ShowPulseOutTargets(const LabelArray& targetTexts);

  EditArray DIOMaxRateEdits;                        // DIO1 .. DIO4
  CheckBoxArray DIODiv10Boxes;                      // "Div 10" of DIO1 .. DIO4
  std::vector<QDateTimeEdit*> PulseOutTimePickers;  // DIO1 .. DIO8, mm:ss
  QPushButton* DIOSetupReadVYNButton;
  QPushButton* DIOSetupSaveButton;
  QPushButton* PoutSetupReadVYNButton;
  QPushButton* PoutSetupSaveButton;

 private:
  void ReadMaxRates(bool sayWhenTheReadFails);
  void ReadUpdateTimes(bool sayWhenTheReadFails);
  ModuleSession& session_;
  TStatusPanel& panel_;
  ModuleSettings& settings_;
  // Whether the rate edits and the time pickers hold what a read of the module set up
  // last gave, with the operator's edits since: only then may a save write them.
  bool maxRatesFromModule_ = false;
  bool updateTimesFromModule_ = false;
};

}  // namespace vyn
