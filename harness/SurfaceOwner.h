#pragma once

#include <QSize>
#include <QWidget>

namespace harness {

// A plain widget that owns a drawing surface made inside it. It is sized and
// showing before the surface is made, as the image panel is when the window
// makes its surface, so that the surface takes its size at once.
class TSurfaceOwner : public QWidget {
 public:
  static constexpr QSize DefaultSize{400, 300};

  // Sizes and shows the owner, then makes the surface, which the owner frees.
  template <typename TSurface>
  TSurface *MakeSurface(QSize size = DefaultSize) {
    resize(size);
    show();
    return new TSurface(this);
  }
};

}  // namespace harness
