#include "platform/core/Image.h"

namespace {

// The size of a control that has not been aligned or sized yet.
constexpr int DefaultSize = 105;
// The system colours of a control that no view shows: black text on a light
// grey face, as the page shows them.
constexpr TColor UnshownWindowText = clBlack;
constexpr TColor UnshownButtonFace = 0x00F0F0F0;

}  // namespace

TImage::TImage(const TWinControl &owner)
    : FOwner(owner), FWidth(DefaultSize), FHeight(DefaultSize), FBitmap(*this) {}

TImage::~TImage() {
  if (FHost) FHost->ImageGone();
}

void TImage::MakeCanvas() {
  FBitmap.Canvas(FWidth, FHeight, FOwner.DevicePixelRatio);
  if (FHost) FHost->BitmapReplaced();
}

void TImage::SetSize(int width, int height) {
  FWidth = width;
  FHeight = height;
}

void TImage::SetAlign(TAlign align) {
  FAlign = align;
  if (align == alClient || align == alTop || align == alBottom) FWidth = FOwner.ClientWidth;
  if (align == alClient || align == alLeft || align == alRight) FHeight = FOwner.ClientHeight;
}

void TImage::SetPixelRatio(double ratio) {
  if (!FBitmap.SetPixelRatio(FWidth, FHeight, ratio)) return;
  if (FHost) FHost->BitmapReplaced();
}

void TImage::MouseDown(TMouseButton button, int x, int y) {
  if (OnMouseDown) OnMouseDown(button, x, y);
}

void TImage::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(shift, x, y);
}

void TImage::MouseUp(TMouseButton button, int x, int y) {
  if (OnMouseUp) OnMouseUp(button, x, y);
}

void TImage::MouseLost() {
  if (OnMouseLost) OnMouseLost();
}

TColor TImage::SystemColor(TColor color) const {
  if (FHost) return FHost->SystemColor(color);
  return color == clWindowText ? UnshownWindowText : UnshownButtonFace;
}

void TImage::BitmapChanged(const TRect &box) {
  if (FHost) FHost->BitmapChanged(box);
}
