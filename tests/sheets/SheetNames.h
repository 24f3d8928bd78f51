/*
 * Gives the name tables of the sheets short aliases, so that tests can write AINCalSpanEdits
 * instead of reaching into a sheet's description. Nearly all are references to members of the
 * tables included here, so the tests read those tables themselves and a changed name or number
 * reaches them without an edit in this header. The pass boxes are spans, which likewise only view
 * their rows. Everything is inline, so several test sources can include the header without
 * defining the names twice.
 */
#pragma once
// The per-channel name tables of the sheets under the names of the control arrays they
// fill, so that the tests read as the arrays are known.
#include <span>

#include "app/sheets/analog_check/AnalogCheckSheets.h"
#include "app/sheets/calibration/CalibrationSheets.h"
#include "app/sheets/config/ConfigSheets.h"
#include "app/sheets/dio_check/DIOCheckSheet.h"
#include "app/sheets/pulse/PulseSheets.h"
#include "app/sheets/results/ResultsSheets.h"
#include "app/windows/targets/FormVYNPulsedOut.h"

namespace vyn::names {

// The three check sheets describe their digital part with the same members, so the DIO, AIN and
// AOT groups below match line for line.
inline const NameSeries& DIODigitalInputLabels = DIOCheckDigitalIO.inputLabels;
inline const NameSeries& DIOPulseOutCountTexts = DIOCheckDigitalIO.pulseOutCounts;
inline const NameSeries& DIOPulseOutTargetTexts = DIOCheckDigitalIO.pulseOutTargets;
inline const RadioTable& DIOOutputRadios = DIOCheckDigitalIO.outputRadios;
inline const NameSeries& AINDigitalInputLabels = AINCheckDigitalIO.inputLabels;
inline const NameSeries& AINPulseOutCountTexts = AINCheckDigitalIO.pulseOutCounts;
inline const NameSeries& AINPulseOutTargetTexts = AINCheckDigitalIO.pulseOutTargets;
inline const RadioTable& AINOutputRadios = AINCheckDigitalIO.outputRadios;
inline const NameSeries& AOTDigitalInputLabels = AOTCheckDigitalIO.inputLabels;
inline const NameSeries& AOTPulseOutCountTexts = AOTCheckDigitalIO.pulseOutCounts;
inline const NameSeries& AOTPulseOutTargetTexts = AOTCheckDigitalIO.pulseOutTargets;
inline const RadioTable& AOTOutputRadios = AOTCheckDigitalIO.outputRadios;

// Range tables of the six configuration sheets. The differential ones have 5 rows and the others
// 9, so loops must take the size from the table.
inline const RadioTable& AINSingleVoltRadios = SingleVoltInputSheet.ranges;
inline const RadioTable& AINDiffVoltRadios = DiffVoltInputSheet.ranges;
inline const RadioTable& AINSingleCurrRadios = SingleCurrInputSheet.ranges;
inline const RadioTable& AINDiffCurrRadios = DiffCurrInputSheet.ranges;
inline const RadioTable& AOTVoltRadios = VoltOutputSheet.ranges;
inline const RadioTable& AOTCurrRadios = CurrOutputSheet.ranges;
// Unlike `ranges`, this member is dereferenced, so CurrOutputSheet must have a source/sink table
// set when the alias is bound.
inline const RadioTable& AOTSourceSinkRadios = *CurrOutputSheet.sourceSink;

// The AIN and AOT calibration sheets share one set of members, so an alias added to one group has
// its counterpart in the other.
inline const NameSeries& AINCalLiveRawTexts = AINCalSheet.liveRaw;
inline const NameSeries& AINCalCopyLowButtons = AINCalSheet.copyLow;
inline const NameSeries& AINCalRawLowEdits = AINCalSheet.rawLow;
inline const NameSeries& AINCalReadingLowEdits = AINCalSheet.readingLow;
inline const NameSeries& AINCalCopyHighButtons = AINCalSheet.copyHigh;
inline const NameSeries& AINCalRawHighEdits = AINCalSheet.rawHigh;
inline const NameSeries& AINCalReadingHighEdits = AINCalSheet.readingHigh;
inline const NameSeries& AINCalSpanEdits = AINCalSheet.span;
inline const NameSeries& AINCalOffsetEdits = AINCalSheet.offset;
inline const NameSeries& AOTCalLiveRawTexts = AOTCalSheet.liveRaw;
inline const NameSeries& AOTCalCopyLowButtons = AOTCalSheet.copyLow;
inline const NameSeries& AOTCalRawLowEdits = AOTCalSheet.rawLow;
inline const NameSeries& AOTCalReadingLowEdits = AOTCalSheet.readingLow;
inline const NameSeries& AOTCalCopyHighButtons = AOTCalSheet.copyHigh;
inline const NameSeries& AOTCalRawHighEdits = AOTCalSheet.rawHigh;
inline const NameSeries& AOTCalReadingHighEdits = AOTCalSheet.readingHigh;
inline const NameSeries& AOTCalSpanEdits = AOTCalSheet.span;
inline const NameSeries& AOTCalOffsetEdits = AOTCalSheet.offset;

// A span holds no rows of its own, so passRows must live as long as it is used. The number of rows
// differs: the tests index six for DIO and four each for AIN and AOT.
inline const std::span<const NameSeries> DIOPassBoxes = DIOResultsSheet.passRows;
inline const std::span<const NameSeries> AINPassBoxes = AINResultsSheet.passRows;
inline const std::span<const NameSeries> AOTPassBoxes = AOTResultsSheet.passRows;

}  // namespace vyn::names
