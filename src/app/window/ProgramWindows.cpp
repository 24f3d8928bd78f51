#include "app/window/ProgramWindows.h"

#include <QTabWidget>
#include <QTableWidget>

#include "app/common/ControlLookup.h"
#include "app/session/ModuleSession.h"
#include "app/sheets/results/ResultsSheets.h"
#include "app/window/SheetTable.h"

namespace vyn {
namespace {

// The analog test results grid of a results sheet, which its test window fills.
QTableWidget& ResultsGridOf(QTabWidget& pages, SheetPage page, const ResultsSheetDesign& design) {
  return *FindControl<QTableWidget>(pages.widget(page), design.resultsGrid);
}

}  // namespace

TProgramWindows::TProgramWindows(QTabWidget& pages, ModuleSession& session, QTimer& modbusTimer)
    : Form_VYNPulsedOut(session),
      TestAINsForm(session.Link, modbusTimer,
                   ResultsGridOf(pages, PageAINResults, names::AINResultsSheet)),
      TestAOTsForm(session.Link, modbusTimer,
                   ResultsGridOf(pages, PageAOTResults, names::AOTResultsSheet)) {}

}  // namespace vyn
