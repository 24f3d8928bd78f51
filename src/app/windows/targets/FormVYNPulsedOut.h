#pragma once

#include <QDialog>
#include <array>

#include "app/widgets/ControlNames.h"

class QLineEdit;
class QPushButton;

namespace vyn {

namespace names {
inline constexpr NameSeries PulseOutTargetEdits{"Edit", {{102, 108}, {117, 117}}};
}  // namespace names

// "Edit Targets": the operator types the eight pulse-output targets DIO1 to DIO8
// (Edit102 .. Edit108, Edit117). "OK" (default) accepts, "Cancel" rejects.
class TForm_VYNPulsedOut : public QDialog {
  Q_OBJECT

 public:
  explicit TForm_VYNPulsedOut(QWidget* parent = nullptr);

  std::array<QLineEdit*, 8> TargetEdits{};  // DIO1 first
  QPushButton* Button1 = nullptr;           // "OK"
  QPushButton* Button2 = nullptr;           // "Cancel"
};

}  // namespace vyn
