// The quick ways of the drawing path against the plain ones they stand in
// for, over whole pictures: every solid and option, the body's edges on and
// the common faces painted, on a grid of angles at zooms 1 to 4. Two scenes
// draw each view, one by the quick way and one by the plain one, and the
// two surfaces must be the same pixel for pixel: the hatch found row by row
// or by the full walk, and the strokes inside the surface (the thin pen, the
// body's edges and the faces turned away at every zoom) by the walks made
// for their pens or by the general stroke raster.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "app/Catalogue.h"
#include "app/ControlChoices.h"
#include "app/ModeByte.h"
#include "app/Scene.h"
#include "app/StoredSettings.h"
#include "drawing/MyImage.h"

namespace {

// The first row where the two surfaces differ; empty when they agree.
std::string FirstDifference(const TBitmap &quick, const TBitmap &plain) {
  if (quick.Width() != plain.Width() || quick.Height() != plain.Height()) return "sizes differ";
  const auto rowBytes = static_cast<std::size_t>(quick.Width()) * sizeof(std::uint32_t);
  for (int y = 0; y < quick.Height(); ++y) {
    if (std::memcmp(quick.Row(y), plain.Row(y), rowBytes) == 0) continue;
    int x = 0;
    while (quick.Row(y)[x] == plain.Row(y)[x]) ++x;
    std::ostringstream text;
    text << "first difference at " << x << ", " << y << std::hex << ": quick 0x" << quick.Row(y)[x]
         << ", plain 0x" << plain.Row(y)[x];
    return text.str();
  }
  return {};
}

// Which of the quick ways a scene draws by.
struct TDrawingWays {
  bool FillByRows;
  bool StrokeWalks;
};

class TDrawnScene {
 public:
  TDrawnScene(int zoom, TDrawingWays ways) {
    FScene.ComputeRadii();
    TMyImage &image =
        FScene.MakeSurface({StoredSurfaceBounds.width(), StoredSurfaceBounds.height(), 1});
    image.Clear();
    image.SetResolution(zoom);
    image.Canvas().SetFillByRows(ways.FillByRows);
    image.Canvas().SetStrokeWalks(ways.StrokeWalks);
  }

  const TBitmap &Draw(const TControlChoices &view) {
    FScene.ChooseView(view);
    FScene.DrawScene();
    return FScene.Image()->Bitmap();
  }

 private:
  TScene FScene;
};

struct TZoomGrid {
  int Zoom;
  int LatitudeStep;
  int LongitudeStep;
};

// Finer where pictures are cheap; every grid holds the poles, the stored
// latitude's neighbours and both ends of the longitude bar.
constexpr TZoomGrid Grids[] = {{1, 5, 5}, {2, 15, 15}, {3, 30, 30}, {4, 45, 45}};

// One part of the comparison: a way against the plain one it stands in for,
// on one zoom's grid, for one solid. The parts run side by side, each a
// case of its own.
struct TWaysPart {
  const char *Way;
  TDrawingWays Quick;
  TDrawingWays Plain;
  TZoomGrid Grid;
  int Solid;  // counted from 0
};

// The hatch found row by row against the full walk, and the strokes' walks
// against the general raster, each at every zoom for every solid.
std::vector<TWaysPart> Parts() {
  std::vector<TWaysPart> parts;
  for (const TZoomGrid &grid : Grids)
    for (int solid = 0; solid < SolidCount; ++solid) {
      parts.push_back({"HatchRowByRowEqualsTheFullWalk", {true, true}, {false, true}, grid, solid});
      parts.push_back(
          {"StrokeWalksEqualTheGeneralRaster", {true, true}, {true, false}, grid, solid});
    }
  return parts;
}

class DrawingWays : public testing::TestWithParam<TWaysPart> {};

// Every view of the zoom's grid drawn by both ways, surfaces compared.
TEST_P(DrawingWays, DrawTheSamePictures) {
  const TWaysPart &part = GetParam();
  TDrawnScene quick(part.Grid.Zoom, part.Quick);
  TDrawnScene plain(part.Grid.Zoom, part.Plain);
  for (int option = 0; option < OptionCount; ++option) {
    for (int latitude = LatitudeMin; latitude <= LatitudeMax; latitude += part.Grid.LatitudeStep) {
      for (int longitude = LongitudeMin; longitude <= LongitudeMax;
           longitude += part.Grid.LongitudeStep) {
        const TControlChoices view{part.Solid, option, true, true, latitude, longitude};
        const std::string difference = FirstDifference(quick.Draw(view), plain.Draw(view));
        ASSERT_TRUE(difference.empty())
            << "zoom " << part.Grid.Zoom << ", solid " << part.Solid + 1 << ", option " << option
            << ", angles " << latitude << ", " << longitude << ": " << difference;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryZoomAndSolid, DrawingWays, testing::ValuesIn(Parts()),
                         [](const testing::TestParamInfo<TWaysPart> &info) {
                           return std::string(info.param.Way) + "_zoom" +
                                  std::to_string(info.param.Grid.Zoom) + "_solid" +
                                  std::to_string(info.param.Solid + 1);
                         });

}  // namespace
