#pragma once
// The clamp that keeps every minutes-and-seconds picker of the window within the
// longest time a register of 32 ms units can carry (34:57). The date pickers of the
// results sheets share it: their time of day stays 00:00:00, so it leaves them alone.
#include <span>

class QDateTimeEdit;

namespace vyn {

// A time of day later than 34:57 by more than a millisecond becomes 34:57; the date
// part is kept. Any other time is left as it is.
void ClampPickerTime(QDateTimeEdit* picker);

// Wires the clamp to every change of the pickers (their change event); each room calls
// it for the pickers it owns.
void ClampPickerTimeOnChange(QDateTimeEdit* picker);
void ClampPickerTimeOnChange(std::span<QDateTimeEdit* const> pickers);

}  // namespace vyn
