#pragma once

#include <memory>

#include "platform/WinControl.h"
#include "platform/paint/Bitmap.h"
#include "platform/paint/Canvas.h"
#include "platform/paint/CanvasHost.h"

// The page's image control: it owns a bitmap, which the page shows at the
// control's top-left corner after each event. The bitmap is created at the
// first use of the canvas, with the control's size at that moment, and keeps
// that size. A new control is 105 x 105 pixels until aligned. The control is
// made with new and belongs to its owner from then on, as on the desktop.
class TImage : private TCanvasHost {
 public:
  explicit TImage(TWinControl *owner);
  virtual ~TImage();
  TImage(const TImage &) = delete;
  TImage &operator=(const TImage &) = delete;

  TCanvas &Canvas();
  const TBitmap &Bitmap() const { return FBitmap; }

  TWinControl *parentWidget() const { return FOwner; }
  int width() const { return FWidth; }
  int height() const { return FHeight; }
  void resize(int width, int height);

 private:
  TColor SystemColor(TColor color) const override;
  void BitmapChanged() override {}  // the page shows the bitmap after each event

  TWinControl *FOwner;
  int FWidth;
  int FHeight;
  TBitmap FBitmap;
  std::unique_ptr<TCanvas> FCanvas;
};
