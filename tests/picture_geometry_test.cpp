// The picture's geometry against a model of our own. A small pinhole camera
// written here, and numbers worked out here from the solids' vertices, say
// where every corner of every drawn polygon must land; the window's picture
// must show the polygon's colour within a pixel of each, for every solid with
// every option, and its hatch must lie only inside faces turned toward the
// eye. The model takes nothing from the code under test but the catalogue's
// vertices and faces, its input:
// - the eye stands 10 units from the centre, at the bars' longitude and the
//   negated latitude bar (the bar's top end, -90, looks straight down), with
//   the meridian's tangent up on the picture;
// - the body's circumradius measures 3 plane units, 60 pixels each, about the
//   surface's centre pixel;
// - the dual is seen a quarter turn further in longitude, its picture shrunk
//   by the ratio of its circumradius to the body's inradius;
// - the truncated figure cuts each edge where the cut faces come out regular.
// The last suite runs the same checks on deliberately altered models, a wrong
// latitude sign, fit scale, dual shrink or quarter turn and the old square
// weight, and requires each to be caught on every view it changes.
#include <gtest/gtest.h>

#include <QImage>
#include <QPointF>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Catalogue.h"
#include "app/ModeByte.h"
#include "app/VorlaneU.h"
#include "drawing/MyImage.h"
#include "harness/FirstPicture.h"
#include "harness/ViewChoice.h"
#include "platform/ImageView.h"
#include "support/OracleGeometry.h"

namespace {

using namespace oracle;

constexpr double EyeDistance = 10;
constexpr double PixelsPerUnit = 60;
// The square's weight before it was corrected: its octagons were not regular.
constexpr double OldSquareWeight = 2.14142;
// A corner is found when a pixel of its colour lies this many pixels from it
// at most, across or along.
constexpr int CornerReach = 1;
// A hatch pixel may touch the inner edge of its face's outline.
constexpr double OutlineSlack = 1.5;
// Faces whose picture holds a disc of this radius about their centre must
// show some hatch; thinner ones may be all outline.
constexpr double HatchedFaceRadius = 6;

constexpr QRgb Blue = qRgb(0, 0, 255);
constexpr QRgb DarkBlue = qRgb(0, 0, 192);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb DarkRed = qRgb(192, 0, 0);

// The test's own degrees to radians.
double Radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

// The weight of the nearer corner that cuts an n-gon's edges into a regular
// 2n-gon: the piece left of each edge equals the cut across each corner.
double RegularCutWeight(int n) {
  const double cornerAngle = std::numbers::pi * (n - 2) / n;
  return 1 + 2 * std::sin(cornerAngle / 2);
}

// What the model believes; the defaults are the picture's true geometry.
struct TModel {
  double LatitudeSign = -1;
  double FitSize = 3;
  bool ShrinkDual = true;
  bool TurnDual = true;
  double SquareWeight = RegularCutWeight(4);
  bool ScaleWithZoom = true;

  double CutWeight(int n) const { return n == 4 ? SquareWeight : RegularCutWeight(n); }
};

// The solid whose vertices stand over the centres of the faces of another.
int ExpectedDual(int solid) {
  constexpr int Duals[] = {0, 1, 3, 2, 5, 4};
  return Duals[solid];
}

Vec Point(int vertexRow) {
  const TVector3 &v = Vertices[vertexRow];
  return {v.X, v.Y, v.Z};
}

// Each face of the solid as its corners in order around it.
std::vector<std::vector<Vec>> FacesOf(int solid) {
  std::vector<std::vector<Vec>> faces;
  for (int f = FirstFace[solid]; f <= LastFace[solid]; ++f) {
    std::vector<Vec> corners;
    for (int k = 1; k <= FaceSize[solid]; ++k) corners.push_back(Point(Faces[f][k]));
    faces.push_back(corners);
  }
  return faces;
}

Vec Centroid(const std::vector<Vec> &corners) {
  Vec sum = {0, 0, 0};
  for (const Vec &corner : corners) sum = Plus(sum, corner);
  return Times(sum, 1.0 / static_cast<double>(corners.size()));
}

double Circumradius(int solid) {
  double radius = 0;
  for (const auto &face : FacesOf(solid))
    for (const Vec &corner : face) radius = std::max(radius, Length(corner));
  return radius;
}

double Inradius(int solid) {
  return Length(Centroid(FacesOf(solid).front()));
}

// The figure that lies in one face's plane: the midpoint polygon or the
// truncated 2n-gon.
std::vector<Vec> MidpointPolygon(const std::vector<Vec> &face) {
  std::vector<Vec> polygon;
  for (std::size_t k = 0; k < face.size(); ++k)
    polygon.push_back(Times(Plus(face[k], face[(k + 1) % face.size()]), 0.5));
  return polygon;
}

std::vector<Vec> TruncatedPolygon(const std::vector<Vec> &face, double weight) {
  const double cut = 1 / (1 + weight);  // of the edge, from its nearer corner
  std::vector<Vec> polygon;
  for (std::size_t k = 0; k < face.size(); ++k) {
    const Vec &a = face[k];
    const Vec &b = face[(k + 1) % face.size()];
    polygon.push_back(Plus(a, Times(Minus(b, a), cut)));
    polygon.push_back(Plus(b, Times(Minus(a, b), cut)));
  }
  return polygon;
}

// A pinhole camera on a sphere about the centre, and the pixels of its view
// plane: PixelsPerPlaneUnit pixels a plane unit about the centre pixel,
// rows growing downward.
class TCamera {
 public:
  TCamera(double latitude, double longitude, double pixelsPerPlaneUnit, QPointF centre)
      : FBack{std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude),
              std::sin(latitude)},
        FUp{-std::sin(latitude) * std::cos(longitude), -std::sin(latitude) * std::sin(longitude),
            std::cos(latitude)},
        FRight(Cross(FUp, FBack)),
        FPixelsPerPlaneUnit(pixelsPerPlaneUnit),
        FCentre(centre) {}

  // Where the ray from the eye through p meets the plane through the centre
  // across the line of sight, as a pixel.
  QPointF Pixel(const Vec &p) const {
    const double toEye = EyeDistance - Dot(p, FBack);
    const double u = Dot(p, FRight) * EyeDistance / toEye;
    const double v = Dot(p, FUp) * EyeDistance / toEye;
    return {FCentre.x() + FPixelsPerPlaneUnit * u, FCentre.y() - FPixelsPerPlaneUnit * v};
  }

  std::vector<QPointF> Pixels(const std::vector<Vec> &points) const {
    std::vector<QPointF> pixels;
    for (const Vec &p : points) pixels.push_back(Pixel(p));
    return pixels;
  }

  // A face turns toward the eye when its outward direction, that of its
  // centre, leans toward the eye's side of the centre.
  bool Sees(const std::vector<Vec> &face) const { return Dot(Centroid(face), FBack) >= 0; }

 private:
  Vec FBack;  // from the centre toward the eye
  Vec FUp;
  Vec FRight;
  double FPixelsPerPlaneUnit;
  QPointF FCentre;
};

struct TAngles {
  int Latitude;
  int Longitude;
};

// One view as the window's controls give it, on a surface drawn at a zoom
// (as on a screen of that device pixel ratio).
struct TView {
  int Solid;
  TFigure Option;
  TAngles Bars;
  double Zoom = 1;
};

std::string NameOf(const TView &view) {
  constexpr const char *Solids[] = {"",           "tetrahedron",  "hexahedron",
                                    "octahedron", "dodecahedron", "icosahedron"};
  constexpr const char *Options[] = {"body", "dual", "midpoint", "truncated"};
  std::ostringstream name;
  name << Solids[view.Solid] << "_" << Options[view.Option] << "_"
       << (view.Bars.Latitude < 0 ? "above" : "below");
  if (view.Zoom != 1) name << "_zoom" << static_cast<int>(view.Zoom * 100) << "percent";
  return name.str();
}

// The polygons a picture of the view draws in one colour, in pixels, with
// the colours of their faces turned toward the eye and away from it.
struct TOutlines {
  std::vector<std::vector<QPointF>> Polygons;
  QRgb Front;
  QRgb Back;
};

class TExpectedPicture {
 public:
  // surface: the control's size; the bitmap holds it times the zoom, with
  // the centre pixel's place times the zoom, rounded.
  TExpectedPicture(const TModel &model, const TView &view, QSize surface)
      : FModel(model),
        FView(view),
        FCentre(std::lround(surface.width() / 2 * view.Zoom),
                std::lround(surface.height() / 2 * view.Zoom)),
        FBodyScale(PixelsPerUnit * (model.ScaleWithZoom ? view.Zoom : 1) * model.FitSize /
                   Circumradius(view.Solid)),
        FBodyCamera(Camera(0, FBodyScale)) {}

  // The body's faces, drawn in red when its edges are asked for.
  TOutlines Body() const { return {FBodyCamera.PixelsOf(FacesOf(FView.Solid)), Red, DarkRed}; }

  // The option's figure in blue: the dual's faces, or the polygons in the
  // body's face planes; none for the body alone.
  TOutlines Figure() const {
    TOutlines figure{{}, Blue, DarkBlue};
    switch (FView.Option) {
      case fgBody:
        break;
      case fgDual: {
        const int dual = ExpectedDual(FView.Solid);
        const double shrink = FModel.ShrinkDual ? Circumradius(dual) / Inradius(FView.Solid) : 1.0;
        const double turn = FModel.TurnDual ? std::numbers::pi / 2 : 0.0;
        figure.Polygons = Camera(turn, FBodyScale / shrink).PixelsOf(FacesOf(dual));
        break;
      }
      case fgMidpoints:
      case fgTruncated:
        for (const auto &polygon : PolygonsInFacePlanes())
          figure.Polygons.push_back(FBodyCamera.Pixels(polygon));
        break;
    }
    return figure;
  }

  // The figure's polygons in the faces of the body that turn toward the eye,
  // which alone may be hatched.
  std::vector<std::vector<QPointF>> FrontPolygonsInFacePlanes() const {
    std::vector<std::vector<QPointF>> front;
    const auto faces = FacesOf(FView.Solid);
    const auto polygons = PolygonsInFacePlanes();
    for (std::size_t f = 0; f < faces.size(); ++f)
      if (FBodyCamera.Sees(faces[f])) front.push_back(FBodyCamera.Pixels(polygons[f]));
    return front;
  }

 private:
  class TSceneCamera : public TCamera {
   public:
    using TCamera::TCamera;
    std::vector<std::vector<QPointF>> PixelsOf(const std::vector<std::vector<Vec>> &faces) const {
      std::vector<std::vector<QPointF>> pictures;
      for (const auto &face : faces) pictures.push_back(Pixels(face));
      return pictures;
    }
  };

  TSceneCamera Camera(double extraLongitude, double pixelsPerPlaneUnit) const {
    return TSceneCamera(FModel.LatitudeSign * Radians(FView.Bars.Latitude),
                        Radians(FView.Bars.Longitude) + extraLongitude, pixelsPerPlaneUnit,
                        FCentre);
  }

  std::vector<std::vector<Vec>> PolygonsInFacePlanes() const {
    std::vector<std::vector<Vec>> polygons;
    for (const auto &face : FacesOf(FView.Solid)) {
      const int n = static_cast<int>(face.size());
      polygons.push_back(FView.Option == fgMidpoints ? MidpointPolygon(face)
                                                     : TruncatedPolygon(face, FModel.CutWeight(n)));
    }
    return polygons;
  }

  TModel FModel;
  TView FView;
  QPointF FCentre;
  double FBodyScale;
  TSceneCamera FBodyCamera;
};

QRgb ColourAt(const QImage &picture, int x, int y) {
  return picture.pixel(x, y) | 0xFF000000u;
}

bool HasColourNear(const QImage &picture, QPointF at, QRgb front, QRgb back) {
  const int cx = static_cast<int>(std::lround(at.x()));
  const int cy = static_cast<int>(std::lround(at.y()));
  for (int y = cy - CornerReach; y <= cy + CornerReach; ++y) {
    for (int x = cx - CornerReach; x <= cx + CornerReach; ++x) {
      if (!picture.valid(x, y)) continue;
      const QRgb colour = ColourAt(picture, x, y);
      if (colour == front || colour == back) return true;
    }
  }
  return false;
}

// The corners of the outlines, and the middles of their sides, that the
// picture does not show in their colour. The middles catch a corner that
// slides along a line drawn anyway, as a truncated figure's cut points do
// along the body's edges.
std::vector<QPointF> CornersNotShown(const QImage &picture, const TOutlines &outlines) {
  std::vector<QPointF> missed;
  for (const auto &polygon : outlines.Polygons) {
    for (std::size_t k = 0; k < polygon.size(); ++k) {
      const QPointF corner = polygon[k];
      const QPointF middle = (corner + polygon[(k + 1) % polygon.size()]) / 2;
      for (QPointF point : {corner, middle})
        if (!HasColourNear(picture, point, outlines.Front, outlines.Back)) missed.push_back(point);
    }
  }
  return missed;
}

std::string Describe(const std::vector<QPointF> &corners) {
  std::ostringstream text;
  for (QPointF corner : corners) text << " (" << corner.x() << ", " << corner.y() << ")";
  return text.str();
}

// The window, opened once for a suite, and its pictures of views.
class PictureGeometry : public testing::Test {
 protected:
  static void SetUpTestSuite() { Window = harness::OpenViewer(); }
  void TearDown() override { Window->Image()->SetResolution(1); }
  static void TearDownTestSuite() { Window.reset(); }

  // The picture of the view, with the body's edges or without them (the
  // body alone always has them), the common faces hatched or not.
  static QImage Picture(const TView &view, bool bodyEdges, bool paintCommon) {
    Window->Image()->SetResolution(view.Zoom);
    harness::ChooseView(*Window, {view.Solid - 1, view.Option, bodyEdges, paintCommon,
                                  view.Bars.Latitude, view.Bars.Longitude});
    return SharedImage(*Window->Image()).copy();
  }

  static QSize Surface() { return Window->ImageView()->size(); }

  // Every corner the model expects, in two pictures without the hatch, which
  // paints over the lines of faces turned away: the figure's without the
  // body's edges, which would cover the corners that lie on them; the body's
  // with them, drawn over everything.
  static std::vector<QPointF> MissedCorners(const TModel &model, const TView &view) {
    const QImage figurePicture = Picture(view, false, false);
    const TExpectedPicture expected(model, view, Surface());
    std::vector<QPointF> missed =
        CornersNotShown(figurePicture, view.Option == fgBody ? expected.Body() : expected.Figure());
    const std::vector<QPointF> body = CornersNotShown(Picture(view, true, false), expected.Body());
    missed.insert(missed.end(), body.begin(), body.end());
    return missed;
  }

  static inline std::unique_ptr<TFormMain> Window;
};

// The stored angles, and the eye below the equator on the other side.
constexpr TAngles BarSettings[] = {{-15, 75}, {40, -110}};

std::vector<TView> EveryView() {
  std::vector<TView> views;
  for (int solid = 1; solid <= SolidCount; ++solid)
    for (TFigure option : {fgBody, fgDual, fgMidpoints, fgTruncated})
      for (TAngles bars : BarSettings) views.push_back({solid, option, bars});
  return views;
}

class PictureOfView : public PictureGeometry, public testing::WithParamInterface<TView> {};

TEST_P(PictureOfView, EveryCornerShowsItsColourWithinAPixel) {
  const std::vector<QPointF> missed = MissedCorners(TModel(), GetParam());
  EXPECT_TRUE(missed.empty()) << missed.size() << " corners missed:" << Describe(missed);
}

std::string TestNameOf(const testing::TestParamInfo<TView> &info) {
  return NameOf(info.param);
}

INSTANTIATE_TEST_SUITE_P(EverySolidAndOption, PictureOfView, testing::ValuesIn(EveryView()),
                         TestNameOf);

// The same views drawn larger and smaller, as on screens of those device
// pixel ratios and by vorlane-render --zoom: the scale and the centre grow
// with the zoom, the corners stay within a pixel.
constexpr double OtherZooms[] = {2, 0.5, 1.25};

std::vector<TView> ZoomedViews(bool hatchedOnly) {
  std::vector<TView> views;
  for (const double zoom : OtherZooms) {
    for (TView view : EveryView()) {
      if (view.Bars.Latitude != BarSettings[0].Latitude) continue;
      if (hatchedOnly && view.Option != fgMidpoints && view.Option != fgTruncated) continue;
      view.Zoom = zoom;
      views.push_back(view);
    }
  }
  return views;
}

INSTANTIATE_TEST_SUITE_P(Zoomed, PictureOfView, testing::ValuesIn(ZoomedViews(false)), TestNameOf);

// The figures whose faces in the body's face planes are hatched.
std::vector<TView> HatchedViews() {
  std::vector<TView> views;
  for (const TView &view : EveryView())
    if (view.Option == fgMidpoints || view.Option == fgTruncated) views.push_back(view);
  return views;
}

class HatchedPicture : public PictureGeometry, public testing::WithParamInterface<TView> {};

// The first hatch pixel of the picture outside every face turned toward the
// eye, if any, and how many hatch pixels each such face holds.
std::optional<QPoint> StrayHatch(const QImage &picture,
                                 const std::vector<std::vector<QPointF>> &front, double slack,
                                 std::vector<int> &hatchOfFace) {
  hatchOfFace.assign(front.size(), 0);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (ColourAt(picture, x, y) != Red) continue;
      bool inside = false;
      for (std::size_t f = 0; f < front.size(); ++f) {
        if (!InsideConvex(front[f], QPointF(x, y), slack)) continue;
        inside = true;
        ++hatchOfFace[f];
      }
      if (!inside) return QPoint(x, y);
    }
  }
  return std::nullopt;
}

TEST_P(HatchedPicture, HatchLiesOnlyInsideFacesTurnedTowardTheEye) {
  const TView view = GetParam();
  const QImage picture = Picture(view, false, true);
  const auto front = TExpectedPicture(TModel(), view, Surface()).FrontPolygonsInFacePlanes();
  // The front pen's half width, which grows with the zoom.
  const double slack = OutlineSlack * view.Zoom;

  std::vector<int> hatchOfFace;
  const std::optional<QPoint> stray = StrayHatch(picture, front, slack, hatchOfFace);
  ASSERT_FALSE(stray) << "hatch at (" << stray->x() << ", " << stray->y()
                      << ") outside every front face";
  for (std::size_t f = 0; f < front.size(); ++f) {
    QPointF centre;
    for (QPointF corner : front[f]) centre += corner / static_cast<double>(front[f].size());
    double room = HatchedFaceRadius * view.Zoom;
    for (std::size_t k = 0; k < front[f].size(); ++k)
      room = std::min(room,
                      std::abs(SideOf(front[f][k], front[f][(k + 1) % front[f].size()], centre)));
    if (room < HatchedFaceRadius * view.Zoom) continue;
    EXPECT_GT(hatchOfFace[f], 0) << "front face " << f << " about (" << centre.x() << ", "
                                 << centre.y() << ") is not hatched";
  }
}

// Below half the stored size a face seen almost edge-on is a sliver thinner
// than a pixel, whose outline need not enclose its centre: over a sweep of
// views at such zooms, no hatch leaves the faces turned toward the eye. A
// case a zoom, side by side.
constexpr double SmallZooms[] = {0.25, 0.33, 0.47};
constexpr int SweepLatitudeStep = 10;
constexpr int SweepLongitudeStep = 15;

class BelowHalfSize : public PictureGeometry, public testing::WithParamInterface<double> {};

TEST_P(BelowHalfSize, NoHatchLeavesItsFace) {
  const double zoom = GetParam();
  int views = 0;
  std::vector<std::string> strays;
  for (int solid = 1; solid <= SolidCount; ++solid)
    for (TFigure option : {fgMidpoints, fgTruncated})
      for (int latitude = LatitudeMin; latitude <= LatitudeMax; latitude += SweepLatitudeStep)
        for (int longitude = LongitudeMin; longitude < LongitudeMax;
             longitude += SweepLongitudeStep) {
          const TView view{solid, option, {latitude, longitude}, zoom};
          const QImage picture = Picture(view, false, true);
          const auto front =
              TExpectedPicture(TModel(), view, Surface()).FrontPolygonsInFacePlanes();
          std::vector<int> hatchOfFace;
          ++views;
          if (const std::optional<QPoint> stray =
                  StrayHatch(picture, front, OutlineSlack * zoom, hatchOfFace))
            strays.push_back(NameOf(view) + "@" + std::to_string(latitude) + "," +
                             std::to_string(longitude));
        }
  std::string examples;
  for (std::size_t i = 0; i < strays.size() && i < 5; ++i) examples += " " + strays[i];
  EXPECT_TRUE(strays.empty()) << strays.size() << " of " << views
                              << " views hatch outside their faces:" << examples;
}

INSTANTIATE_TEST_SUITE_P(PictureGeometry, BelowHalfSize, testing::ValuesIn(SmallZooms),
                         [](const testing::TestParamInfo<double> &info) {
                           return "Zoom" + std::to_string(static_cast<int>(info.param * 100));
                         });

INSTANTIATE_TEST_SUITE_P(EverySemiRegularFigure, HatchedPicture, testing::ValuesIn(HatchedViews()),
                         TestNameOf);
INSTANTIATE_TEST_SUITE_P(Zoomed, HatchedPicture, testing::ValuesIn(ZoomedViews(true)), TestNameOf);

// A model with one value altered, and which views that value changes.
struct TAlteration {
  const char *Name;
  void (*Alter)(TModel &);
  bool (*Changes)(const TView &);
};

bool EveryViewChanges(const TView &) {
  return true;
}
// The hexahedron's dual is the octahedron with c = 1, which no shrink
// changes; the octahedron looks the same after a quarter turn about Z.
bool DualWithShrinkChanges(const TView &view) {
  return view.Option == fgDual && view.Solid != 2;
}
bool DualTurnChanges(const TView &view) {
  return view.Option == fgDual && view.Solid != 2 && view.Solid != 3;
}
bool SquareTruncationChanges(const TView &view) {
  return view.Option == fgTruncated && FaceSize[view.Solid] == 4;
}

const TAlteration Alterations[] = {
    {"LatitudeSignFlipped", [](TModel &m) { m.LatitudeSign = -m.LatitudeSign; }, EveryViewChanges},
    {"FitSizeThreePointOne", [](TModel &m) { m.FitSize = 3.1; }, EveryViewChanges},
    {"DualNotShrunk", [](TModel &m) { m.ShrinkDual = false; }, DualWithShrinkChanges},
    {"DualNotTurned", [](TModel &m) { m.TurnDual = false; }, DualTurnChanges},
    {"OldSquareWeight", [](TModel &m) { m.SquareWeight = OldSquareWeight; },
     SquareTruncationChanges},
};

class AlteredModel : public PictureGeometry, public testing::WithParamInterface<TAlteration> {};

TEST_P(AlteredModel, IsCaughtOnEveryViewItChanges) {
  TModel model;
  GetParam().Alter(model);
  int changed = 0;
  for (const TView &view : EveryView()) {
    if (!GetParam().Changes(view)) continue;
    ++changed;
    EXPECT_FALSE(MissedCorners(model, view).empty())
        << NameOf(view) << ": the altered model passes";
  }
  EXPECT_GT(changed, 0);
}

// A model that draws a zoomed view at the stored scale about the zoomed
// centre is caught on every zoomed view.
TEST_F(PictureGeometry, ModelIgnoringTheZoomIsCaught) {
  TModel model;
  model.ScaleWithZoom = false;
  for (const TView &view : ZoomedViews(false)) {
    EXPECT_FALSE(MissedCorners(model, view).empty())
        << NameOf(view) << ": the altered model passes";
    Window->Image()->SetResolution(1);
  }
}

INSTANTIATE_TEST_SUITE_P(Deliberately, AlteredModel, testing::ValuesIn(Alterations),
                         [](const testing::TestParamInfo<TAlteration> &info) {
                           return std::string(info.param.Name);
                         });

}  // namespace
