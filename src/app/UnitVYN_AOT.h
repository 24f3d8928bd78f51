#pragma once
// The analog output module's sheets: set-up after a connect, refresh and poll.

namespace vyn {

class TForm_VYNConfigure;

// Rebuilds the analog output control arrays and shows the analog output sheet set.
void SetupAOTModule(TForm_VYNConfigure& form);

void RefreshAOTCalSheet(TForm_VYNConfigure& form);    // "AOT Calibration" in front
void RefreshAOTCheckSheet(TForm_VYNConfigure& form);  // "AOT Check" in front
void PollAOTCalSheet(TForm_VYNConfigure& form);       // a tick with "AOT Calibration" in front
void PollAOTCheckSheet(TForm_VYNConfigure& form);     // a tick with "AOT Check" in front

}  // namespace vyn
