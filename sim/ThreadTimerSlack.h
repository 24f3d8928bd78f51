#pragma once
// The kernel may end a thread's timed waits up to its timer slack late (50 us
// unless set otherwise) so that it can gather wake-ups. The simulator waits in
// ppoll for each request, for a late answer's delay and for each paced byte;
// the finest slack keeps its answers on time.

namespace vynsim {

// Sets the calling thread's timer slack to 1 ns; threads it starts afterwards
// inherit it, so the program calls it first thing in main. False (with errno)
// when the kernel refused.
bool setFineTimerSlack();

}  // namespace vynsim
