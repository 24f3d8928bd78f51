#pragma once
// The output rate of a terminal as the kernel holds it (TCGETS2), read
// independently of the port's own code.
#include <cstdint>

namespace vyntest {
uint32_t KernelOutputSpeed(int fd);
uint32_t BotherSpeedCode();  // the speed code of a rate given in the speed fields
}  // namespace vyntest
