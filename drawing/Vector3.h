#pragma once

// A point or a direction in model space.
struct TVector3 {
  double X = 0;
  double Y = 0;
  double Z = 0;

  friend constexpr bool operator==(const TVector3 &, const TVector3 &) = default;
};
