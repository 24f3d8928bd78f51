#pragma once
// The tool's one way of telling the operator something. The window installs a
// handler that shows a modal message box; tests install one that records.
#include <functional>
#include <string>

namespace vyn {

using MessageHandler = std::function<void(const std::string&)>;

// Shows a message through the installed handler (standard error when none is).
void ShowMessage(const std::string& text);

// Installs a handler and returns the one it replaces.
MessageHandler SetMessageHandler(MessageHandler handler);

}  // namespace vyn
