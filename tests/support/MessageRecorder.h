#pragma once
// Records every message the program shows while the recorder lives, in place of the
// message boxes; the earlier handler comes back at its end.
#include <string>
#include <vector>

#include "module/Messages.h"

namespace vyn::test {

class MessageRecorder {
 public:
  MessageRecorder();
  ~MessageRecorder();
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  std::vector<std::string> messages;

 private:
  MessageHandler previous_;
};

}  // namespace vyn::test
