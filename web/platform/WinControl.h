#pragma once

#include <memory>
#include <vector>

class TImage;

// A windowed control of the page, which owns and parents the controls made
// inside it: here the image panel's client area, of a size the page gives in
// its own pixels, on a screen of the given device pixel ratio.
class TWinControl {
 public:
  TWinControl(int width, int height, double devicePixelRatio);
  ~TWinControl();
  TWinControl(const TWinControl &) = delete;
  TWinControl &operator=(const TWinControl &) = delete;

  int width() const { return FWidth; }
  int height() const { return FHeight; }
  double devicePixelRatioF() const { return FDevicePixelRatio; }

  // Takes the control into the owner's care; the owner frees it.
  void InsertControl(std::unique_ptr<TImage> control);

 private:
  int FWidth;
  int FHeight;
  double FDevicePixelRatio;
  std::vector<std::unique_ptr<TImage>> FControls;
};
