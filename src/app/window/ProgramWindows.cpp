/*
 * Creates the targets window from the session and both test windows from the whole context, scales
 * the test windows for the screen, and later receives the results grids, which exist only once the
 * rooms are made.
 */
#include "app/window/ProgramWindows.h"

#include "app/common/UnitVYN_General.h"
#include "app/session/SheetContext.h"

namespace vyn {

TProgramWindows::TProgramWindows(TSheetContext& context)
    : Context(context),
      Form_VYNPulsedOut(context.Session),
      TestAINsForm(context),
      TestAOTsForm(context) {
  ScaleFormForDpi(&TestAINsForm);
  ScaleFormForDpi(&TestAOTsForm);
}

void TProgramWindows::AttachResultsGrids(QTableWidget* ainResultsGrid,
                                         QTableWidget* aotResultsGrid) {
  TestAINsForm.MainResultsGrid = ainResultsGrid;
  TestAOTsForm.MainResultsGrid = aotResultsGrid;
}

}  // namespace vyn
