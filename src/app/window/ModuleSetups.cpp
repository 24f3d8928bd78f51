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
  rooms.Pulse.ReadPulseOutUpdateTimes();
}

void SetupAINModule(TSheetRooms& rooms, TSheetSets& sets) {
  rooms.Results.SetTodaysDate(KindAIN);
  sets.ShowOnlySheetSet(KindAIN);
  rooms.Config.UncheckOtherAINDipTickBoxes(nullptr);
  rooms.Config.ReadAnalogConfiguration(ModuleTypeAIN);
  rooms.Pulse.ReadPulseOutUpdateTimes();
  rooms.Results.WriteAINResultsHeaderColumn();
}

void SetupAOTModule(TSheetRooms& rooms, TSheetSets& sets) {
  rooms.Results.SetTodaysDate(KindAOT);
  sets.ShowOnlySheetSet(KindAOT);
  rooms.Config.UncheckOtherAOTDipTickBoxes(nullptr);
  rooms.Config.ReadAnalogConfiguration(ModuleTypeAOT);
  rooms.Pulse.ReadPulseOutUpdateTimes();
}

}  // namespace vyn
