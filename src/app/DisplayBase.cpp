/*
 * Keeps the menu marks, the buttons and the form's DisplayHex flag in step when the number base
 * changes, then shows the front sheet's values again. Both public selectors go through one helper,
 * and the refresh uses the page table that also serves tab changes.
 */
#include "app/DisplayBase.h"

#include <QAction>
#include <QTabWidget>
#include <QToolButton>

#include "app/FormVYNConfigure.h"
#include "app/SheetPages.h"
#include "app/UnitVYN_AIN.h"
#include "app/UnitVYN_AOT.h"
#include "app/UnitVYN_DIO.h"

namespace vyn {
namespace {

struct SheetRoutine {
  int page;
  void (*refresh)(TForm_VYNConfigure&);
};

// Sheets whose values depend on the display base, with the routine that shows them.
constexpr SheetRoutine SheetShowRoutines[] = {
    {PageDIOSetup, RefreshDIOSetupSheet}, {PageDIOCheck, RefreshDIOCheckSheet},
    {PageAINCal, RefreshAINCalSheet},     {PageAINCheck, RefreshAINCheckSheet},
    {PageAOTCal, RefreshAOTCalSheet},     {PageAOTCheck, RefreshAOTCheckSheet},
};

// setChecked emits neither triggered nor clicked, so these calls do not start the click handlers
// again. DisplayHex is set before the refresh so that the sheet routines find the new base.
void SelectDisplay(TForm_VYNConfigure& form, bool hex) {
  form.Hex1->setChecked(hex);
  form.Dec1->setChecked(!hex);
  (hex ? form.HexButton : form.DecButton)->setChecked(true);
  form.DisplayHex = hex;
  RefreshForDisplayBase(form);
}

}  // namespace

void SelectDecimalDisplay(TForm_VYNConfigure& form) { SelectDisplay(form, false); }

void SelectHexDisplay(TForm_VYNConfigure& form) { SelectDisplay(form, true); }

void RefreshForDisplayBase(TForm_VYNConfigure& form) {
  RunSheetShowRoutine(form, form.PageControl_VYN->currentIndex());
}

void RunSheetShowRoutine(TForm_VYNConfigure& form, int page) {
  for (const SheetRoutine& routine : SheetShowRoutines) {
    if (routine.page == page) routine.refresh(form);
  }
}

}  // namespace vyn
