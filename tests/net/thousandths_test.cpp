// The SVG's numbers: Thousandths writes what the standard library's
// std::to_chars writes to three decimals (the desktop's C++ library has it;
// the page's has not), for the halves that round to even, for tiny negative
// numbers, and for random lengths on a sheet.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "net/Thousandths.h"

namespace {

std::string ByToChars(double value) {
  char buffer[64];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
  return std::string(buffer, end);
}

TEST(Thousandths, WritesWhatToCharsWrites) {
  const double cases[] = {0,        -0.0,         0.0625,    -0.0625,           0.1875,
                          0.0005,   -0.0005,      0.00049,   -0.0001,           12.5,
                          297,      215.9,        279.4,     2.1166666,         1e-300,
                          999.9995, 1e9 + 0.0625, -123.4565, 0.2645833333333333};
  for (double value : cases) EXPECT_EQ(Thousandths(value), ByToChars(value)) << value;
}

TEST(Thousandths, SaysWhatIsNoNumber) {
  EXPECT_EQ(Thousandths(std::numeric_limits<double>::quiet_NaN()), "nan");
  EXPECT_EQ(Thousandths(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_EQ(Thousandths(-std::numeric_limits<double>::infinity()), "-inf");
}

// Lengths on a sheet, and the binary fractions among them whose thousandths
// end in an exact half.
TEST(Thousandths, WritesRandomLengthsAsToChars) {
  std::mt19937_64 random(19);
  std::uniform_real_distribution<double> length(-2000, 2000);
  std::uniform_int_distribution<int> sixteenths(-32000, 32000);
  for (int i = 0; i < 200000; ++i) {
    const double value = i % 2 ? length(random) : sixteenths(random) / 16.0;
    ASSERT_EQ(Thousandths(value), ByToChars(value)) << value;
    const double half = (2 * sixteenths(random) + 1) / 2000.0;
    ASSERT_EQ(Thousandths(half), ByToChars(half)) << half;
  }
}

}  // namespace
