#pragma once

#include <bit>
#include <cstdint>
#include <limits>
#include <utility>

// The arithmetic of an x86-64 long double (64-bit significand) followed by
// the conversion to double, done in integers, so that every build computes
// it bit for bit: other targets have no such long double (WebAssembly's is
// 128 bits wide). The exact result is rounded twice, to 64 significant bits
// and then to 53, each time to nearest with ties to even, as the hardware
// does; the double rounding differs from one rounding in the last bit for
// some inputs, and the pictures depend on that bit.
namespace extended_rounding {

__extension__ typedef unsigned __int128 TWide;

// A finite value, exactly: (Negative ? -1 : 1) * Significand * 2^Exponent.
struct TExactValue {
  bool Negative = false;
  TWide Significand = 0;
  int Exponent = 0;
};

inline constexpr int LongDoubleDigits = 64;
inline constexpr int DoubleDigits = std::numeric_limits<double>::digits;  // 53
inline constexpr int DoubleFractionBits = DoubleDigits - 1;
inline constexpr int DoubleExponentBias = std::numeric_limits<double>::max_exponent - 1;
inline constexpr int DoubleExponentField = 2 * DoubleExponentBias + 1;  // all ones
// The exponent of a subnormal double's units in the last place.
inline constexpr int DoubleSmallestExponent =
    std::numeric_limits<double>::min_exponent - DoubleDigits;  // -1074
// Bits of headroom when two terms are aligned in one 128-bit integer: their
// sum keeps a bit to spare below the top.
inline constexpr int AlignmentShift = 60;

// std::bit_cast, which the browser build's standard library lacks.
template <typename To, typename From>
constexpr To BitCast(const From &from) {
  static_assert(sizeof(To) == sizeof(From));
  return __builtin_bit_cast(To, from);
}

constexpr int BitLength(TWide value) {
  const auto high = static_cast<std::uint64_t>(value >> 64);
  if (high != 0) return 64 + std::bit_width(high);
  return std::bit_width(static_cast<std::uint64_t>(value));
}

constexpr TWide LowBits(int count) {
  return (TWide{1} << count) - 1;
}

// Rounds the significand to at most digits bits, to nearest, ties to even.
// Bits below the kept ones may carry a sticky bit in place of a far smaller
// term (see Add); it always lies below the rounding bit.
constexpr void RoundToDigits(TExactValue &value, int digits) {
  const int length = BitLength(value.Significand);
  if (length <= digits) return;
  const int dropped = length - digits;
  TWide kept = value.Significand >> dropped;
  const TWide rest = value.Significand & LowBits(dropped);
  const TWide half = TWide{1} << (dropped - 1);
  if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
  value.Exponent += dropped;
  if (BitLength(kept) > digits) {  // rounded up to the next power of two
    kept >>= 1;
    ++value.Exponent;
  }
  value.Significand = kept;
}

// The double of a value of at most 53 significant bits. The values formed
// here (angles of whole degrees, and sums with a quarter turn) are never
// below 2^-64 in magnitude, so never subnormal; beyond the double's range
// the result is an infinity, as the hardware gives.
constexpr double ToDouble(TExactValue value) {
  const std::uint64_t sign = value.Negative ? std::uint64_t{1} << 63 : 0;
  if (value.Significand == 0) return BitCast<double>(sign);
  const int shift = DoubleDigits - BitLength(value.Significand);
  const auto significand = static_cast<std::uint64_t>(value.Significand << shift);
  const int field = value.Exponent - shift + DoubleFractionBits + DoubleExponentBias;
  if (field >= DoubleExponentField)
    return BitCast<double>(sign | std::uint64_t{DoubleExponentField} << DoubleFractionBits);
  const std::uint64_t fraction = significand & ((std::uint64_t{1} << DoubleFractionBits) - 1);
  return BitCast<double>(sign | std::uint64_t(field) << DoubleFractionBits | fraction);
}

// The double that the hardware gives for an exact result: rounded to the
// long double, then to the double.
constexpr double RoundedTwice(TExactValue value) {
  RoundToDigits(value, LongDoubleDigits);
  RoundToDigits(value, DoubleDigits);
  return ToDouble(value);
}

// A finite double as an exact value.
constexpr TExactValue FromDouble(double x) {
  const auto bits = BitCast<std::uint64_t>(x);
  const auto field = static_cast<int>((bits >> DoubleFractionBits) & DoubleExponentField);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << DoubleFractionBits) - 1);
  TExactValue value;
  value.Negative = (bits >> 63) != 0;
  if (field == 0) {
    value.Significand = fraction;
    value.Exponent = DoubleSmallestExponent;
  } else {
    value.Significand = fraction | std::uint64_t{1} << DoubleFractionBits;
    value.Exponent = field - DoubleExponentBias - DoubleFractionBits;
  }
  return value;
}

// Shifts right, keeping whether any nonzero bit fell off in the lowest bit.
constexpr TWide ShiftRightSticky(TWide value, int shift) {
  if (shift >= 128) return value != 0 ? 1 : 0;
  const TWide sticky = (value & LowBits(shift)) != 0 ? 1 : 0;
  return (value >> shift) | sticky;
}

// The exact sum of two values whose significands have at most 64 bits, or,
// when their exponents lie far apart, the larger one with the smaller one
// reduced to a sticky bit far below the digits that any rounding keeps.
constexpr TExactValue Add(TExactValue a, TExactValue b) {
  if (a.Significand == 0) return b;
  if (b.Significand == 0) return a;
  if (a.Exponent < b.Exponent) std::swap(a, b);
  const int distance = a.Exponent - b.Exponent;
  TWide large = 0;
  TWide small = 0;
  int exponent = 0;
  if (distance <= AlignmentShift) {
    large = a.Significand << distance;
    small = b.Significand;
    exponent = b.Exponent;
  } else {
    large = a.Significand << AlignmentShift;
    small = ShiftRightSticky(b.Significand, distance - AlignmentShift);
    exponent = a.Exponent - AlignmentShift;
  }
  TExactValue sum;
  sum.Exponent = exponent;
  if (a.Negative == b.Negative) {
    sum.Negative = a.Negative;
    sum.Significand = large + small;
  } else if (large >= small) {
    sum.Negative = a.Negative;
    sum.Significand = large - small;
  } else {
    sum.Negative = b.Negative;
    sum.Significand = small - large;
  }
  if (sum.Significand == 0) sum.Negative = false;  // x + (-x) is +0
  return sum;
}

}  // namespace extended_rounding
