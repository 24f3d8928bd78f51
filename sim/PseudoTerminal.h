#pragma once
// A pseudo-terminal for the simulated module: the master side is the module's
// end of the line; the slave side is the device the tool opens. One slave
// descriptor is kept open for the whole life of the object so that reads on
// the master never fail with EIO while the tool has its port closed.
#include <optional>
#include <string>

#include "DeviceLink.h"

namespace vynsim {

class PseudoTerminal {
 public:
  // Opens the pair in raw mode at 9600 baud, 8N1; throws std::system_error on
  // failure.
  // When linkPath is not empty, a symlink to the slave device is made there
  // (see DeviceLink: refused while another simulator holds the path; a stale
  // symlink is replaced, never another kind of file).
  explicit PseudoTerminal(const std::string& linkPath = {});
  ~PseudoTerminal();  // removes the link while it is still this one's, closes both sides
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  int masterFd() const { return master_; }
  const std::string& slaveName() const { return slaveName_; }

  // Holds or releases the tool's output, as a CTS held off would.
  void holdToolOutput(bool hold);

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string slaveName_;
  std::optional<DeviceLink> link_;
};

}  // namespace vynsim
