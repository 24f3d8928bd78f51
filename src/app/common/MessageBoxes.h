#pragma once
// The program's message boxes: the handler of vyn::ShowMessage, and the default
// handling of an error that no operation catches.
#include <functional>

namespace vyn {

// Makes vyn::ShowMessage show a modal message box titled with the application's
// title. The box runs its own event loop, so timers keep firing while it is up.
void InstallMessageBoxHandler();

// Runs an event handler; an error that escapes it is shown with its text, as the
// window toolkit's default handler would, and the program goes on.
void RunEventHandler(const std::function<void()>& handler);

}  // namespace vyn
