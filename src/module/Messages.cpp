/*
 * Sends messages to one shared handler, held in a function-local static so that it is constructed
 * before its first use, even during static initialisation.
 */
#include "module/Messages.h"

#include <iostream>
#include <utility>

namespace vyn {
namespace {
MessageHandler& CurrentHandler() {
  static MessageHandler handler;
  return handler;
}
}  // namespace

void ShowMessage(const std::string& text) {
  if (CurrentHandler()) {
    CurrentHandler()(text);
  } else {
    std::cerr << text << '\n';
  }
}

MessageHandler SetMessageHandler(MessageHandler handler) {
  return std::exchange(CurrentHandler(), std::move(handler));
}

}  // namespace vyn
