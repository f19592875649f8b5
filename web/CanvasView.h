#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Image.h"

// The page's view of an image control: the canvas element, which the page's
// script fills from Pixels after each event, as the desktop's view paints
// the bitmap. The script hands mouse and touch events to the page's
// handlers, which keep no state of their own; the bitmap is shown whole
// after each event, so a change asks for nothing.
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
  // pixel's bytes in the order red, green, blue, alpha; valid until the next
  // call.
  const std::uint8_t *Pixels();
  int PictureWidth() const;
  int PictureHeight() const;

 private:
  TColor SystemColor(TColor color) const override;
  void BitmapReplaced() override {}
  void BitmapChanged() override {}
  void ImageGone() override { FImage = nullptr; }

  struct TColorSwap {
    std::uint32_t Shown;
    std::uint32_t As;
  };

  TImage *FImage = nullptr;
  std::optional<TColorSwap> FSwap;
  std::vector<std::uint32_t> FPixels;
};
