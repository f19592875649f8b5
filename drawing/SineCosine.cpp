// Correctly rounded sine and cosine in double-double arithmetic. A correctly
// rounded result is the one answer every build can agree on without sharing
// a C library, and the desktop's glibc gives it for all but a tiny fraction
// of arguments; a table of the bars' angles would have served the bars alone.
//
// The argument is reduced by the nearest multiple of π/2, held in four
// doubles (about 210 bits), so that even an argument a hair from a multiple
// keeps its remainder to double-double accuracy; the remainder's sine or
// cosine is summed by its Taylor series in double-double (about 104 bits),
// and the sum is rounded once. The result can round the other way only when
// the exact value lies within about 2^-100 of halfway between two doubles.
#include "drawing/SineCosine.h"

#include <cmath>

namespace {

struct TDoubleDouble {
  double Hi = 0;
  double Lo = 0;
};

// π/2 = HalfPi[0] + HalfPi[1] + HalfPi[2] + HalfPi[3], each part the double
// nearest to what the parts before it leave.
constexpr double HalfPi[] = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54, -0x1.f1976b7ed8fbcp-110,
                             0x1.4cf98e804177dp-164};
constexpr double TwoOverPi = 0x1.45f306dc9c883p-1;
// A Taylor term this much smaller than the sum no longer changes its
// double-double value; no series needs more terms than the limit.
constexpr double NegligibleTerm = 0x1p-110;
constexpr int MaxTerms = 40;

TDoubleDouble TwoSum(double a, double b) {
  const double sum = a + b;
  const double bPart = sum - a;
  return {sum, (a - (sum - bPart)) + (b - bPart)};
}

// For |a| >= |b|.
TDoubleDouble FastTwoSum(double a, double b) {
  const double sum = a + b;
  return {sum, b - (sum - a)};
}

TDoubleDouble TwoProduct(double a, double b) {
  const double product = a * b;
  return {product, std::fma(a, b, -product)};
}

TDoubleDouble Add(TDoubleDouble x, TDoubleDouble y) {
  TDoubleDouble high = TwoSum(x.Hi, y.Hi);
  const TDoubleDouble low = TwoSum(x.Lo, y.Lo);
  high.Lo += low.Hi;
  high = FastTwoSum(high.Hi, high.Lo);
  high.Lo += low.Lo;
  return FastTwoSum(high.Hi, high.Lo);
}

TDoubleDouble Negated(TDoubleDouble x) {
  return {-x.Hi, -x.Lo};
}

TDoubleDouble Multiply(TDoubleDouble x, TDoubleDouble y) {
  TDoubleDouble product = TwoProduct(x.Hi, y.Hi);
  product.Lo += x.Hi * y.Lo + x.Lo * y.Hi;
  return FastTwoSum(product.Hi, product.Lo);
}

TDoubleDouble Divide(TDoubleDouble x, double d) {
  const double first = x.Hi / d;
  const TDoubleDouble back = TwoProduct(first, d);
  TDoubleDouble rest = TwoSum(x.Hi, -back.Hi);
  rest.Lo -= back.Lo;
  rest.Lo += x.Lo;
  const double second = (rest.Hi + rest.Lo) / d;
  return FastTwoSum(first, second);
}

// The remainder x - quadrant·π/2, in [-π/4, π/4] give or take a rounding.
TDoubleDouble Reduced(double x, int &quadrant) {
  const double multiple = std::nearbyint(x * TwoOverPi);
  quadrant = static_cast<int>(multiple);
  TDoubleDouble remainder{x, 0};
  for (const double part : HalfPi) remainder = Add(remainder, Negated(TwoProduct(multiple, part)));
  return remainder;
}

// Σ (-1)^k r^(2k+first) / (2k+first)!: the sine for first = 1, the cosine
// for first = 0.
double Series(TDoubleDouble r, int first) {
  const TDoubleDouble square = Multiply(r, r);
  TDoubleDouble term = first == 1 ? r : TDoubleDouble{1, 0};
  TDoubleDouble sum = term;
  for (int n = first + 2, count = 0; count < MaxTerms; n += 2, ++count) {
    term = Divide(Negated(Multiply(term, square)), static_cast<double>(n - 1) * n);
    if (std::fabs(term.Hi) <= NegligibleTerm * std::fabs(sum.Hi)) break;
    sum = Add(sum, term);
  }
  return sum.Hi;  // the nearest double to Hi + Lo, as FastTwoSum leaves it
}

bool Exact(double x) {
  return std::fabs(x) <= SineCosineExactLimit;  // false for NaN too
}

// The sine (cosine) of x as the sine or cosine of its remainder: a quarter
// turn more turns sine into cosine and cosine into minus sine.
double Evaluate(double x, int quarterTurnsAhead) {
  int quadrant = 0;
  const TDoubleDouble r = Reduced(x, quadrant);
  switch ((quadrant + quarterTurnsAhead) & 3) {
    case 0:
      return Series(r, 1);
    case 1:
      return Series(r, 0);
    case 2:
      return -Series(r, 1);
    default:
      return -Series(r, 0);
  }
}

}  // namespace

double Sine(double x) {
  if (!Exact(x)) return std::sin(x);
  if (x == 0) return x;  // keeps the zero's sign, as sin does
  return Evaluate(x, 0);
}

double Cosine(double x) {
  if (!Exact(x)) return std::cos(x);
  if (x == 0) return 1;
  return Evaluate(x, 1);
}
