#pragma once
// The decimal separator of the system's locale, which fractional entries (readings,
// stimuli, tolerances, measured values) are read and shown with.
#include <QLocale>
#include <string>

namespace vyn {

inline std::string LocaleDecimalSeparator() { return QLocale().decimalPoint().toStdString(); }

}  // namespace vyn
