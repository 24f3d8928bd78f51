/*
 * Limits the time in a picker, on request or whenever its value changes.
 */
#include "app/common/PickerClamp.h"

#include <QDateTimeEdit>

#include "app/common/EventHandlers.h"
#include "module/Encodings.h"

namespace vyn {

void ClampPickerTime(QDateTimeEdit* picker) {
  const int milliseconds = picker->time().msecsSinceStartOfDay();
  const int clamped = ClampPickerMilliseconds(milliseconds);
  // Setting the time fires the change event again; that second pass finds the value already within
  // the limit and sets nothing, which ends the recursion.
  if (clamped != milliseconds) picker->setTime(QTime::fromMSecsSinceStartOfDay(clamped));
}

void ClampPickerTimeOnChange(QDateTimeEdit* picker) {
  OnEvent(picker, &QDateTimeEdit::dateTimeChanged, [picker] { ClampPickerTime(picker); });
}

void ClampPickerTimeOnChange(std::span<QDateTimeEdit* const> pickers) {
  for (QDateTimeEdit* picker : pickers) ClampPickerTimeOnChange(picker);
}

}  // namespace vyn
