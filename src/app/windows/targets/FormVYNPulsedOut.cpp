/*
 * Runs a modal dialog that edits one row of eight target texts and sends them to the module.
 * ShowModalFor stores the address of the caller's labels and starts the dialog's event loop; the
 * show event then loads the edits from those labels. "OK" parses the edits, writes the result back
 * to the same labels and sends it. Because only the address is kept, the labels must stay alive
 * for as long as the dialog may use them.
 */
#include "app/windows/targets/FormVYNPulsedOut.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "app/common/EventHandlers.h"
#include "app/common/ValueRows.h"
#include "app/session/ModuleSession.h"
#include "app/widgets/SheetWidgets.h"
#include "comms/VYN_Modbus.h"
#include "module/RegisterMap.h"

namespace vyn {

using namespace sheets;

TForm_VYNPulsedOut::TForm_VYNPulsedOut(ModuleSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setObjectName("Form_VYNPulsedOut");
  setWindowTitle("Edit Targets");
  auto* column = new QVBoxLayout(this);
  // Keeps the dialog at the layout's size hint, so the operator cannot resize it.
  column->setSizeConstraint(QLayout::SetFixedSize);

  QGroupBox* group = NewGroup(this, "Pulse Output Target");
  QGridLayout* grid = NewGrid(group);
  AddCaptionRow(group, grid, 0, 1, {"(decimal)"});
  AddCaptionColumn(group, grid, 1, 0, ChannelCaptions("DIO", PulseOutputChannels));
  const QList<QLineEdit*> edits =
      AddEditColumn(group, grid, 1, 1, names::Expand(names::PulseOutTargetEdits));
  PulseOutTargetEdits.assign(edits.begin(), edits.end());
  column->addWidget(group);

  auto* buttons = NewButtonRow();
  buttons->addStretch(1);
  Button1 = NewButton(this, "Button1", "OK");
  Button1->setDefault(true);
  Button2 = NewButton(this, "Button2", "Cancel");
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  column->addLayout(buttons);
  OnEvent(Button1, &QPushButton::clicked, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

int TForm_VYNPulsedOut::ShowModalFor(const LabelArray& senderTargets, const QWidget* owner) {
  // Must be set before exec(), because showing the dialog leads to FormShow, which reads it.
  senderTargets_ = &senderTargets;
  // The size has to be final before the move, since rect().center() is half of it.
  adjustSize();
  if (owner != nullptr) move(owner->frameGeometry().center() - rect().center());
  return exec();
}

void TForm_VYNPulsedOut::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for instance when a minimised window is
  // restored. Reloading then would overwrite what the operator has typed.
  if (event->spontaneous()) return;
  FormShow();
  // Comes after FormShow, because setting an edit's text drops its selection.
  SelectFirstTarget();
}

void TForm_VYNPulsedOut::SelectFirstTarget() {
  // front() needs a non-empty list; the constructor fills it before the dialog can be shown.
  QLineEdit* first = PulseOutTargetEdits.front();
  first->setFocus();
  first->selectAll();
}

void TForm_VYNPulsedOut::FormShow() {
  if (senderTargets_ == nullptr) return;
  uint16_t words[PulseOutputChannels] = {};
  ParseWordValues(*senderTargets_, words, PulseOutputChannels);
  int32_t targets[PulseOutputChannels];
  // The words are widened from unsigned 16 bits, so 65535 stays 65535 and does not turn into -1.
  std::copy(std::begin(words), std::end(words), targets);
  ShowIntegerValues(PulseOutTargetEdits, targets, PulseOutputChannels, session_.DisplayHex);
}

void TForm_VYNPulsedOut::Button1Click() {
  if (senderTargets_ == nullptr) {
    accept();  // opened by no check sheet: nothing to show or send
    return;
  }
  int32_t values[PulseOutputChannels] = {};
  ParseUnsignedWords(PulseOutTargetEdits, values);
  TWordArrayDynamic targets(std::begin(values), std::end(values));
  // Shown before the sending, so the sheet keeps the new targets even when the request throws.
  ShowWordValues(*senderTargets_, targets.data(), PulseOutputChannels, session_.DisplayHex);
  try {
    SendPoutTargets(targets);
  } catch (...) {
    // The rethrow skips the accept() at the end, so the dialog is closed here before the exception
    // travels on to the caller of the click handler.
    accept();
    throw;
  }
  accept();
}

void TForm_VYNPulsedOut::SendPoutTargets(const TWordArrayDynamic& targets) {
  WriteRegisters(session_.Link, RegPulseOutTargets, PulseOutputChannels, targets);
}

}  // namespace vyn
