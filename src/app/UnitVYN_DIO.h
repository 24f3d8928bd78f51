#pragma once
// The digital I/O module's sheets: set-up after a connect, refresh and poll.

namespace vyn {

class TForm_VYNConfigure;

// Rebuilds the digital I/O control arrays and shows the digital I/O sheet set.
void SetupDIOModule(TForm_VYNConfigure& form);

void RefreshDIOSetupSheet(TForm_VYNConfigure& form);  // "Pulse Inputs Setup" in front
void RefreshDIOCheckSheet(TForm_VYNConfigure& form);  // "DIO Check" in front
void PollDIOCheckSheet(TForm_VYNConfigure& form);     // a tick with "DIO Check" in front

}  // namespace vyn
