#pragma once

#include "platform/paint/Colors.h"
#include "platform/paint/Rect.h"

// What a canvas asks of the control that shows its bitmap.
class TCanvasHost {
 public:
  // The plain RGB colour (0x00BBGGRR) that a system colour stands for now.
  virtual TColor SystemColor(TColor color) const = 0;
  // The pixels of box (within the bitmap, perhaps empty) may have changed
  // and are to be shown again; said after every drawing operation, so the
  // host coalesces. No pixel outside the box has changed.
  virtual void BitmapChanged(const TRect &box) = 0;

 protected:
  ~TCanvasHost() = default;
};
