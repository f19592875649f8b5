#pragma once

#include <array>
#include <cstdint>

// The sine and cosine of one angle.
struct TSineCosine {
  double Sine = 0;
  double Cosine = 0;
};

// The sines and cosines of the last few angles a view was turned to, so that
// their series are not summed again. A picture turns the view to at most four
// angles (the latitude, the up vector's a quarter turn ahead of it, the
// longitude and, for the dual, a quarter turn ahead of that), and a step of a
// bar changes only one of the bars' two angles: the other's results are met
// again. The entry used least recently makes room for a new angle.
class TRecentSines {
 public:
  // Bit for bit Sine(angle) and Cosine(angle).
  TSineCosine Of(double angle);

 private:
  static constexpr int Capacity = 4;
  struct TEntry {
    std::uint64_t AngleBits = 0;
    TSineCosine Value;
    std::uint64_t LastUse = 0;  // 0: never filled
  };
  std::array<TEntry, Capacity> FEntries{};
  std::uint64_t FUses = 0;
};
