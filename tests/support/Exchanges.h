#pragma once
// The requests a simulated module got, as (function code, wire address, count), for
// comparing whole sequences of exchanges.
#include <ostream>
#include <vector>

#include "ModuleSimulator.h"

namespace vyn::test {

struct Exchange {
  int function;
  int address;  // wire address, 0-based
  int count;
  bool operator==(const Exchange&) const = default;
};

inline void PrintTo(const Exchange& e, std::ostream* os) {
  *os << "{fn " << e.function << ", " << e.address << ", " << e.count << "}";
}

inline std::vector<Exchange> Exchanges(const vynsim::ModuleSimulator& sim) {
  std::vector<Exchange> all;
  for (const auto& r : sim.requests()) all.push_back({r.function, r.address, r.count});
  return all;
}

}  // namespace vyn::test
