#pragma once

#include "drawing/MyImage3.h"

// The drawing surface that the main window creates inside its image panel.
class TMyImage : public TMyImage3 {
 public:
  explicit TMyImage(const TWinControl &owner) : TMyImage3(owner) {}
};
