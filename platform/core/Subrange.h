#pragma once

#include <cstdint>

#include "platform/core/Exceptions.h"

// A one-byte integer confined to Lo..Hi: every assignment is checked and a
// value outside the range raises ERangeError.
template <int Lo, int Hi>
class TSubrange {
  static_assert(0 <= Lo && Lo <= Hi && Hi <= 255, "a subrange fits one byte");

 public:
  constexpr TSubrange() : FValue(Lo) {}
  constexpr TSubrange(int value) : FValue(Checked(value)) {}  // NOLINT: converts like the integer

  constexpr operator int() const { return FValue; }  // NOLINT

 private:
  static constexpr std::uint8_t Checked(int value) {
    if (value < Lo || value > Hi) throw ERangeError();
    return static_cast<std::uint8_t>(value);
  }

  std::uint8_t FValue;
};
