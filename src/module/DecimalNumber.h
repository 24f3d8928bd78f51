#pragma once
// Fractional numbers as the operator types them (readings, test stimuli,
// tolerances, measured values) and as the test windows show them. The decimal
// separator is the system locale's; the caller passes it (for example "," or
// "."), so these routines never depend on the process's C locale.
//
// Accepted text: optional blanks, an optional sign, digits with at most one
// decimal separator (at least one digit in all), an optional exponent ("e" or
// "E", an optional sign and at least one digit), optional blanks. Nothing else:
// no group separators, no words such as "inf" or "nan".
#include <string>
#include <string_view>

namespace vyn {

// The value as a 32-bit float, correctly rounded. A number beyond the float
// range gives an infinity of its sign, one too small for it a zero of its sign.
bool TryParseDecimalNumber(std::string_view text, std::string_view decimalSeparator, float& value);
// The same in double precision (the rates of the pulse inputs).
bool TryParseDecimalNumber(std::string_view text, std::string_view decimalSeparator, double& value);

// General floating-point form with up to 15 significant digits ("5", "2.5",
// "12", "-0.25", "3.0517578125e-05"), with the given decimal separator.
std::string GeneralNumberText(double value, std::string_view decimalSeparator);

}  // namespace vyn
