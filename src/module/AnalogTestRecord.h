#pragma once
// What "Copy results" of the "Test Analogs" windows writes into a column of the
// main window's results grid (CopyResultsToMainGrid): the type code, the verdict,
// and which column is the first free one.
#include <array>
#include <string>
#include <vector>

#include "module/ModuleCodes.h"
#include "module/RegisterMap.h"

namespace vyn {

// Input window: "V" or "I" by the kind ("Voltage", "Current"), then "-SE" for
// ", single-ended" or "-D" for ", differential"; output window: "V" or "I".
// Empty when the hardware configuration is not set.
std::string InputTestTypeCode(const HardwareConfigTexts& hardware);
std::string OutputTestTypeCode(const HardwareConfigTexts& hardware);

// Input window in differential wiring: channels 2, 4, 6 and 8 show no expected
// value and no pass box and take no part in the verdict. The output window tests
// every channel (differential false).
bool IsDifferentialWiring(const HardwareConfigTexts& hardware);
bool IsChannelTested(int channel, bool differential);  // channel 1..8

// "PASS" when the pass box of every tested channel is ticked, else "FAIL".
std::string TestVerdictText(const std::array<bool, AnalogChannels>& passBoxes, bool differential);

// The index in `row0Texts` (the row-0 cells of the test columns, in order) of the
// first cell that is blank, or -1 when every column is taken.
int FirstFreeResultsColumn(const std::vector<std::string>& row0Texts);

}  // namespace vyn
