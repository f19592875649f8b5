#pragma once

#include <QGuiApplication>
#include <QSize>
#include <memory>

#include "platform/core/Image.h"

namespace harness {

// Owns a drawing surface made on its own, in an owner's client area of the
// given size on the application's screen, as the window's image panel gives
// one to the surface it makes.
class TSurfaceOwner {
 public:
  static constexpr QSize DefaultSize{400, 300};

  // Makes the surface, which the owner frees; a second call frees the first.
  template <typename TSurface>
  TSurface *MakeSurface(QSize size = DefaultSize) {
    const TWinControl area{size.width(), size.height(), qGuiApp->devicePixelRatio()};
    auto surface = std::make_unique<TSurface>(area);
    TSurface *made = surface.get();
    FSurface = std::move(surface);
    return made;
  }

 private:
  std::unique_ptr<TImage> FSurface;
};

}  // namespace harness
