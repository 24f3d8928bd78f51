#include "ThreadTimerSlack.h"

#include <sys/prctl.h>

namespace vynsim {

bool setFineTimerSlack() {
  constexpr unsigned long FineSlackNs = 1;  // 0 would put back the default instead
  return prctl(PR_SET_TIMERSLACK, FineSlackNs, 0, 0, 0) == 0;
}

}  // namespace vynsim
