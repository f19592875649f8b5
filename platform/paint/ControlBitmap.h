#pragma once

#include <cmath>
#include <memory>

#include "platform/paint/Bitmap.h"
#include "platform/paint/Canvas.h"
#include "platform/paint/CanvasHost.h"
#include "platform/paint/Colors.h"

// An image control's bitmap and the canvas that draws on it, shared by the
// desktop's control and the page's. The bitmap has the control's size times
// the pixel ratio (bitmap pixels to a pixel of the control's size); a side is
// rounded to the nearest whole pixel, a half up.
class TControlBitmap {
 public:
  explicit TControlBitmap(TCanvasHost &host) : FHost(host) {}
  TControlBitmap(const TControlBitmap &) = delete;
  TControlBitmap &operator=(const TControlBitmap &) = delete;

  static int ScaledSide(int side, double ratio) {
    return static_cast<int>(std::lround(side * ratio));
  }

  // Whether the bitmap and its canvas have been made.
  bool HasCanvas() const { return FCanvas != nullptr; }
  // The canvas; its first use makes the bitmap at width x height times
  // firstRatio (the screen's ratio, as the control has it).
  TCanvas &Canvas(int width, int height, double firstRatio) {
    if (!FCanvas) {
      MakeBitmap(width, height, firstRatio);
      FCanvas = std::make_unique<TCanvas>(FBitmap, &FHost);
    }
    return *FCanvas;
  }
  // Only once the canvas has been made.
  TCanvas &Canvas() { return *FCanvas; }
  TBitmap &Bitmap() { return FBitmap; }
  const TBitmap &Bitmap() const { return FBitmap; }
  double PixelRatio() const { return FPixelRatio; }

  // Makes the bitmap anew at width x height times ratio (> 0), all white,
  // when there is none yet or its ratio or size differs; the canvas keeps
  // its pen and brush. Returns whether a new bitmap was made.
  bool SetPixelRatio(int width, int height, double ratio) {
    if (!(ratio > 0)) return false;
    const bool sameSize = FBitmap.Width() == ScaledSide(width, ratio) &&
                          FBitmap.Height() == ScaledSide(height, ratio);
    if (FCanvas && ratio == FPixelRatio && sameSize) return false;
    if (FCanvas) {
      MakeBitmap(width, height, ratio);
      FCanvas->ForgetPixels();
    } else {
      Canvas(width, height, ratio);
    }
    return true;
  }

 private:
  // The canvas refers to FBitmap itself, which takes the new pixels in place.
  void MakeBitmap(int width, int height, double ratio) {
    FPixelRatio = ratio;
    FBitmap = TBitmap(ScaledSide(width, ratio), ScaledSide(height, ratio), WhitePixel);
  }

  static constexpr std::uint32_t WhitePixel = ColorToPixel(clWhite);

  TCanvasHost &FHost;
  TBitmap FBitmap;
  std::unique_ptr<TCanvas> FCanvas;
  double FPixelRatio = 1;
};
