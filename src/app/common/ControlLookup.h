#pragma once
// The per-channel control arrays of the sheets and how they are filled: controls are
// found by name under a sheet, index 0 is channel 1, and the last row of a range matrix
// is its "ALL" row. The arrays refer to controls the window owns; they own nothing.
// A control that is missing is a fault of the window: std::logic_error.
#include <QString>
#include <QWidget>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/common/ControlNames.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace vyn {

using RadioArray = std::vector<std::vector<QRadioButton*>>;  // [row][column]
using LabelArray = std::vector<QLabel*>;                     // labels and value boxes
using EditArray = std::vector<QLineEdit*>;
using CheckBoxArray = std::vector<QCheckBox*>;
using CheckBoxGrid = std::vector<std::vector<QCheckBox*>>;  // [result kind][channel]

template <class Control>
Control* FindControl(const QWidget* root, const QString& name) {
  auto* control = root->findChild<Control*>(name);
  if (control == nullptr) {
    throw std::logic_error(root->objectName().toStdString() + " has no control " +
                           name.toStdString());
  }
  return control;
}

template <class Control>
std::vector<Control*> FindControls(const QWidget* root, const QStringList& names) {
  std::vector<Control*> controls;
  controls.reserve(names.size());
  for (const QString& name : names) controls.push_back(FindControl<Control>(root, name));
  return controls;
}

template <class Control>
std::vector<Control*> FindControls(const QWidget* root, const names::NameSeries& series) {
  return FindControls<Control>(root, names::Expand(series));
}

RadioArray FindRadios(const QWidget* root, const names::RadioTable& table);

}  // namespace vyn
