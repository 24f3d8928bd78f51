#include "app/window/ProgramWindows.h"

#include "app/common/UnitVYN_General.h"

namespace vyn {

TProgramWindows::TProgramWindows() {
  ScaleFormForDpi(&TestAINsForm);
  ScaleFormForDpi(&TestAOTsForm);
}

}  // namespace vyn
