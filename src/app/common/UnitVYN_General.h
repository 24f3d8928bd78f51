#pragma once
// Routines shared by every module type: window scaling for the screen and the
// enabling of a group of controls.
#include "app/common/ControlLookup.h"

class QGroupBox;
class QWidget;

namespace vyn {

// The screen's logical dots per inch / 96; set by InitDpiScale before any window.
extern double DpiScale;
void InitDpiScale();

// Scales the window's client height, then width, by DpiScale x 1.02, rounded up,
// unless DpiScale is exactly 1.
void ScaleFormForDpi(QWidget* form);

// Enables or disables the group box, every control placed directly in it, and the
// block rows x columns of `radios` from [0][0]. The selection is left alone.
void EnableControlGroup(QGroupBox* group, const RadioArray& radios, int rows, int columns,
                        bool enabled);

}  // namespace vyn
