#pragma once

#include <string>

// A number to three decimals, as printf("%.3f") writes it in the C locale,
// whatever the program's locale: the exact value rounded, halves to even
// ("12.500", "-0.062", "nan").
//
// Written here because the page's C++ library has no std::to_chars for
// floating point. The product by 1000 is exact in long double on every
// build (a double's 53 bits times 1000's odd part, 125, take at most 60
// bits: x86's extended format holds 64, WebAssembly's quadruple 113), so
// that rounding it to a whole number rounds the exact value, and every
// build writes the same digits. For lengths on a sheet (below 9e15).
std::string Thousandths(double value);
