#pragma once
// The program's version text for the About box.
#include <string>

namespace vyn {

// major "." minor, then "." release when it is not 0, then " build " build when
// it is not 0: 1.10.0.0 -> "1.10", 1.10.2.7 -> "1.10.2 build 7", 1.10.0.7 -> "1.10 build 7".
std::string FormatVersionText(unsigned major, unsigned minor, unsigned release, unsigned build);

// The text of the version compiled into this program.
std::string GetVersionText();

}  // namespace vyn
