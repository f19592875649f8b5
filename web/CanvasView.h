#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Image.h"
#include "platform/paint/Rect.h"

// The page's view of an image control: the canvas element, which the page's
// script fills from Pixels after each event, as the desktop's view paints
// the bitmap. The script hands mouse and touch events to the page's
// handlers, which keep no state of their own.
//
// The view keeps a full-size mirror of the bitmap in the canvas's byte
// order, and converts again only the box the drawing operations said they
// changed; the script puts on the canvas only the box that TakeChange gives.
// A new image, a new bitmap or size, or a new colour swap converts it all.
class TCanvasView : private TImageHost {
 public:
  TCanvasView() = default;
  ~TCanvasView();
  TCanvasView(const TCanvasView &) = delete;
  TCanvasView &operator=(const TCanvasView &) = delete;

  // Shows image from now on; the view does not own it.
  void Show(TImage &image);

  // From now on the bitmap's pixels of colour shown are given as colour as
  // (plain RGB colours): a print has white where the screen has the
  // picture's background, and the figure's own colours.
  void ShowColorAs(TColor shown, TColor as);

  // The bitmap as the canvas takes it: the bitmap's own colours, each
  // pixel's bytes in the order red, green, blue, alpha, Width x Height
  // pixels; null without an image. Valid until the next call.
  const std::uint8_t *Pixels();
  int PictureWidth() const;
  int PictureHeight() const;
  // The box of the pixels that Pixels has given anew since the last call:
  // what the canvas element must take again to show the bitmap as it is.
  TRect TakeChange();

 private:
  TColor SystemColor(TColor color) const override;
  void BitmapReplaced() override { FWhole = true; }
  void BitmapChanged(const TRect &box) override { FPending = United(FPending, box); }
  void ImageGone() override { FImage = nullptr; }
  void Convert(const TBitmap &bitmap, const TRect &box);

  struct TColorSwap {
    std::uint32_t Shown;
    std::uint32_t As;
  };

  TImage *FImage = nullptr;
  std::optional<TColorSwap> FSwap;
  std::vector<std::uint32_t> FPixels;  // the mirror, FWidth x FHeight
  int FWidth = 0;
  int FHeight = 0;
  bool FWhole = true;  // the mirror is to be converted whole
  TRect FPending;      // changed in the bitmap, not yet converted
  TRect FUntaken;      // converted, not yet taken by the script
};
