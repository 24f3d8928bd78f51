/*
 * Makes the rooms, handing each the page widgets it works on, looked up by page number, so the
 * sheets must already be in the page control. Later rooms take references to earlier ones: Comms
 * uses Connect, Config uses Calibration, and the check sheets use Pulse and Results. EditTargets
 * keeps pointers to members of the check rooms, so this object must stay at one address.
 */
#include "app/window/SheetRooms.h"

#include <QTabWidget>

#include "app/session/SheetContext.h"
#include "app/window/ProgramWindows.h"
#include "app/window/SheetTable.h"

namespace vyn {

TSheetRooms::TSheetRooms(QTabWidget& pages, TSheetContext& context, TProgramWindows& windows)
    : Connect(pages.widget(PageConnect)),
      Comms(pages.widget(PageComms), context, Connect),
      Pulse(pages.widget(PageDIOSetup), pages.widget(PagePoutSetup), context),
      Results(pages.widget(PageDIOResults), pages.widget(PageAINResults),
              pages.widget(PageAOTResults), context, windows),
      Calibration(pages.widget(PageAINCal), pages.widget(PageAOTCal), context),
      Config({pages.widget(PageSingleVoltInput), pages.widget(PageDiffVoltInput),
              pages.widget(PageSingleCurrInput), pages.widget(PageDiffCurrInput),
              pages.widget(PageVoltOutput), pages.widget(PageCurrOutput)},
             context, Calibration),
      DIOCheck(pages.widget(PageDIOCheck), context, Pulse, Results),
      AnalogCheck(pages.widget(PageAINCheck), pages.widget(PageAOTCheck), context, Config, Pulse,
                  Results),
      EditTargets({&DIOCheck.DigitalIO, &AnalogCheck.AINDigitalIO, &AnalogCheck.AOTDigitalIO},
                  windows.Form_VYNPulsedOut) {}

}  // namespace vyn
