#pragma once
// "Test Analogs" for the analog input module: live inputs, a results record per
// channel, the range, the expected reading and a pass box, the stimulus and tolerance.
#include "app/windows/test_analogs/TestAnalogsForm.h"

namespace vyn {

class TTestAINsForm : public TTestAnalogsForm {
  Q_OBJECT

 public:
  explicit TTestAINsForm(QWidget* parent = nullptr);
};

}  // namespace vyn
