#pragma once
// The sheet sets of the three module types: which tab sheets a module type shows,
// in which place, and which of them only in production-test mode. A sheet may belong
// to several sets. Hidden sheets keep their page index.
#include <array>
#include <vector>

#include "app/session/ModuleSession.h"
#include "module/RegisterMap.h"

class QTabWidget;
class QWidget;

namespace vyn {

// One sheet of a module type's sheet set.
struct TTabSheetSet {
  QWidget* Sheet = nullptr;
  bool ProductionOnly = false;  // shown only in production-test mode
};

class TSheetSets {
 public:
  TSheetSets(QTabWidget& pages, const ModuleSession& session);

  // Puts a sheet at its place in a kind's set; the set grows to hold it.
  void Place(int kind, int place, QWidget* sheet, bool productionOnly);
  int SetSize(int kind) const;

  // Shows or hides the first `count` sheets of a kind's set; a production-only
  // sheet stays hidden outside production-test mode.
  void ShowTabSheetSet(int kind, int count, bool show);
  void HideAllSheetSets();
  // A module type's set-up: the other two sets hidden first, then its own shown, so
  // the sheets that every set shares end visible.
  void ShowOnlySheetSet(int kind);

  std::array<std::vector<TTabSheetSet>, ModuleKindCount> TabSheetSets;

 private:
  QTabWidget& pages_;
  const ModuleSession& session_;
};

}  // namespace vyn
