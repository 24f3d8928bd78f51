#pragma once
// The "Edit Targets" buttons of the three check sheets ("DIO Check", "AIN Check",
// "AOT Check"): each opens the targets window for its own sheet's row of targets.
#include <initializer_list>
#include <vector>

class QPushButton;

namespace vyn {

struct DigitalIOControls;
class TForm_VYNPulsedOut;

class TEditTargetsButtons {
 public:
  TEditTargetsButtons(std::initializer_list<const DigitalIOControls*> checkSheets,
                      TForm_VYNPulsedOut& window);

  // Remembers the button, then shows the targets window modally for its sheet.
  void DIOCheckEditButtonClick(QPushButton* sender);

  QPushButton* EditTargetsSender = nullptr;  // the button that last opened the window

 private:
  std::vector<const DigitalIOControls*> checkSheets_;
  TForm_VYNPulsedOut& window_;
};

}  // namespace vyn
