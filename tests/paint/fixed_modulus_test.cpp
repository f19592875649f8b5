// The remainder by a fixed divisor against the division's own, the floor's
// remainder taken of it, over the values a hatch asks of it and the ends of
// the int range, where the lift towards unsigned values runs out.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/paint/FixedModulus.h"

namespace {

std::int64_t FloorRemainder(std::int64_t value, std::int64_t divisor) {
  const std::int64_t rest = value % divisor;
  return rest < 0 ? rest + divisor : rest;
}

constexpr int Divisors[] = {1,  2,  3,   7,    8,     16,      19,
                            24, 32, 255, 4096, 65537, 1 << 30, std::numeric_limits<int>::max()};

TEST(FixedModulus, EqualsTheFloorsRemainderAroundZero) {
  for (const int divisor : Divisors) {
    const TFixedModulus modulus(divisor);
    for (int value = -5000; value <= 5000; ++value)
      ASSERT_EQ(modulus.Of(value), FloorRemainder(value, divisor)) << value << " by " << divisor;
  }
}

TEST(FixedModulus, EqualsTheFloorsRemainderAtTheEndsOfTheRange) {
  constexpr int Least = std::numeric_limits<int>::min();
  constexpr int Most = std::numeric_limits<int>::max();
  for (const int divisor : Divisors) {
    const TFixedModulus modulus(divisor);
    for (int step = 0; step < 2 * 65537 + 2; ++step) {
      for (const int value : {Least + step, Most - step, (1 << 30) + step, -(1 << 30) - step}) {
        ASSERT_EQ(modulus.Of(value), FloorRemainder(value, divisor)) << value << " by " << divisor;
      }
    }
  }
}

}  // namespace
