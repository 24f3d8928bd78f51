/*
 * Turns the type word read at connect into a module kind and runs the set-up of that kind, which
 * switches the sheet set and lets the rooms read the module. Both analog kinds share one routine
 * and differ in the type word they pass; the input kind also writes a header column.
 */
#include "app/window/ModuleSetups.h"

#include "app/session/SheetSets.h"
#include "app/window/SheetRooms.h"
#include "module/ModuleCodes.h"

namespace vyn {

void ShowModuleSheets(TSheetRooms& rooms, TSheetSets& sets, uint16_t code) {
  switch (ModuleKindOf(code)) {
    case KindDIO:
      SetupDIOModule(rooms, sets);
      break;
    case KindAIN:
      SetupAINModule(rooms, sets);
      break;
    case KindAOT:
      SetupAOTModule(rooms, sets);
      break;
    default:
      break;
  }
}

void SetupDIOModule(TSheetRooms& rooms, TSheetSets& sets) {
  rooms.Results.SetTodaysDate(KindDIO);
  sets.ShowOnlySheetSet(KindDIO);
  rooms.Pulse.EnableMaxRateButtons();
  rooms.Pulse.ReadPulseInputMaxRatesAtSetUp();
  rooms.Pulse.ReadPulseOutUpdateTimesAtSetUp();
}

namespace {

// What both analog set-ups do, for the module-type word of their kind.
void SetupAnalogModule(TSheetRooms& rooms, TSheetSets& sets, uint16_t typeWord) {
  // Derived from the word that is also passed to ReadAnalogConfiguration, so the sheets shown and
  // the configuration read belong to the same kind.
  const int kind = ModuleKindOf(typeWord);
  rooms.Results.SetTodaysDate(kind);
  sets.ShowOnlySheetSet(kind);
  rooms.Config.UncheckOtherDipTickBoxes(kind, nullptr);
  rooms.Config.ReadAnalogConfiguration(typeWord);
  rooms.Pulse.ReadPulseOutUpdateTimesAtSetUp();
}

}  // namespace

void SetupAINModule(TSheetRooms& rooms, TSheetSets& sets) {
  SetupAnalogModule(rooms, sets, ModuleTypeAIN);
  rooms.Results.WriteAINResultsHeaderColumn();
}

void SetupAOTModule(TSheetRooms& rooms, TSheetSets& sets) {
  SetupAnalogModule(rooms, sets, ModuleTypeAOT);
}

}  // namespace vyn
