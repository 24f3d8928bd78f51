#pragma once
// Connecting to a module and the poll of the sheet in front.
#include <cstdint>

namespace vyn {

struct TSheetContext;
struct TSheetRooms;

// A new port from the Connect sheet, the module-type read, the sheets of that
// type, the status panel, the Comms sheet, the poll timer and the results-database probe.
void ConnectToModule(TSheetContext& context, TSheetRooms& rooms);

// Runs the set-up of the module type of `code`; a word of no known type does nothing.
void ShowModuleSheets(TSheetRooms& rooms, uint16_t code);

// One tick of the poll timer with `page` in front: the slave address from the Connect
// sheet, then, on a polled sheet, the quiet type check and the sheet's poll. An error
// stops the timer and then shows "Modbus error! Try connecting again.".
void PollActivePage(TSheetContext& context, TSheetRooms& rooms, int page);

}  // namespace vyn
