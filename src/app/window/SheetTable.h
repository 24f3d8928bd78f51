#pragma once
// The one table of the main window's 18 sheets, in page order: each sheet's name,
// caption, builder, place in the sheet set of each module type, production-only or
// not, and the routines that run when it comes to the front and on each poll tick.
// The page control, the sheet sets and the two dispatches are all read from it.
#include <array>
#include <cstdint>

#include "module/RegisterMap.h"

class QTabWidget;
class QWidget;

namespace vyn {

struct TSheetRooms;
class TSheetSets;

enum SheetPage : int {
  PageConnect = 0,
  PageComms = 1,
  PageDIOSetup = 2,
  PagePoutSetup = 3,
  PageDIOCheck = 4,
  PageDIOResults = 5,
  PageSingleVoltInput = 6,
  PageDiffVoltInput = 7,
  PageSingleCurrInput = 8,
  PageDiffCurrInput = 9,
  PageAINCal = 10,
  PageAINCheck = 11,
  PageAINResults = 12,
  PageVoltOutput = 13,
  PageCurrOutput = 14,
  PageAOTCal = 15,
  PageAOTCheck = 16,
  PageAOTResults = 17,
  SheetPageCount = 18,
};

using SheetRoutine = void (*)(TSheetRooms&);
constexpr int8_t NotInSet = -1;

struct SheetRow {
  SheetPage page;
  const char* name;
  const char* caption;
  void (*build)(QWidget* sheet);
  int8_t place[ModuleKindCount];  // place in the DIO, AIN and AOT sets, or NotInSet
  bool productionOnly;            // shown only in production-test mode
  SheetRoutine onShow;            // nullptr: nothing to show again
  SheetRoutine poll;              // nullptr: a tick sends nothing
};

extern const std::array<SheetRow, SheetPageCount> SheetTable;

// The routine a sheet runs when it comes to the front (none for most sheets).
void RunSheetShowRoutine(TSheetRooms& rooms, int page);
// The poll routine of a page; nullptr for a page that a tick leaves alone.
SheetRoutine PollRoutine(int page);

// Adds the 18 sheets to the page control in page order, each built by its builder.
void BuildSheets(QTabWidget& pages);
// Puts every sheet into the sets the table gives it.
void PlaceSheetSets(QTabWidget& pages, TSheetSets& sets);

}  // namespace vyn
