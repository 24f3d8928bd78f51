#include "app/UnitVYN_AOT.h"

#include "app/FormVYNConfigure.h"

namespace vyn {

void SetupAOTModule(TForm_VYNConfigure& form) {
  form.BuildAOTControlArrays();
  form.ShowTabSheetSet(KindDIO, 5, false);
  form.ShowTabSheetSet(KindAIN, 9, false);
  form.ShowTabSheetSet(KindAOT, 7, true);
}

// The sheets' values are shown by their own routines; until those exist the
// sheets keep their design texts.
void RefreshAOTCalSheet(TForm_VYNConfigure&) {}
void RefreshAOTCheckSheet(TForm_VYNConfigure&) {}
void PollAOTCalSheet(TForm_VYNConfigure&) {}
void PollAOTCheckSheet(TForm_VYNConfigure&) {}

}  // namespace vyn
