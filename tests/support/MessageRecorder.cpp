/*
 * Collects message texts through a handler that captures this, so recorders must end in reverse
 * order of creation.
 */
#include "MessageRecorder.h"

namespace vyn::test {

MessageRecorder::MessageRecorder()
    : previous_(SetMessageHandler([this](const std::string& text) { messages.push_back(text); })) {}

MessageRecorder::~MessageRecorder() { SetMessageHandler(previous_); }

}  // namespace vyn::test
