#pragma once
// Wiring a control's event to its handler. Every handler runs under the default error
// handling: an error that escapes it ends the handler and is shown with its text, and
// the program goes on.
#include <QObject>
#include <functional>
#include <utility>

#include "app/common/MessageBoxes.h"

namespace vyn {

// The handler runs on every emission of `signal` (its arguments are not passed on).
template <class Sender, class Signal>
void OnEvent(Sender* sender, Signal signal, std::function<void()> handler) {
  QObject::connect(sender, signal, sender,
                   [handler = std::move(handler)] { RunEventHandler(handler); });
}

}  // namespace vyn
