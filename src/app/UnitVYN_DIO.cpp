#include "app/UnitVYN_DIO.h"

#include "app/FormVYNConfigure.h"

namespace vyn {

void SetupDIOModule(TForm_VYNConfigure& form) {
  form.BuildDIOControlArrays();
  form.ShowTabSheetSet(KindAIN, 9, false);
  form.ShowTabSheetSet(KindAOT, 7, false);
  form.ShowTabSheetSet(KindDIO, 5, true);
}

// The sheets' values are shown by their own routines; until those exist the
// sheets keep their design texts.
void RefreshDIOSetupSheet(TForm_VYNConfigure&) {}
void RefreshDIOCheckSheet(TForm_VYNConfigure&) {}
void PollDIOCheckSheet(TForm_VYNConfigure&) {}

}  // namespace vyn
