#pragma once

#include "platform/paint/Colors.h"

// What a canvas asks of the control that shows its bitmap.
class TCanvasHost {
 public:
  // The plain RGB colour (0x00BBGGRR) that a system colour stands for now.
  virtual TColor SystemColor(TColor color) const = 0;
  // The bitmap has changed and is to be shown again; said after every
  // drawing operation, so the host coalesces.
  virtual void BitmapChanged() = 0;

 protected:
  ~TCanvasHost() = default;
};
