#pragma once

#include <array>
#include <cstddef>

// A fixed array indexed Lo..Hi, as the catalogue's tables number their rows.
template <typename T, int Lo, int Hi>
struct TIndexedArray {
  static_assert(Lo <= Hi);
  static constexpr int Low = Lo;
  static constexpr int High = Hi;

  std::array<T, static_cast<std::size_t>(Hi - Lo + 1)> Items;

  constexpr const T &operator[](int index) const {
    return Items[static_cast<std::size_t>(index - Lo)];
  }
  constexpr T &operator[](int index) { return Items[static_cast<std::size_t>(index - Lo)]; }
};
