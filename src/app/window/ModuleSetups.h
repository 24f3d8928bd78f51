#pragma once
// The set-up that a connect runs for the module it found: the sheet set of the
// module's kind in place of the others, and each room's own reads of the module.
#include <cstdint>

namespace vyn {

class TSheetSets;
struct TSheetRooms;

// Runs the set-up of the module kind of `code`; a word of no known type does nothing,
// so no module sheet shows.
void ShowModuleSheets(TSheetRooms& rooms, TSheetSets& sets, uint16_t code);

// Today's date on "DIO Results", the digital I/O sheet set, the rate buttons of
// "Pulse Inputs Setup" enabled, then the stored rates and update times read.
void SetupDIOModule(TSheetRooms& rooms, TSheetSets& sets);
// In this order: today's date on the module's results sheet, its sheet set, its DIP
// boxes unticked, its configuration, scales and calibration read, the pulse-output
// update times read; on an input module then the header column of the analog results
// grid.
void SetupAINModule(TSheetRooms& rooms, TSheetSets& sets);
void SetupAOTModule(TSheetRooms& rooms, TSheetSets& sets);

}  // namespace vyn
