#pragma once
// The gathering steps of the results sheets' Save: each writes its fields into the
// record of the sheet's module type. The steps that read the module answer false, with
// a message shown, when the read fails or the module is gone or of another type; the
// Save then appends no row.
#include "app/sheets/results/ResultsSheets.h"
#include "results/DataRecords.h"

namespace vyn {

struct ModuleLink;
struct ModuleSession;
struct ModuleSettings;
struct TStatusPanel;

inline constexpr char NoResultsRecordMessage[] =
    "Results not saved: no test reports database was opened at connect.\r\n"
    "Connect to the module again once the database is available.";
inline constexpr char UpdateTimesReadFailedMessage[] =
    "Error reading pulse output update times from 708K. Results not saved.";
inline constexpr char StoredCalibrationReadFailedMessage[] =
    "Error reading stored calibration from 708K. Results not saved.";
inline constexpr char MaxRatesReadFailedMessage[] =
    "Error reading pulse input maximum rates from 708K. Results not saved.";
inline constexpr char ModuleStatusReadFailedMessage[] =
    "Error reading module status from 708K. Results not saved.";
inline constexpr char IdentityUnreadMessage[] =
    "Module identity not read from 708K. Click Update Status Panel, then Save again. "
    "Results not saved.";

// Identity from the status panel as it stands, the date, and the verdicts and comments
// of the first four rows of PASS/FAIL boxes. Reads nothing from the module; false, with
// a message, when the panel shows no identity that a read of the module gave.
bool CollectHeaderAndDigitalResults(const ResultsSheetControls& sheet, const TStatusPanel& panel,
                                    TConfigRecord& record);
// "DIO Results": the pulse inputs' maximum-rate words as last read from the module (read
// now when the last read of the rates failed or none was made), and the ticks of the
// last two rows.
bool CollectDIOPulseInputResults(const ResultsSheetControls& sheet, ModuleLink& link,
                                 ModuleSettings& settings, TDIOConfigRecord& record);
// The update times the module holds (input registers 109..116) and the pulse-output ticks.
bool CollectPulseOutputResults(const ResultsSheetControls& sheet, ModuleLink& link,
                               TConfigRecord& record);

// The verdicts of the test kinds from the results grid, the twelve test columns in the
// order they are shown (empty cells become a blank), and the stored calibration sets.
bool CollectAINAnalogTestResults(const ResultsSheetControls& sheet, ModuleLink& link,
                                 TAINConfigRecord& record);
bool CollectAOTAnalogTestResults(const ResultsSheetControls& sheet, ModuleLink& link,
                                 TAOTConfigRecord& record);
// The status panel refreshed from the module, then its configuration and range texts.
// A refresh that cannot read all of them takes nothing.
bool CollectConfiguration(ModuleSession& session, TStatusPanel& panel, TAnalogConfigRecord& record);

}  // namespace vyn
