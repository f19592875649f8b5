// The view's angles and their sines and cosines, formed in integers and
// double-double so that every build agrees, against what this machine's
// long double and C library give: equal for every angle the bars can make,
// so that no picture changes.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <numbers>
#include <random>
#include <utility>
#include <vector>

#include "app/StoredChoices.h"
#include "drawing/Angles.h"
#include "drawing/RecentSines.h"
#include "drawing/SineCosine.h"

namespace {

// The angles as the desktop formed them before they were formed in integers.
constexpr long double LongRadiansPerDegree = std::numbers::pi_v<long double> / 180;
constexpr long double LongQuarterTurn = std::numbers::pi_v<long double> / 2;

double HardwareRadians(int degrees) {
  return static_cast<double>(degrees * LongRadiansPerDegree);
}

double HardwarePlusQuarterTurn(double radians) {
  return static_cast<double>(radians + LongQuarterTurn);
}

bool HasX87LongDouble() {
  return std::numeric_limits<long double>::digits == extended_rounding::LongDoubleDigits;
}

std::uint64_t Bits(double x) {
  return std::bit_cast<std::uint64_t>(x);
}

// Every double that the view feeds to sine and cosine: the latitude as the
// scene passes it (the bar's negative), the longitude and the dual's quarter
// turn ahead of it, and the up vector's latitude a quarter turn ahead.
std::vector<double> BarAngles() {
  std::vector<double> angles;
  for (int latitude = LatitudeMin; latitude <= LatitudeMax; ++latitude) {
    const double stored = ToRadians(latitude);
    angles.push_back(-stored);
    angles.push_back(PlusQuarterTurn(-stored));
  }
  for (int longitude = LongitudeMin; longitude <= LongitudeMax; ++longitude) {
    const double stored = ToRadians(longitude);
    angles.push_back(stored);
    angles.push_back(PlusQuarterTurn(stored));
  }
  return angles;
}

TEST(AnglesTest, WholeDegreesAreTheLongDoublesRounding) {
  if (!HasX87LongDouble()) GTEST_SKIP() << "long double is not x87's here";
  // The bars' degrees and far beyond them, the ends of int included.
  constexpr int Span = 1'000'000;
  for (int degrees = -Span; degrees <= Span; ++degrees)
    ASSERT_EQ(Bits(ToRadians(degrees)), Bits(HardwareRadians(degrees))) << degrees;
  for (const int degrees : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
    EXPECT_EQ(Bits(ToRadians(degrees)), Bits(HardwareRadians(degrees))) << degrees;
  EXPECT_EQ(Bits(ToRadians(0)), Bits(0.0));
}

TEST(AnglesTest, AQuarterTurnAheadIsTheLongDoublesSum) {
  if (!HasX87LongDouble()) GTEST_SKIP() << "long double is not x87's here";
  for (int degrees = LongitudeMin; degrees <= LongitudeMax; ++degrees) {
    for (const double radians : {ToRadians(degrees), -ToRadians(degrees)})
      ASSERT_EQ(Bits(PlusQuarterTurn(radians)), Bits(HardwarePlusQuarterTurn(radians))) << degrees;
  }
  // Random doubles: any bits at all, angles of a few turns, and values just
  // around minus a quarter turn, where the sum cancels.
  std::mt19937_64 random(12);
  std::uniform_real_distribution<double> turns(-8 * std::numbers::pi, 8 * std::numbers::pi);
  std::uniform_int_distribution<std::int64_t> steps(-1'000'000, 1'000'000);
  const auto nearMinusQuarter = Bits(-std::numbers::pi / 2);
  constexpr int Draws = 3'000'000;
  for (int i = 0; i < Draws; ++i) {
    for (const double x : {std::bit_cast<double>(random()), turns(random),
                           std::bit_cast<double>(nearMinusQuarter + steps(random))}) {
      if (!std::isfinite(x)) continue;
      ASSERT_EQ(Bits(PlusQuarterTurn(x)), Bits(HardwarePlusQuarterTurn(x))) << std::hexfloat << x;
    }
  }
}

TEST(AnglesTest, AnInfinityOrNaNStaysWhatItIs) {
  constexpr double Infinity = std::numeric_limits<double>::infinity();
  EXPECT_EQ(PlusQuarterTurn(Infinity), Infinity);
  EXPECT_EQ(PlusQuarterTurn(-Infinity), -Infinity);
  EXPECT_TRUE(std::isnan(PlusQuarterTurn(std::numeric_limits<double>::quiet_NaN())));
  EXPECT_EQ(PlusQuarterTurn(std::numeric_limits<double>::max()),
            std::numeric_limits<double>::max());
}

TEST(SineCosineTest, EveryBarAngleIsTheCLibrarys) {
  for (const double angle : BarAngles()) {
    ASSERT_EQ(Bits(Sine(angle)), Bits(std::sin(angle))) << std::hexfloat << angle;
    ASSERT_EQ(Bits(Cosine(angle)), Bits(std::cos(angle))) << std::hexfloat << angle;
  }
}

// Correctly rounded values, worked out at 300 bits: a quarter turn's double
// leaves a cosine of its tiny remainder, which only a reduction by a long π
// finds.
TEST(SineCosineTest, CorrectlyRoundedValuesAndTheLibrarysBeyondTheLimit) {
  struct Case {
    double X;
    double SineOf;
    double CosineOf;
  };
  constexpr double Infinity = std::numeric_limits<double>::infinity();
  for (const Case &c : {Case{0.0, 0.0, 1.0}, Case{-0.0, -0.0, 1.0},
                        Case{0x1.0c152382d7365p-1, 0x1.fffffffffffffp-2, 0x1.bb67ae8584cabp-1},
                        Case{0x1.921fb54442d18p+0, 1.0, 0x1.1a62633145c07p-54},
                        Case{-0x1.921fb54442d18p+0, -1.0, 0x1.1a62633145c07p-54},
                        Case{3.0, 0x1.210386db6d55bp-3, -0x1.fae04be85e5d2p-1},
                        Case{-100.0, 0x1.03425b78c4db8p-1, 0x1.b981dbf665fdfp-1},
                        Case{1e300, std::sin(1e300), std::cos(1e300)}}) {
    EXPECT_EQ(Bits(Sine(c.X)), Bits(c.SineOf)) << std::hexfloat << c.X;
    EXPECT_EQ(Bits(Cosine(c.X)), Bits(c.CosineOf)) << std::hexfloat << c.X;
  }
  EXPECT_TRUE(std::isnan(Sine(Infinity)));
  EXPECT_TRUE(std::isnan(Cosine(std::numeric_limits<double>::quiet_NaN())));
}

// The remembered sines and cosines are the computed ones, bit for bit, in a
// random run of looks at more angles than are remembered (each one found
// again, dropped and computed anew), zeros of both signs and a NaN among them.
TEST(SineCosineTest, RecentSinesAreTheComputedOnes) {
  const std::vector<double> bar = BarAngles();
  std::mt19937_64 random(56);
  std::uniform_int_distribution<std::size_t> anyBarAngle(0, bar.size() - 1);
  std::vector<double> pool = {0.0, -0.0, std::numeric_limits<double>::quiet_NaN()};
  for (int i = 0; i < 4; ++i) pool.push_back(bar[anyBarAngle(random)]);
  std::uniform_int_distribution<std::size_t> anyOfPool(0, pool.size() - 1);
  TRecentSines recent;
  for (int i = 0; i < 10'000; ++i) {
    const double angle = pool[anyOfPool(random)];
    const TSineCosine got = recent.Of(angle);
    ASSERT_EQ(Bits(got.Sine), Bits(Sine(angle))) << std::hexfloat << angle;
    ASSERT_EQ(Bits(got.Cosine), Bits(Cosine(angle))) << std::hexfloat << angle;
  }
}

// glibc's sine and cosine are within an ulp but not always correctly
// rounded: for about 1 argument in 700 of a few turns they differ from ours
// (never for the bars' angles, above). Reported, and held to that: never
// more than an ulp apart, and rare.
TEST(SineCosineTest, RandomArgumentsAgreeWithTheCLibraryNearlyAlways) {
  std::mt19937_64 random(34);
  struct Range {
    double Bound;
    int Draws;
  };
  constexpr int RareInThousand = 5;
  for (const Range range :
       {Range{2 * std::numbers::pi, 1'000'000}, Range{1e5, 200'000}, Range{1e-3, 200'000}}) {
    std::uniform_real_distribution<double> argument(-range.Bound, range.Bound);
    int differing = 0;
    for (int i = 0; i < range.Draws; ++i) {
      const double x = argument(random);
      for (const auto &[ours, library] :
           {std::pair{Sine(x), std::sin(x)}, std::pair{Cosine(x), std::cos(x)}}) {
        if (Bits(ours) == Bits(library)) continue;
        ++differing;
        ASSERT_EQ(std::nextafter(library, ours), ours) << std::hexfloat << x;
      }
    }
    std::printf("|x| <= %g: %d of %d sines and cosines differ from the C library's by an ulp\n",
                range.Bound, differing, 2 * range.Draws);
    EXPECT_LE(differing, 2 * range.Draws / 1000 * RareInThousand);
  }
}

}  // namespace
