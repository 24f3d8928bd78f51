/*
 * Keeps an ordered tab list per module kind and switches tab visibility from it, without adding or
 * removing pages. Sets are filled through Place before they are shown.
 */
#include "app/session/SheetSets.h"

#include <QTabWidget>

namespace vyn {

TSheetSets::TSheetSets(QTabWidget& pages, const ModuleSession& session)
    : pages_(pages), session_(session) {}

void TSheetSets::Place(int kind, int place, QWidget* sheet, bool productionOnly) {
  std::vector<TTabSheetSet>& set = TabSheetSets.at(kind);
  // Places may come in any order: place 3 in an empty set makes four entries, the first three with
  // a null sheet until filled.
  if (place >= static_cast<int>(set.size())) set.resize(place + 1);
  set[place] = TTabSheetSet{sheet, productionOnly};
}

int TSheetSets::SetSize(int kind) const { return static_cast<int>(TabSheetSets.at(kind).size()); }

void TSheetSets::ShowTabSheetSet(int kind, int count, bool show) {
  const std::vector<TTabSheetSet>& set = TabSheetSets.at(kind);
  // A count beyond the set's size is cut to that size.
  for (int i = 0; i < count && i < static_cast<int>(set.size()); ++i) {
    const bool visible = show && (session_.ProductionTest || !set[i].ProductionOnly);
    pages_.setTabVisible(pages_.indexOf(set[i].Sheet), visible);
  }
}

void TSheetSets::HideAllSheetSets() {
  for (int kind = 0; kind < ModuleKindCount; ++kind) ShowTabSheetSet(kind, SetSize(kind), false);
}

void TSheetSets::ShowOnlySheetSet(int kind) {
  for (int other = 0; other < ModuleKindCount; ++other) {
    if (other != kind) ShowTabSheetSet(other, SetSize(other), false);
  }
  ShowTabSheetSet(kind, SetSize(kind), true);
}

}  // namespace vyn
