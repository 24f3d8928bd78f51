#pragma once
// "Test Analogs" for the analog output module: the range, the expected value and a pass
// box per output beside the measured result, the output code (hexadecimal digits after
// a fixed "$") and the tolerance.
#include "app/windows/test_analogs/TestAnalogsForm.h"

namespace vyn {

class TTestAOTsForm : public TTestAnalogsForm {
  Q_OBJECT

 public:
  explicit TTestAOTsForm(QWidget* parent = nullptr);
};

}  // namespace vyn
