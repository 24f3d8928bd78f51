#include "results/ColumnValues.h"

#include <QDate>
#include <QTime>
#include <cmath>
#include <stdexcept>
#include <type_traits>

namespace vyn {
namespace {
constexpr double FirstDay = -693593.0;  // 0001-01-01
constexpr double LastDay = 2958466.0;   // 10000-01-01, excluded
constexpr qint64 MsPerDay = 86'400'000;
}  // namespace

QString DayCountToTimestampText(double days) {
  if (!(days >= FirstDay && days < LastDay)) {
    throw std::invalid_argument("date-time day count out of range: " + std::to_string(days));
  }
  const double whole = std::trunc(days);
  qint64 dayNumber = static_cast<qint64>(whole);
  qint64 ms = std::llround(std::fabs(days - whole) * static_cast<double>(MsPerDay));
  if (ms >= MsPerDay) {  // rounded up to midnight: the next calendar day
    ms -= MsPerDay;
    ++dayNumber;
  }
  const QDate date = QDate(1899, 12, 30).addDays(dayNumber);
  const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms));
  return date.toString(u"yyyy-MM-dd") + u' ' + time.toString(u"hh:mm:ss.zzz");
}

QVariant ToDatabaseValue(const ColumnValue& value) {
  return std::visit(
      [](const auto& v) -> QVariant {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          // An empty text is stored as an empty text: a null QString would bind as NULL.
          return v.empty() ? QString::fromLatin1("") : QString::fromStdString(v);
        } else if constexpr (std::is_same_v<T, double>) {
          return DayCountToTimestampText(v);
        } else if constexpr (std::is_same_v<T, bool>) {
          return QVariant(v);
        } else {
          return QVariant(static_cast<int>(v));  // int16 or uint16, by its own signedness
        }
      },
      value);
}

}  // namespace vyn
