/*
 * Runs a save as a chain that stops at its first failure. The failure travels back as a message
 * pointer, null meaning success, and is shown only after the inner block has ended the busy
 * cursor.
 */
#include "app/session/ModuleSave.h"

#include "app/common/BusyCursor.h"
#include "app/session/ModuleSession.h"
#include "app/session/ModuleTypeCheck.h"
#include "module/Messages.h"

namespace vyn {
namespace {

// The message of the first write or save command that fails; nullptr when all answered.
const char* FirstFailedStep(ModuleLink& link, const ModuleSave& save) {
  for (const RegisterBlockWrite& block : save.writes) {
    const auto count = static_cast<uint16_t>(block.words.size());
    if (!WriteRegisters(link, block.first, count, block.words)) return block.failure;
  }
  return ExecuteSaveCommand(link, save.saveCommand) ? nullptr : save.saveFailure;
}

}  // namespace

bool SaveToModule(ModuleSession& session, TStatusPanel& panel, const ModuleSave& save) {
  const char* failure = nullptr;
  {
    BusyCursor busy;
    // The loud check has already shown its message, so this return adds none.
    if (save.typeCheck && !CheckModuleType(session, panel, true)) return false;
    failure = FirstFailedStep(session.Link, save);
  }
  if (failure != nullptr) ShowMessage(failure);
  return failure == nullptr;
}

}  // namespace vyn
