#pragma once

#include <functional>

#include "platform/core/AlignKind.h"
#include "platform/paint/Bitmap.h"
#include "platform/paint/Canvas.h"
#include "platform/paint/CanvasHost.h"
#include "platform/paint/Colors.h"
#include "platform/paint/ControlBitmap.h"
#include "platform/paint/Rect.h"

// The contract between the drawing core and a front end. Everything that
// draws (the plane plotter, the spatial view, the scene) knows only the
// image control below, which needs no toolkit; a front end shows one with a
// small view of its own and knows nothing of what is drawn:
//
//   core (this header, Qt-free)            front end (one view per front end)
//   ---------------------------            ----------------------------------
//   TWinControl  the owner's client area <- the view fills it from its panel
//   TImage       bitmap, size, alignment,   TImageHost, implemented by the view:
//                pixel ratio, mouse slots -> BitmapReplaced: take the new pixels
//                                          -> BitmapChanged: show a box again
//                                          <- SystemColor: the desktop's colours
//                SetSize, MouseDown/Move/Up <- the view's size and mouse events
//                MouseLost                 <- the mouse taken by another window
//
// The desktop's view is TImageView (platform/ImageView.h), a widget that
// paints the bitmap through a QImage sharing its pixels; the page's is
// TCanvasView (web/CanvasView.h), whose pixels the page's script puts on its
// canvas element after each event. A second surface needs a second TImage
// and a second view, nothing else.

// A windowed control as an image control sees its owner: the client area it
// gives an aligned control, in its own pixels, and the device pixel ratio of
// the screen it is on. Plain values, filled by the front end from its panel.
struct TWinControl {
  int ClientWidth = 0;
  int ClientHeight = 0;
  double DevicePixelRatio = 1;
};

// The mouse buttons an image control reports.
enum TMouseButton : unsigned char { mbLeft, mbRight, mbMiddle };

// The mouse buttons held down at a move, a set of the flags below.
using TShiftState = unsigned char;
enum TShiftFlag : TShiftState { ssLeft = 1 << 0, ssRight = 1 << 1, ssMiddle = 1 << 2 };

// What the front end's view of an image control does for it. The view
// attaches itself with TImage::SetHost; every call comes on the thread that
// draws.
class TImageHost {
 public:
  // The plain RGB colour (0x00BBGGRR) that a system colour stands for now.
  virtual TColor SystemColor(TColor color) const = 0;
  // The bitmap was made anew (first use of the canvas, a new pixel ratio):
  // its pixels are elsewhere now and all of it is to be shown.
  virtual void BitmapReplaced() = 0;
  // The bitmap's pixels within box (perhaps empty) may have changed, and
  // none outside it; said after every drawing operation, so the view
  // coalesces the boxes and shows again only what they cover.
  virtual void BitmapChanged(const TRect &box) = 0;
  // The image control is being destroyed: the view forgets it.
  virtual void ImageGone() = 0;

 protected:
  ~TImageHost() = default;
};

// The image control: it owns a bitmap and the canvas that draws on it, which
// its view shows at its top-left corner. The bitmap is created at the first
// use of the canvas, with the control's size at that moment times its pixel
// ratio, and keeps that size until SetPixelRatio makes it anew. A new
// control is 105 x 105 pixels until aligned or sized.
//
// The pixel ratio is the number of bitmap pixels to a pixel of the control's
// size: at first the owner's device pixel ratio, so that on a high-density
// screen the bitmap has the screen's own pixels and shows sharp. A side of
// the bitmap is the control's side times the ratio, rounded to the nearest
// whole pixel (a half up).
class TImage : private TCanvasHost {
 public:
  explicit TImage(const TWinControl &owner);
  virtual ~TImage();
  TImage(const TImage &) = delete;
  TImage &operator=(const TImage &) = delete;

  TCanvas &Canvas() {
    if (!FBitmap.HasCanvas()) MakeCanvas();
    return FBitmap.Canvas();
  }
  // Empty until the canvas has been used.
  const TBitmap &Bitmap() const { return FBitmap.Bitmap(); }

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  // The control's size, as its view reports it; the bitmap keeps its own.
  void SetSize(int width, int height);
  // Where the control sits in its owner. The owner holds no other aligned
  // control: alClient gives it the owner's whole client area at once, alTop
  // and alBottom its width, alLeft and alRight its height.
  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign align);

  double PixelRatio() const { return FBitmap.PixelRatio(); }
  // Makes the bitmap anew at the control's size times ratio (> 0), all white,
  // when the ratio or that size differs from the bitmap's; the canvas keeps
  // its pen and brush.
  void SetPixelRatio(double ratio);

  // The view that shows the control, or none.
  void SetHost(TImageHost *host) { FHost = host; }

  // The mouse's events on the control, at a pixel of the control's size,
  // hooked by whoever handles them; moves come with or without a button
  // held, and say which are held. The view calls the matching operation
  // below for each event.
  std::function<void(TMouseButton button, int x, int y)> OnMouseDown;
  std::function<void(TShiftState shift, int x, int y)> OnMouseMove;
  std::function<void(TMouseButton button, int x, int y)> OnMouseUp;
  // The control will hear no release of a button pressed on it: the mouse
  // went to another window, a popup or a dialog, or the window lost the focus.
  std::function<void()> OnMouseLost;
  void MouseDown(TMouseButton button, int x, int y);
  void MouseMove(TShiftState shift, int x, int y);
  void MouseUp(TMouseButton button, int x, int y);
  void MouseLost();

 private:
  TColor SystemColor(TColor color) const override;
  void BitmapChanged(const TRect &box) override;
  void MakeCanvas();

  TWinControl FOwner;
  int FWidth;
  int FHeight;
  TAlign FAlign = alNone;
  TImageHost *FHost = nullptr;
  TControlBitmap FBitmap;
};
