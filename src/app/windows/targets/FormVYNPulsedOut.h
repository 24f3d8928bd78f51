#pragma once
// "Edit Targets": the operator types the eight pulse-output targets DIO1 to DIO8
// (Edit102 .. Edit108, Edit117) of the check sheet whose "Edit Targets" button opened
// the window. "OK" shows them on that sheet and sends them to holding registers 9 to
// 16; "Cancel" closes without either.
#include <QDialog>

#include "app/common/ControlLookup.h"
#include "app/session/ModuleSession.h"
#include "comms/VYN_Modbus.h"

class QPushButton;

namespace vyn {

namespace names {
inline constexpr NameSeries PulseOutTargetEdits{"Edit", {{102, 108}, {117, 117}}};
}  // namespace names

class TForm_VYNPulsedOut : public QDialog {
  Q_OBJECT

 public:
  explicit TForm_VYNPulsedOut(ModuleSession& session, QWidget* parent = nullptr);

  // Opens the window modally, centred on `owner`, for a check sheet's row of target
  // texts; returns the modal result when it closes. The poll goes on meanwhile.
  int ShowModalFor(const LabelArray& senderTargets, const QWidget* owner);

  // Loads the sender sheet's targets into the edits, in the display base.
  void FormShow();
  // "OK": the edits as eight values 0..65535 (an entry out of range or no whole
  // number gives 0 for its output only), shown on the sender sheet and sent; the
  // window closes also when the sending fails.
  void Button1Click();
  // Holding registers 9 to 16 in one request; the answer is not looked at.
  void SendPoutTargets(const TWordArrayDynamic& targets);

  EditArray PulseOutTargetEdits;   // DIO1 first
  QPushButton* Button1 = nullptr;  // "OK"
  QPushButton* Button2 = nullptr;  // "Cancel"

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Every opening starts in DIO1's edit with its target selected, so that what the
  // operator types replaces the target shown instead of adding digits to it.
  void SelectFirstTarget();

  ModuleSession& session_;
  const LabelArray* senderTargets_ = nullptr;  // none until the first opening
};

}  // namespace vyn
