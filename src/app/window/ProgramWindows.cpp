#include "app/window/ProgramWindows.h"

#include "app/common/UnitVYN_General.h"

namespace vyn {

TProgramWindows::TProgramWindows(TSheetContext& context) : Context(context) {
  ScaleFormForDpi(&TestAINsForm);
  ScaleFormForDpi(&TestAOTsForm);
}

}  // namespace vyn
