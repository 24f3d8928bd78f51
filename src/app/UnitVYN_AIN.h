#pragma once
// The analog input module's sheets: set-up after a connect, refresh and poll.

namespace vyn {

class TForm_VYNConfigure;

// Rebuilds the analog input control arrays and shows the analog input sheet set.
void SetupAINModule(TForm_VYNConfigure& form);

void RefreshAINCalSheet(TForm_VYNConfigure& form);    // "AIN Calibration" in front
void RefreshAINCheckSheet(TForm_VYNConfigure& form);  // "AIN Check" in front
void PollAINCalSheet(TForm_VYNConfigure& form);       // a tick with "AIN Calibration" in front
void PollAINCheckSheet(TForm_VYNConfigure& form);     // a tick with "AIN Check" in front

}  // namespace vyn
