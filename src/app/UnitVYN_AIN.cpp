#include "app/UnitVYN_AIN.h"

#include "app/FormVYNConfigure.h"

namespace vyn {

void SetupAINModule(TForm_VYNConfigure& form) {
  form.BuildAINControlArrays();
  form.ShowTabSheetSet(KindDIO, 5, false);
  form.ShowTabSheetSet(KindAOT, 7, false);
  form.ShowTabSheetSet(KindAIN, 9, true);
}

// The sheets' values are shown by their own routines; until those exist the
// sheets keep their design texts.
void RefreshAINCalSheet(TForm_VYNConfigure&) {}
void RefreshAINCheckSheet(TForm_VYNConfigure&) {}
void PollAINCalSheet(TForm_VYNConfigure&) {}
void PollAINCheckSheet(TForm_VYNConfigure&) {}

}  // namespace vyn
