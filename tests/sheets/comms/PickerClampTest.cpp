// The clamp on every minutes-and-seconds picker of the window, and on the results date
// pickers, which it leaves alone.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QTimeEdit>

#include "WindowTestSupport.h"

namespace vyn {
namespace {

using namespace test;

// Finds the pickers by object name in a window that has not been connected, sets a value and reads
// back what the picker kept. The time pickers must pull a value beyond 34:57 back to it, while the
// date pickers must keep what they are given.
const char* const TimePickers[] = {
    "ModbusDropOutputTime", "DateTimePicker_DIO1", "DateTimePicker_DIO2",
    "DateTimePicker_DIO3",  "DateTimePicker_DIO4", "DateTimePicker_DIO5",
    "DateTimePicker_DIO6",  "DateTimePicker_DIO7", "DateTimePicker_DIO8",
};
const char* const DatePickers[] = {"DIOResultsDateBox", "AINResultsDateBox", "AOTResultsDateBox"};

TEST(PickerClamp, TimesBeyond3457MoveBackToIt) {
  auto form = NewForm("vyn708kT.exe");
  // 34:57 is 2097 s, or 65531 units of 32 ms, and fits a sixteen-bit register; 34:58 would need
  // 65562. Hours count too, so 1:02:03 is clamped although its minutes and seconds alone are
  // small.
  const struct {
    QTime set;
    QTime shown;
  } cases[] = {
      {QTime(0, 40, 0), QTime(0, 34, 57)},        {QTime(0, 34, 58), QTime(0, 34, 57)},
      {QTime(1, 2, 3), QTime(0, 34, 57)},         {QTime(0, 34, 57), QTime(0, 34, 57)},
      {QTime(0, 34, 57, 1), QTime(0, 34, 57, 1)},  // within a millisecond
      {QTime(0, 12, 34), QTime(0, 12, 34)},       {QTime(0, 0, 0), QTime(0, 0, 0)},
  };
  for (const char* name : TimePickers) {
    auto* picker = form->Sheet<QTimeEdit>(name);
    for (const auto& c : cases) {
      picker->setTime(c.set);
      EXPECT_EQ(picker->time(), c.shown) << name << " " << c.set.toString().toStdString();
    }
  }
}

TEST(PickerClamp, DatePickersKeepTheirDateAndMidnight) {
  auto form = NewForm("vyn708kT.exe");
  for (const char* name : DatePickers) {
    auto* picker = form->Sheet<QDateEdit>(name);
    picker->setDate(QDate(2031, 12, 24));
    // Comparing date and time together also catches a clamp that moves the hidden time off
    // midnight.
    EXPECT_EQ(picker->dateTime(), QDateTime(QDate(2031, 12, 24), QTime(0, 0))) << name;
  }
}

}  // namespace
}  // namespace vyn
