/*
 * Writes a number to three decimals by rounding its thousandfold to a whole number and splitting
 * that into digits.
 */
#include "net/Thousandths.h"

#include <cmath>
#include <limits>

namespace {

constexpr long double Scale = 1000;
constexpr long long Decimals = 1000;
// A double times 1000 in 53 + 7 bits, exactly.
static_assert(std::numeric_limits<long double>::digits >= 60);

}  // namespace

std::string Thousandths(double value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  // The default rounding mode rounds halves to even.
  const long double rounded = std::nearbyint(static_cast<long double>(value) * Scale);
  const long long whole = static_cast<long long>(std::fabs(rounded));
  std::string fraction = std::to_string(whole % Decimals);
  // Pads with leading zeros: 2.007 gives 2007, then 2 and "7", written as "2.007".
  fraction.insert(0, 3 - fraction.size(), '0');
  // The sign comes from the rounded value, where a negative zero keeps it: -0.0001 gives "-0.000".
  return (std::signbit(rounded) ? "-" : "") + std::to_string(whole / Decimals) + "." + fraction;
}
