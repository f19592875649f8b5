#pragma once

#include "platform/WinControl.h"
#include "platform/paint/CanvasHost.h"
#include "platform/paint/ControlBitmap.h"

// The page's image control: it owns a bitmap, which the page shows at the
// control's top-left corner after each event. The bitmap is created at the
// first use of the canvas, with the control's size at that moment times its
// pixel ratio, and keeps that size. A new control is 105 x 105 pixels until
// aligned. The control is made with new and belongs to its owner from then
// on, as on the desktop.
//
// The pixel ratio is the number of bitmap pixels to a pixel of the control's
// size: at first the screen's device pixel ratio, so that on a high-density
// screen the bitmap has the screen's own pixels. A side of the bitmap is the
// control's side times the ratio, rounded to the nearest whole pixel (a half
// up).
class TImage : private TCanvasHost {
 public:
  explicit TImage(TWinControl *owner);
  virtual ~TImage();
  TImage(const TImage &) = delete;
  TImage &operator=(const TImage &) = delete;

  TCanvas &Canvas();
  const TBitmap &Bitmap() const { return FBitmap.Bitmap(); }

  TWinControl *parentWidget() const { return FOwner; }
  int width() const { return FWidth; }
  int height() const { return FHeight; }
  void resize(int width, int height);

  double PixelRatio() const { return FBitmap.PixelRatio(); }
  // Makes the bitmap anew at the control's size times ratio (> 0), all white,
  // when the ratio differs from the bitmap's; the canvas keeps its pen and
  // brush.
  void SetPixelRatio(double ratio);

 private:
  TColor SystemColor(TColor color) const override;
  void BitmapChanged() override {}  // the page shows the bitmap after each event

  TWinControl *FOwner;
  int FWidth;
  int FHeight;
  TControlBitmap FBitmap;
};
