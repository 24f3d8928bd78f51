#pragma once
// The two words the module requires in a save-command register (191..194):
// the first arms the command and reads back unchanged, the second makes the
// module store the block and clear the register to 0.
#include <cstdint>

namespace vyn {
constexpr uint16_t SaveGuardWord1 = 0x5A3C;
constexpr uint16_t SaveGuardWord2 = 0xC3A5;
static_assert(SaveGuardWord1 != SaveGuardWord2);
}  // namespace vyn
