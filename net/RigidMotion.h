#pragma once

#include "drawing/Vector3.h"

// A turn (scaled or not) and a shift in space: p goes to Turn p + Shift.
struct TRigidMotion {
  double Turn[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  TVector3 Shift;

  TVector3 operator()(TVector3 p) const {
    return {Turn[0][0] * p.X + Turn[0][1] * p.Y + Turn[0][2] * p.Z + Shift.X,
            Turn[1][0] * p.X + Turn[1][1] * p.Y + Turn[1][2] * p.Z + Shift.Y,
            Turn[2][0] * p.X + Turn[2][1] * p.Y + Turn[2][2] * p.Z + Shift.Z};
  }
};
