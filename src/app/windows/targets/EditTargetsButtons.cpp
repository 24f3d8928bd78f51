/*
 * Wires the edit button of each check sheet to one handler, which finds the sheet that owns the
 * clicked button and opens the shared targets window on that sheet's labels. The connections
 * capture this object's address, so it must not be moved after construction.
 */
#include "app/windows/targets/EditTargetsButtons.h"

#include <QPushButton>

#include "app/common/EventHandlers.h"
#include "app/widgets/CheckSheetParts.h"
#include "app/windows/targets/FormVYNPulsedOut.h"

namespace vyn {

TEditTargetsButtons::TEditTargetsButtons(
    std::initializer_list<const DigitalIOControls*> checkSheets, TForm_VYNPulsedOut& window)
    : checkSheets_(checkSheets), window_(window) {
  for (const DigitalIOControls* sheet : checkSheets_) {
    QPushButton* button = sheet->EditTargetsButton;
    OnEvent(button, &QPushButton::clicked, [this, button] { DIOCheckEditButtonClick(button); });
  }
}

void TEditTargetsButtons::DIOCheckEditButtonClick(QPushButton* sender) {
  EditTargetsSender = sender;
  for (const DigitalIOControls* sheet : checkSheets_) {
    if (sheet->EditTargetsButton == EditTargetsSender) {
      window_.ShowModalFor(sheet->PulseOutTargetTexts, EditTargetsSender->window());
    }
  }
}

}  // namespace vyn
