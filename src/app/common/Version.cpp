/*
 * Joins version numbers into text, dropping a zero release or build independently.
 */
#include "app/common/Version.h"

namespace vyn {

std::string FormatVersionText(unsigned major, unsigned minor, unsigned release, unsigned build) {
  // Major and minor stay even when zero: four zeros give "0.0".
  std::string text = std::to_string(major) + "." + std::to_string(minor);
  if (release != 0) text += "." + std::to_string(release);
  if (build != 0) text += " build " + std::to_string(build);
  return text;
}

std::string GetVersionText() {
  return FormatVersionText(VYN_VERSION_MAJOR, VYN_VERSION_MINOR, VYN_VERSION_RELEASE,
                           VYN_VERSION_BUILD);
}

}  // namespace vyn
