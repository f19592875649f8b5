// The functions the page's script calls when it is printed: the picture
// drawn anew for the paper, at the paper's resolution rather than the
// screen's, with white where the screen has the picture's pale cyan, as
// the desktop's handouts on 白. It lives from the print's start to its end.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <memory>

#include "platform/paint/Colors.h"
#include "web/PageMain.h"
#include "web/ViewFragment.h"

namespace {

std::unique_ptr<TPageMain> Print;

}  // namespace

extern "C" {

// Draws the view of the fragment on a surface of width x height pixels, as
// the page's own surface at a device pixel ratio of 1, at the zoom at which
// every view of its solid just fits the shorter side: the figure as large as
// the paper allows, and as large for every view of it. Returns that zoom.
EMSCRIPTEN_KEEPALIVE double PrintDraw(int width, int height, const char *fragment) {
  Print = std::make_unique<TPageMain>(width, height, 1, 1, ReadFragment(fragment));
  const double zoom = std::min(width, height) / (2 * Print->Scene().FigureRadius());
  Print->SetZoom(zoom);
  Print->ShowBackgroundAs(clWhite);
  return zoom;
}

// The picture: width x height pixels of 4 bytes, red, green, blue, alpha;
// valid until the next call.
EMSCRIPTEN_KEEPALIVE const unsigned char *PrintPixels() {
  return Print ? Print->Pixels() : nullptr;
}
EMSCRIPTEN_KEEPALIVE int PrintWidth() {
  return Print ? Print->PictureWidth() : 0;
}
EMSCRIPTEN_KEEPALIVE int PrintHeight() {
  return Print ? Print->PictureHeight() : 0;
}

// The print is over: its surface's memory is given back.
EMSCRIPTEN_KEEPALIVE void PrintRelease() {
  Print.reset();
}

}  // extern "C"
