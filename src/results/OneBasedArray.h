#pragma once
// A fixed array indexed 1..N, as the record fields and their columns are
// numbered (PoutTime[3] fills column PoutTime3). An index outside 1..N throws
// std::out_of_range rather than touching memory it does not own.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace vyn {

template <class T, std::size_t N>
class OneBasedArray {
 public:
  static constexpr std::size_t Size = N;

  T& operator[](std::size_t n) { return items_[Slot(n)]; }
  const T& operator[](std::size_t n) const { return items_[Slot(n)]; }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  bool operator==(const OneBasedArray&) const = default;

 private:
  static std::size_t Slot(std::size_t n) {
    if (n < 1 || n > N) {
      throw std::out_of_range("index " + std::to_string(n) + " outside 1.." + std::to_string(N));
    }
    return n - 1;
  }

  std::array<T, N> items_{};
};

}  // namespace vyn
