#include "app/window/ProgramWindows.h"

#include "app/common/UnitVYN_General.h"
#include "app/session/SheetContext.h"

namespace vyn {

TProgramWindows::TProgramWindows(TSheetContext& context)
    : Context(context), Form_VYNPulsedOut(context.Session) {
  ScaleFormForDpi(&TestAINsForm);
  ScaleFormForDpi(&TestAOTsForm);
}

}  // namespace vyn
