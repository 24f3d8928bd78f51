/*
 * Fills a test record for a Save one step at a time: texts come from the status panel's labels,
 * ticks from the PASS/FAIL boxes, and register words from the module or from the copy in the
 * settings. Each step writes straight into the caller's record and returns false to stop the Save,
 * so a later failure leaves the fields of earlier steps filled. The caller may therefore append
 * the record only after all its steps have returned true.
 */
#include "app/sheets/results/ResultsGathering.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>

#include "app/session/ModuleSettings.h"
#include "app/session/ModuleTypeCheck.h"
#include "app/sheets/pulse/PulseSheets.h"
#include "comms/VYN_Modbus.h"
#include "module/Messages.h"
#include "module/RegisterMap.h"
#include "module/ResultVerdicts.h"

namespace vyn {
namespace {

// The verdict and comment field fed by each of the first four rows of PASS/FAIL boxes.
struct PassFailFields {
  bool TConfigRecord::*verdict;
  std::string TConfigRecord::*comment;
};
// The position in this table is the row index in the sheet's PassBoxes, so the order must match
// the design's passRows: entry 2 is fed by the pulsed outputs' row.
constexpr PassFailFields PassFailRowFields[] = {
    {&TConfigRecord::DIN_RESULT, &TConfigRecord::COMMENTS_DIN},
    {&TConfigRecord::DOT_RESULT, &TConfigRecord::COMMENTS_DOT},
    {&TConfigRecord::POT_RESULT, &TConfigRecord::COMMENTS_POT},
    {&TConfigRecord::POT_CNT_RESULT, &TConfigRecord::COMMENTS_POT_CNT},
};
// Rows 2 and 3 exist on all three sheets. Rows 4 and 5 exist only on "DIO Results", as the analog
// designs have four rows.
enum PassFailRow { PulsedOutputsRow = 2, PulsedOutCountsRow = 3, PinCountRow = 4, PinRateRow = 5 };

std::vector<bool> Ticks(const CheckBoxArray& boxes) {
  std::vector<bool> ticks;
  for (const QCheckBox* box : boxes) ticks.push_back(box->isChecked());
  return ticks;
}

// N comes from the record's field, not from the sheet, so the row must hold at least N boxes. The
// field counts from 1 and the boxes from 0: field[1] takes boxes.at(0).
template <std::size_t N>
void CopyTicks(const CheckBoxArray& boxes, OneBasedArray<bool, N>& field) {
  for (std::size_t n = 1; n <= N; ++n) field[n] = boxes.at(n - 1)->isChecked();
}

std::string LabelText(const QLabel* label) { return label->text().toStdString(); }

// The date box's date as the record's day count (days since 30 December 1899).
double DayCount(const QDateEdit* box) {
  // 30 December 1899 itself gives 0 and 1 January 1900 gives 2. The box's time of day is left out,
  // so the result is a whole number.
  return static_cast<double>(QDate(1899, 12, 30).daysTo(box->date()));
}

}  // namespace

bool CollectHeaderAndDigitalResults(const ResultsSheetControls& sheet, const TStatusPanel& panel,
                                    TConfigRecord& record) {
  // Tested before the first assignment, so a refusal leaves the record untouched.
  if (!panel.IdentityRead) {
    ShowMessage(IdentityUnreadMessage);
    return false;
  }
  record.SERIAL_NO = LabelText(panel.PCBNumLabel);
  record.DATE_FLD = DayCount(sheet.DateBox);
  record.BOARD_REV = LabelText(panel.PCBRevLabel);
  record.FWARE_REV = LabelText(panel.FirmwareLabel);
  for (std::size_t row = 0; row < std::size(PassFailRowFields); ++row) {
    const PassFailVerdict verdict = PassFailRowVerdict(Ticks(sheet.PassBoxes.at(row)));
    record.*PassFailRowFields[row].verdict = verdict.passed;
    record.*PassFailRowFields[row].comment = verdict.comment;
  }
  return true;
}

bool CollectDIOPulseInputResults(const ResultsSheetControls& sheet, ModuleLink& link,
                                 ModuleSettings& settings, TDIOConfigRecord& record) {
  // The module is read only when the settings hold no rates yet; otherwise the stored words are
  // used without any traffic.
  if (!settings.PulseInputMaxRatesRead && !ReadMaxRateWords(link, settings)) {
    ShowMessage(MaxRatesReadFailedMessage);
    return false;
  }
  for (std::size_t n = 1; n <= PulseInputChannels; ++n)
    record.PinMaxRate[n] = std::to_string(settings.PulseInputMaxRates.at(n - 1));
  CopyTicks(sheet.PassBoxes.at(PinCountRow), record.PinCountPass);
  CopyTicks(sheet.PassBoxes.at(PinRateRow), record.PinRatePass);
  return true;
}

bool CollectPulseOutputResults(const ResultsSheetControls& sheet, ModuleLink& link,
                               TConfigRecord& record) {
  // The words go to a local buffer first, so a failed read changes no field of the record.
  // words[0] then becomes PoutTime[1].
  uint16_t words[PulseOutputChannels] = {};
  if (!ReadInputRegisters(link, RegUpdateTimes, PulseOutputChannels, words)) {
    ShowMessage(UpdateTimesReadFailedMessage);
    return false;
  }
  for (std::size_t n = 1; n <= PulseOutputChannels; ++n)
    record.PoutTime[n] = UpdateTimeText(words[n - 1]);
  CopyTicks(sheet.PassBoxes.at(PulsedOutputsRow), record.PoutPASS);
  CopyTicks(sheet.PassBoxes.at(PulsedOutCountsRow), record.PoutCPASS);
  return true;
}

bool CollectConfiguration(ModuleSession& session, TStatusPanel& panel,
                          TAnalogConfigRecord& record) {
  // The labels below are read only after PanelRefresh::Shown, since after any other outcome they
  // need not match the module. A failed type check adds no message here, unlike the two cases
  // after it.
  switch (RefreshStatusPanel(session, panel)) {
    case PanelRefresh::TypeCheckFailed:
      return false;
    case PanelRefresh::NotDetected:
    case PanelRefresh::Incomplete:
      ShowMessage(ModuleStatusReadFailedMessage);
      return false;
    case PanelRefresh::Shown:
      break;
  }
  record.ANALOG_CONFIG = LabelText(panel.VYNHWLabel);
  for (std::size_t n = 1; n <= AnalogChannels; ++n)
    record.SCALE[n] = LabelText(panel.StatusChannelLabels.at(n - 1));
  return true;
}

}  // namespace vyn
