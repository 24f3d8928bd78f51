/*
 * Sets and reads the calling thread's timer slack through prctl, in nanoseconds, and keeps no
 * state itself.
 */
#include "comms/TimerSlack.h"

#include <sys/prctl.h>

namespace vyn {

bool SetTimerSlack(std::chrono::nanoseconds slack) {
  return prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(slack.count()), 0, 0, 0) == 0;
}

std::chrono::nanoseconds TimerSlack() {
  return std::chrono::nanoseconds(prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0));
}

}  // namespace vyn
