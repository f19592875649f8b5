// Prints the window's stored client size and where the drawing surface lies
// in the client area, as one line of whole pixels for scripts to read:
//   CLIENT_WIDTH CLIENT_HEIGHT SURFACE_LEFT SURFACE_TOP SURFACE_WIDTH SURFACE_HEIGHT
#include <cstdio>

#include "app/StoredSettings.h"

int main() {
  const QRect surface = StoredSurfaceBounds.translated(PanelImageBounds.topLeft());
  std::printf("%d %d %d %d %d %d\n", StoredClientSize.width(), StoredClientSize.height(),
              surface.left(), surface.top(), surface.width(), surface.height());
  return 0;
}
