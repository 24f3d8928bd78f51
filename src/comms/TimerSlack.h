#pragma once
// The kernel may end a thread's timed waits up to its timer slack late (50 us
// unless set otherwise) so that it can gather wake-ups. Every exchange on the
// line waits in ppoll for its answer and for the 25 ms of silence after it, and
// pays that slack each time; a small slack keeps the exchange near its wire time.
#include <chrono>

namespace vyn {

inline constexpr std::chrono::nanoseconds FineTimerSlack{1};

// Sets the calling thread's timer slack; threads it starts afterwards inherit
// it, so a program calls it first thing in main. A slack of 0 puts back the
// thread's default. False when the kernel refused.
bool SetTimerSlack(std::chrono::nanoseconds slack = FineTimerSlack);
// The calling thread's current timer slack.
std::chrono::nanoseconds TimerSlack();

}  // namespace vyn
