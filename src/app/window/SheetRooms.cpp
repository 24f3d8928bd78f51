/*
 * Makes the rooms of the main window, handing each one its pages and the shared objects it works
 * with.
 */
#include "app/window/SheetRooms.h"

#include <QTabWidget>

#include "app/window/ProgramWindows.h"
#include "app/window/SheetTable.h"

namespace vyn {

// Members are constructed in the order the header declares them, whatever the order written here.
// Comms uses Connect, Config uses Calibration, both check rooms use Pulse, and EditTargets takes
// addresses inside the check rooms, so moving a member above one it uses would hand it an
// unconstructed object. The pages must already be in `pages`, as widget() returns null for an
// index that is not there.
TSheetRooms::TSheetRooms(QTabWidget& pages, ModuleSession& session, TStatusPanel& panel,
                         ModuleSettings& settings, TDataModule_Results& dataModule,
                         TProgramWindows& windows)
    : Connect(pages.widget(PageConnect)),
      Comms(pages.widget(PageComms), session, panel, Connect),
      Pulse(pages.widget(PageDIOSetup), pages.widget(PagePoutSetup), session, panel, settings),
      Results(pages.widget(PageDIOResults), pages.widget(PageAINResults),
              pages.widget(PageAOTResults), session, panel, settings, dataModule,
              windows.TestAINsForm, windows.TestAOTsForm),
      Calibration(pages.widget(PageAINCal), pages.widget(PageAOTCal), session, panel),
      Config({pages.widget(PageSingleVoltInput), pages.widget(PageDiffVoltInput),
              pages.widget(PageSingleCurrInput), pages.widget(PageDiffCurrInput),
              pages.widget(PageVoltOutput), pages.widget(PageCurrOutput)},
             session, panel, settings, Calibration),
      DIOCheck(pages.widget(PageDIOCheck), session, Pulse),
      AnalogCheck(pages.widget(PageAINCheck), pages.widget(PageAOTCheck), session, Pulse),
      EditTargets({&DIOCheck.DigitalIO, &AnalogCheck.AINDigitalIO, &AnalogCheck.AOTDigitalIO},
                  windows.Form_VYNPulsedOut) {}

}  // namespace vyn
