#pragma once

#include <cstdint>
#include <limits>

// The remainder of any int by a positive divisor fixed for many divisions,
// always from 0 to divisor - 1 (the floor's remainder, as a hatch's phase
// wants it, not C++'s, which keeps the sign of a negative value).
//
// Two multiplications stand in for the processor's division, which takes
// tens of cycles: a zoomed hatch asks for a remainder at every run it paints,
// thousands to a picture. The method is D. Lemire, O. Kaser and N. Kurz's,
// "Faster remainder by direct computation" (2019): with Factor =
// ceil(2^64 / divisor), the remainder of a 32-bit unsigned value is the high
// 64 bits of (Factor * value mod 2^64) * divisor, exact for every value and
// divisor. A signed value is first moved up by Bias, a multiple
// of the divisor of at least 2^31, which keeps its remainder; the few values
// that this lifts past 32 bits (within a divisor of INT_MAX) take the
// division.
class TFixedModulus {
 public:
  explicit TFixedModulus(int divisor)
      : FDivisor(static_cast<std::uint32_t>(divisor)),
        FFactor(std::numeric_limits<std::uint64_t>::max() / FDivisor + 1),
        FBias((Lift + FDivisor - 1) / FDivisor * FDivisor) {}

  int Of(int value) const {
    const std::uint64_t lifted = static_cast<std::uint64_t>(std::int64_t{value} + FBias);
    if (lifted > std::numeric_limits<std::uint32_t>::max()) return Divided(value);
    return static_cast<int>(HighHalf(FFactor * lifted));
  }

 private:
  static constexpr std::int64_t Lift = std::int64_t{1} << 31;

  // The high 64 bits of fraction * divisor, from the halves of fraction: the
  // divisor has 32 bits, so neither product nor their sum leaves 64 bits.
  std::uint64_t HighHalf(std::uint64_t fraction) const {
    constexpr int Half = 32;
    constexpr std::uint64_t LowMask = 0xFFFFFFFFu;
    const std::uint64_t high = (fraction >> Half) * FDivisor;
    const std::uint64_t low = (fraction & LowMask) * FDivisor;
    return (high + (low >> Half)) >> Half;
  }

  int Divided(int value) const {
    const auto divisor = static_cast<std::int64_t>(FDivisor);
    const std::int64_t rest = std::int64_t{value} % divisor;
    return static_cast<int>(rest < 0 ? rest + divisor : rest);
  }

  std::uint64_t FDivisor;
  std::uint64_t FFactor;
  std::int64_t FBias;
};
