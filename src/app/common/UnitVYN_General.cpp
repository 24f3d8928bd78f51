/*
 * Scales windows to the screen's resolution and switches groups of controls on or off together.
 */
#include "app/common/UnitVYN_General.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>

#include "module/Encodings.h"

namespace vyn {

double DpiScale = 1.0;

void InitDpiScale() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // A screen of 120 dots per inch gives 1.25; without a screen nothing is scaled.
  DpiScale = screen != nullptr ? screen->logicalDotsPerInch() / 96.0 : 1.0;
}

void ScaleFormForDpi(QWidget* form) {
  if (DpiScale == 1.0) return;
  form->resize(form->width(), ScaledWindowSize(form->height(), DpiScale));
  // The height passed here is already scaled and must not be scaled twice.
  form->resize(ScaledWindowSize(form->width(), DpiScale), form->height());
}

void EnableControlGroup(QGroupBox* group, const RadioArray& radios, int rows, int columns,
                        bool enabled) {
  group->setEnabled(enabled);
  for (QWidget* child : group->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    child->setEnabled(enabled);
  }
  // Covers radio buttons nested deeper than the group's direct children; a block larger than the
  // matrix is cut to its size.
  for (int row = 0; row < rows && row < static_cast<int>(radios.size()); ++row) {
    for (int column = 0; column < columns && column < static_cast<int>(radios[row].size());
         ++column) {
      radios[row][column]->setEnabled(enabled);
    }
  }
}

}  // namespace vyn
