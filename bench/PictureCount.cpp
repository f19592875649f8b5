// Draws one view of the scene again and again on a surface of its own, with
// no window, no toolkit and none of the libraries the window links: a run
// for callgrind, whose instruction counts do not depend on the machine's
// load. (The benchmark links the viewer, whose video encoders load a library
// that times itself at start with an instruction Valgrind does not know.)
//
//   vorlane-picture-count [--floor | --turn] SOLID OPTION LATITUDE LONGITUDE ZOOM PICTURES
//
// SOLID 1..5 and OPTION 0..3 as the benchmark names them, the body's edges on
// and the common faces painted; ZOOM 1..4, the surface of a screen of that
// ratio. With --floor the picture is drawn once and then, PICTURES times,
// only its floor: one fill of the background and the picture's runs of
// equal pixels, each set by one fill of the run. With --turn each picture
// after the first turns the longitude a degree on, as a step of the bar
// does, from LONGITUDE round: the same picture drawn again and again is one
// whose every branch the processor has learnt, where a dragged bar's never
// repeats (see docs/speed.md).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/Catalogue.h"
#include "app/ControlChoices.h"
#include "app/ModeByte.h"
#include "app/Scene.h"
#include "app/SceneColors.h"
#include "app/StoredSettings.h"
#include "drawing/MyImage.h"
#include "platform/paint/PaintSpan.h"

namespace {

constexpr int MaxZoom = 4;
constexpr int MaxPictures = 1000000;
constexpr char Usage[] =
    "usage: vorlane-picture-count [--floor | --turn] SOLID(1-5) OPTION(0-3) LATITUDE LONGITUDE "
    "ZOOM(1-4) PICTURES\n";

// A whole decimal number within low..high, or nothing.
bool ParseWithin(const char *text, int low, int high, int &value) {
  char *end = nullptr;
  const long parsed = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || parsed < low || parsed > high) return false;
  value = static_cast<int>(parsed);
  return true;
}

struct TRun {
  int Row;
  int Left;
  int Count;
  std::uint32_t Pixel;
};

// The picture's runs of equal pixels other than the background's.
std::vector<TRun> PictureRuns(const TBitmap &bitmap, std::uint32_t background) {
  std::vector<TRun> runs;
  for (int y = 0; y < bitmap.Height(); ++y) {
    const std::uint32_t *row = bitmap.Row(y);
    for (int x = 0; x < bitmap.Width();) {
      int end = x + 1;
      while (end < bitmap.Width() && row[end] == row[x]) ++end;
      if (row[x] != background) runs.push_back({y, x, end - x, row[x]});
      x = end;
    }
  }
  return runs;
}

// What any way of drawing the picture must at least do. Kept a call of its
// own, so that callgrind can count it alone.
[[gnu::noinline]] void DrawFloor(TMyImage &image, const std::vector<TRun> &runs) {
  image.FillWith(BackgroundColor);
  TBitmap &bitmap = image.Canvas().Bitmap();
  for (const TRun &run : runs) FillPixels(bitmap.Row(run.Row) + run.Left, run.Count, run.Pixel);
}

}  // namespace

int main(int argc, char **argv) {
  const bool floor = argc > 1 && std::strcmp(argv[1], "--floor") == 0;
  const bool turn = argc > 1 && std::strcmp(argv[1], "--turn") == 0;
  const int first = floor || turn ? 2 : 1;
  TControlChoices view;
  int solid = 0;
  int zoom = 0;
  int pictures = 0;
  if (argc - first != 6 || !ParseWithin(argv[first], 1, SolidCount, solid) ||
      !ParseWithin(argv[first + 1], 0, OptionCount - 1, view.OptionItem) ||
      !ParseWithin(argv[first + 2], LatitudeMin, LatitudeMax, view.Latitude) ||
      !ParseWithin(argv[first + 3], LongitudeMin, LongitudeMax, view.Longitude) ||
      !ParseWithin(argv[first + 4], 1, MaxZoom, zoom) ||
      !ParseWithin(argv[first + 5], 1, MaxPictures, pictures)) {
    std::fputs(Usage, stderr);
    return 2;
  }
  view.SolidItem = solid - 1;
  view.BodyEdges = true;
  view.PaintCommon = true;

  TScene scene;
  scene.ComputeRadii();
  TMyImage &image =
      scene.MakeSurface({StoredSurfaceBounds.width(), StoredSurfaceBounds.height(), 1});
  image.Clear();
  image.SetResolution(zoom);
  scene.ChooseView(view);
  scene.DrawScene();
  if (floor) {
    const std::vector<TRun> runs = PictureRuns(image.Bitmap(), ColorToPixel(BackgroundColor));
    std::size_t pixels = 0;
    for (const TRun &run : runs) pixels += static_cast<std::size_t>(run.Count);
    for (int picture = 0; picture < pictures; ++picture) DrawFloor(image, runs);
    std::printf("%d x %d, %zu pixels set in %zu runs\n", image.Bitmap().Width(),
                image.Bitmap().Height(), pixels, runs.size());
    return 0;
  }
  int longitude = view.Longitude;
  for (int picture = 0; picture < pictures; ++picture) {
    if (turn) {
      longitude = LongitudeAfterTurnStep(longitude);
      scene.ChooseAngles(view.Latitude, longitude);
    }
    scene.DrawScene();
  }
  std::printf("%d x %d", image.Bitmap().Width(), image.Bitmap().Height());
  if (turn) std::printf(", turned to longitude %d", longitude);
  std::printf("\n");
  return 0;
}
