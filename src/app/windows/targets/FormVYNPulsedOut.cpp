#include "app/windows/targets/FormVYNPulsedOut.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/widgets/SheetWidgets.h"

namespace vyn {

using namespace sheets;

TForm_VYNPulsedOut::TForm_VYNPulsedOut(QWidget* parent) : QDialog(parent) {
  setObjectName("Form_VYNPulsedOut");
  setWindowTitle("Edit Targets");
  auto* column = new QVBoxLayout(this);
  column->setSizeConstraint(QLayout::SetFixedSize);

  QGroupBox* group = NewGroup(this, "Pulse Output Target");
  QGridLayout* grid = NewGrid(group);
  AddCaptionRow(group, grid, 0, 1, {"(decimal)"});
  AddCaptionColumn(group, grid, 1, 0, ChannelCaptions("DIO", 8));
  const QList<QLineEdit*> edits =
      AddEditColumn(group, grid, 1, 1, names::Expand(names::PulseOutTargetEdits));
  std::copy(edits.begin(), edits.end(), TargetEdits.begin());
  column->addWidget(group);

  auto* buttons = NewButtonRow();
  buttons->addStretch(1);
  Button1 = NewButton(this, "Button1", "OK");
  Button1->setDefault(true);
  Button2 = NewButton(this, "Button2", "Cancel");
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  column->addLayout(buttons);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace vyn
