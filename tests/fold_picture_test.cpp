// The net folding into its figure: closed, its picture is vorlane-render's
// picture of the figure; flat, its outline lies on the flat net's edges;
// between, the hatch stays inside its faces. The fold and the view are
// worked out here afresh from the net's flat corners and the catalogue, and
// projected through the drawing surface's camera.

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/Catalogue.h"
#include "app/FacePolygon.h"
#include "app/FoldScene.h"
#include "app/ModeByte.h"
#include "app/Scene.h"
#include "app/StoredSettings.h"
#include "drawing/MyImage.h"
#include "net/AllNets.h"
#include "net/Net.h"
#include "net/NetSearch.h"
#include "platform/ImageView.h"
#include "support/OracleGeometry.h"
#include "support/ProgramRun.h"
#include "tools/RenderOptions.h"
#include "tools/RenderView.h"

namespace {

using oracle::Vec;

const QString RenderProgram = QStringLiteral(VORLANE_RENDER_PATH);
constexpr int ProcessTimeoutMs = 120000;
constexpr int BadInputStatus = 2;
constexpr QRgb PaleCyan = qRgb(192, 255, 255);
constexpr QRgb HatchRed = qRgb(255, 0, 0);
// How far a drawn pixel may lie from the true line: half the thick pen and
// a pixel of rounding.
constexpr double OutlineSlack = 2.5;

TProgramRun RunRender(const QStringList &arguments) {
  return RunProgram(RenderProgram, arguments, ProcessTimeoutMs);
}

QImage LoadRgb(const QString &fileName) {
  return QImage(fileName).convertToFormat(QImage::Format_RGB888);
}

// ---- The closed fold against the main picture, through the real program.

struct TClosedCase {
  int Solid;
  int Option;
  bool Hatch;
  int Latitude;
  int Longitude;
};

void PrintTo(const TClosedCase &c, std::ostream *out) {
  *out << "solid " << c.Solid << " option " << c.Option << (c.Hatch ? " hatched" : " plain")
       << " at " << c.Latitude << "," << c.Longitude;
}

class ClosedFold : public testing::TestWithParam<TClosedCase> {};

TEST_P(ClosedFold, IsTheMainPictureWithoutTheBodysEdges) {
  const TClosedCase &c = GetParam();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QStringList view = {QStringLiteral("--solid"),     QString::number(c.Solid),
                      QStringLiteral("--option"),    QString::number(c.Option),
                      QStringLiteral("--latitude"),  QString::number(c.Latitude),
                      QStringLiteral("--longitude"), QString::number(c.Longitude)};
  if (!c.Hatch) view << QStringLiteral("--no-paint-common");
  const QString folded = folder.filePath(QStringLiteral("folded.png"));
  const QString picture = folder.filePath(QStringLiteral("picture.png"));
  TProgramRun run =
      RunRender(view + QStringList{QStringLiteral("--net"), QStringLiteral("--fold"),
                                   QStringLiteral("100"), QStringLiteral("-o"), folded});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  run = RunRender(view + QStringList{QStringLiteral("-o"), picture});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  const QImage a = LoadRgb(folded);
  const QImage b = LoadRgb(picture);
  ASSERT_EQ(a.size(), b.size());
  EXPECT_TRUE(a == b);
}

std::vector<TClosedCase> EveryFigureAtTwoViews() {
  std::vector<TClosedCase> cases;
  for (int solid = 1; solid <= SolidCount; ++solid)
    for (int option = 0; option < OptionCount; ++option)
      for (const bool hatch : {true, false})
        for (const auto &[latitude, longitude] : {std::pair{-15, 75}, std::pair{50, -140}})
          cases.push_back({solid, option, hatch, latitude, longitude});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, ClosedFold, testing::ValuesIn(EveryFigureAtTwoViews()));

// Every net of a small solid folds by --net-index: closed, each is the main
// picture; half folded, no two look the same.
struct TEveryNetCase {
  int Solid;
  int Nets;
};

void PrintTo(const TEveryNetCase &c, std::ostream *out) {
  *out << "solid " << c.Solid << ", " << c.Nets << " nets";
}

class EveryNetFolds : public testing::TestWithParam<TEveryNetCase> {};

TEST_P(EveryNetFolds, ClosedIntoTheMainPictureAndHalfFoldedEachItsOwn) {
  const TEveryNetCase &c = GetParam();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QStringList view = {QStringLiteral("--solid"),     QString::number(c.Solid),
                            QStringLiteral("--option"),    QStringLiteral("0"),
                            QStringLiteral("--latitude"),  QStringLiteral("20"),
                            QStringLiteral("--longitude"), QStringLiteral("-50")};
  const QString picture = folder.filePath(QStringLiteral("picture.png"));
  TProgramRun run = RunRender(view + QStringList{QStringLiteral("-o"), picture});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  std::vector<QImage> halves;
  for (int k = 1; k <= c.Nets; ++k) {
    const QString number = QString::number(k);
    const QString closed = folder.filePath(QStringLiteral("closed-%1.png").arg(k));
    const QString half = folder.filePath(QStringLiteral("half-%1.png").arg(k));
    for (const auto &[percent, file] :
         {std::pair{QStringLiteral("100"), closed}, std::pair{QStringLiteral("50"), half}}) {
      run = RunRender(view + QStringList{QStringLiteral("--net"), QStringLiteral("--net-index"),
                                         number, QStringLiteral("--fold"), percent,
                                         QStringLiteral("-o"), file});
      ASSERT_EQ(run.ExitCode, 0) << "net " << k << ": " << run.Err.toStdString();
    }
    EXPECT_TRUE(LoadRgb(closed) == LoadRgb(picture)) << "net " << k << " closed";
    halves.push_back(LoadRgb(half));
    for (int j = 1; j < k; ++j)
      EXPECT_FALSE(halves[static_cast<std::size_t>(j - 1)] == halves.back())
          << "nets " << j << " and " << k << " half folded";
  }
}

INSTANTIATE_TEST_SUITE_P(Table, EveryNetFolds,
                         testing::Values(TEveryNetCase{1, 2}, TEveryNetCase{2, 11},
                                         TEveryNetCase{3, 11}));

// A net given anew is placed anew, even at the address of the net shown
// before (as where a figure's list of nets is made again): the half-folded
// picture is that of a scene that never showed another net.
TEST(FoldPlacement, FollowsTheNetGivenNotItsAddress) {
  constexpr int Cube = 2;
  const std::vector<TNet> nets = MakeAllNets(Cube, fgBody);
  ASSERT_GE(nets.size(), 2u);
  TRenderOptions options;
  options.View.SolidItem = Cube - 1;
  options.View.OptionItem = fgBody;
  options.Fold = 0.5;
  TNet shown = nets[0];
  TScene reused;
  ASSERT_EQ(RenderView(reused, options, &shown), std::nullopt);
  const QImage first = SharedImage(*reused.Image()).copy();
  shown = nets[1];
  reused.ShowFold(&shown, *options.Fold);
  reused.DrawScene();
  TScene fresh;
  ASSERT_EQ(RenderView(fresh, options, &nets[1]), std::nullopt);
  EXPECT_FALSE(SharedImage(*fresh.Image()) == first) << "the two nets fold alike";
  EXPECT_TRUE(SharedImage(*reused.Image()) == SharedImage(*fresh.Image()));
}

// ---- The fold's scene, as the window's and the page's folding nets use it.

// A scene of the fold on a surface of the stored size.
class TFoldOnSurface {
 public:
  TFoldOnSurface() {
    TMyImage &surface =
        Fold.Scene().MakeSurface({StoredSurfaceBounds.width(), StoredSurfaceBounds.height(), 1});
    surface.Clear();
  }
  QImage Picture() { return SharedImage(*Fold.Scene().Image()).copy(); }

  TFoldScene Fold;
};

TControlChoices CubeView(int latitude, int longitude) {
  TControlChoices view;
  view.SolidItem = 1;
  view.OptionItem = fgBody;
  view.Latitude = latitude;
  view.Longitude = longitude;
  return view;
}

// The fraction chosen before any net is shown is the one the net then folds
// by, as if chosen after it.
TEST(FoldScene, KeepsAFractionChosenBeforeTheNet) {
  const TNet net = MakeDefaultNet(2, fgBody);
  TFoldOnSurface before;
  before.Fold.SetFraction(0.5);
  before.Fold.Follow(CubeView(20, 30), net);
  TFoldOnSurface after;
  after.Fold.Follow(CubeView(20, 30), net);
  const QImage flat = after.Picture();
  after.Fold.SetFraction(0.5);
  EXPECT_DOUBLE_EQ(before.Fold.Fraction(), 0.5);
  EXPECT_TRUE(before.Picture() == after.Picture());
  EXPECT_FALSE(after.Picture() == flat) << "half folded looks as flat: the case proves nothing";
}

// A drag turns the view by a degree for every few pixels, from the angles
// the fold was given, and draws what a fold given the turned angles draws;
// a move without a press, and one after the release, turn nothing.
TEST(FoldScene, ADragTurnsTheViewAndDrawsIt) {
  const TNet net = MakeDefaultNet(2, fgBody);
  TFoldOnSurface dragged;
  dragged.Fold.SetFraction(0.5);
  dragged.Fold.Follow(CubeView(20, 30), net);
  const QImage start = dragged.Picture();
  const auto angles = [&] {
    return std::pair{dragged.Fold.View().Latitude, dragged.Fold.View().Longitude};
  };
  dragged.Fold.FollowDrag({200, 200});
  EXPECT_EQ(angles(), std::pair(20, 30));
  // The latitude bar's thumb moves up with the pointer, toward the bar's
  // minimum at its top.
  constexpr int Right = 12;  // degrees of longitude
  constexpr int Up = 5;      // degrees of latitude
  dragged.Fold.StartDrag({100, 100});
  EXPECT_TRUE(dragged.Fold.IsDragging());
  dragged.Fold.FollowDrag(
      {100 + Right * TDragTurn::PixelsPerDegree, 100 - Up * TDragTurn::PixelsPerDegree});
  dragged.Fold.FinishDrag();
  dragged.Fold.FollowDrag({0, 0});
  EXPECT_EQ(angles(), std::pair(20 - Up, 30 + Right));

  TFoldOnSurface given;
  given.Fold.SetFraction(0.5);
  given.Fold.Follow(CubeView(20 - Up, 30 + Right), net);
  EXPECT_TRUE(dragged.Picture() == given.Picture());
  EXPECT_FALSE(dragged.Picture() == start) << "the turn drew nothing new";
}

// ---- --fold's bad values.

struct TBadFold {
  const char *Arguments;
  const char *Names;
};

void PrintTo(const TBadFold &bad, std::ostream *out) {
  *out << '"' << bad.Arguments << '"';
}

class BadFold : public testing::TestWithParam<TBadFold> {};

TEST_P(BadFold, ExitsWithStatus2OneLineAndNoFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QStringList arguments =
      QString::fromUtf8(GetParam().Arguments).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  // The output first, so that a --fold without its value comes last.
  arguments.prepend(folder.filePath(QStringLiteral("out.png")));
  arguments.prepend(QStringLiteral("-o"));
  const TProgramRun run = RunRender(arguments);
  EXPECT_EQ(run.ExitCode, BadInputStatus);
  EXPECT_TRUE(run.Err.contains(QString::fromUtf8(GetParam().Names))) << run.Err.toStdString();
  EXPECT_EQ(run.Err.count(QLatin1Char('\n')), 1) << run.Err.toStdString();
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadFold,
    testing::Values(TBadFold{"--fold 50", "add --net"}, TBadFold{"--net --fold 100.5", "--fold"},
                    TBadFold{"--net --fold -1", "--fold"}, TBadFold{"--net --fold half", "--fold"},
                    TBadFold{"--net --fold nan", "--fold"}, TBadFold{"--net --fold inf", "--fold"},
                    TBadFold{"--net --fold", "--fold"},
                    TBadFold{"--net --fold 50 --body-edges", "--body-edges"},
                    TBadFold{"--net --fold 50 --edge-mm 40", "--edge-mm"},
                    TBadFold{"--net --fold 50 --turntable", "--turntable"},
                    TBadFold{"--net --fold 50 --paper A4", "--paper"}));

// ---- The stages, drawn in this process as vorlane-render draws them.

// A turn and a shift: p goes to M p + S.
struct TMotion {
  std::array<Vec, 3> Rows{Vec{1, 0, 0}, Vec{0, 1, 0}, Vec{0, 0, 1}};
  Vec Shift{0, 0, 0};
  Vec operator()(const Vec &p) const {
    return oracle::Plus({oracle::Dot(Rows[0], p), oracle::Dot(Rows[1], p), oracle::Dot(Rows[2], p)},
                        Shift);
  }
};

// First a, then b.
TMotion Then(const TMotion &a, const TMotion &b) {
  TMotion result;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double sum = 0;
      for (int k = 0; k < 3; ++k) sum += b.Rows[i][k] * a.Rows[k][j];
      result.Rows[i][j] = sum;
    }
  result.Shift = b(a.Shift);
  return result;
}

// The turn by angle about the unit axis through the point.
TMotion TurnAbout(const Vec &through, const Vec &axis, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  TMotion turn;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const Vec unitJ{double(j == 0), double(j == 1), double(j == 2)};
      // Rodrigues, column by column: e_j turned.
      const Vec turned = oracle::Plus(
          oracle::Plus(oracle::Times(unitJ, c), oracle::Times(oracle::Cross(axis, unitJ), s)),
          oracle::Times(axis, axis[j] * (1 - c)));
      turn.Rows[i][j] = turned[i];
    }
  turn.Shift = oracle::Minus(through, turn(through));
  return turn;
}

Vec Flat(TPlanePoint p) {
  return {p.X, p.Y, 0};
}

// The net folded by fraction: each face turned about the side it shares
// with its parent (found from the flat corners), down, away from the eye
// that looks at the flat net from +z.
std::vector<std::vector<Vec>> FoldHere(const TNet &net, double fraction) {
  const std::size_t faces = net.Corners.size();
  std::vector<TMotion> placed(faces);
  std::vector<bool> done(faces, false);
  std::vector<std::vector<Vec>> folded(faces);
  for (std::size_t round = 0; round < faces; ++round)
    for (std::size_t f = 0; f < faces; ++f) {
      const int parent = net.Parent[f];
      if (done[f] || (parent >= 0 && !done[static_cast<std::size_t>(parent)])) continue;
      if (parent >= 0) {
        std::vector<Vec> hinge;
        for (TPlanePoint a : net.Corners[f])
          for (TPlanePoint b : net.Corners[static_cast<std::size_t>(parent)])
            if (std::hypot(a.X - b.X, a.Y - b.Y) < 1e-9) hinge.push_back(Flat(a));
        EXPECT_EQ(hinge.size(), 2u);
        const Vec axis = oracle::Unit(oracle::Minus(hinge[1], hinge[0]));
        const double angle = fraction * net.FoldAngles[static_cast<std::size_t>(net.ParentEdge[f])];
        TMotion turn = TurnAbout(hinge[0], axis, angle);
        Vec middle{0, 0, 0};
        for (TPlanePoint p : net.Corners[f]) middle = oracle::Plus(middle, Flat(p));
        middle = oracle::Times(middle, 1.0 / double(net.Corners[f].size()));
        if (angle > 0 && turn(middle)[2] > 0) turn = TurnAbout(hinge[0], axis, -angle);
        placed[f] = Then(turn, placed[static_cast<std::size_t>(parent)]);
      }
      for (TPlanePoint p : net.Corners[f]) folded[f].push_back(placed[f](Flat(p)));
      done[f] = true;
    }
  return folded;
}

Vec FromVector(TVector3 v) {
  return {v.X, v.Y, v.Z};
}

// Columns a, b, c.
TMotion Columns(const Vec &a, const Vec &b, const Vec &c) {
  TMotion m;
  for (int i = 0; i < 3; ++i) m.Rows[i] = {a[i], b[i], c[i]};
  return m;
}

TMotion Transposed(const TMotion &m) {
  TMotion t;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) t.Rows[i][j] = m.Rows[j][i];
  return t;
}

// A triangle's frame: along its first side, across, its normal.
TMotion Frame(const Vec &a, const Vec &b, const Vec &c) {
  const Vec along = oracle::Unit(oracle::Minus(b, a));
  const Vec normal = oracle::Unit(oracle::Cross(along, oracle::Minus(c, a)));
  return Columns(along, oracle::Cross(normal, along), normal);
}

// The turn's unit quaternion (w, x, y, z), from its axis and angle as the
// eigen-direction of the turn: the axis is found from the skew part, or for
// a half turn from the symmetric part.
std::array<double, 4> Quaternion(const TMotion &m) {
  const double w2 = (1 + m.Rows[0][0] + m.Rows[1][1] + m.Rows[2][2]) / 4;
  std::array<double, 4> q{};
  q[0] = std::sqrt(std::max(0.0, w2));
  for (int i = 0; i < 3; ++i)
    q[static_cast<std::size_t>(i + 1)] = std::sqrt(
        std::max(0.0, (1 + 2 * m.Rows[i][i] - (m.Rows[0][0] + m.Rows[1][1] + m.Rows[2][2])) / 4));
  // Signs from the off-diagonal sums, relative to the largest component.
  const std::size_t largest =
      static_cast<std::size_t>(std::max_element(q.begin(), q.end()) - q.begin());
  const auto skew = [&](int i, int j) { return m.Rows[i][j] - m.Rows[j][i]; };
  const auto sym = [&](int i, int j) { return m.Rows[i][j] + m.Rows[j][i]; };
  // 4 q_a q_b for every pair.
  const double wx = skew(2, 1), wy = skew(0, 2), wz = skew(1, 0);
  const double xy = sym(0, 1), xz = sym(0, 2), yz = sym(1, 2);
  const std::array<std::array<double, 4>, 4> products{
      {{0, wx, wy, wz}, {wx, 0, xy, xz}, {wy, xy, 0, yz}, {wz, xz, yz, 0}}};
  for (std::size_t k = 0; k < 4; ++k)
    if (k != largest && products[largest][k] < 0) q[k] = -q[k];
  if (q[0] < 0)
    for (double &v : q) v = -v;
  return q;
}

TMotion FromQuaternion(const std::array<double, 4> &q) {
  const double w = q[0], x = q[1], y = q[2], z = q[3];
  TMotion m;
  m.Rows = {Vec{1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y)},
            Vec{2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x)},
            Vec{2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y)}};
  return m;
}

// The stage's picture and where its faces should lie in it.
struct TStage {
  QImage Picture;
  std::vector<std::vector<QPointF>> Faces;  // by face, in the picture's pixels
  std::vector<bool> Common;
};

// The figure's first face in the catalogue: the corners of the body's (or
// the dual's) face, or of the polygon the midpoint and truncated figures
// draw in it.
std::array<Vec, 3> FirstFaceCorners(int solid, TFigure figure) {
  const int drawn = figure == fgDual ? DualOf[solid] : solid;
  const TFace &face = Faces[FirstFace[drawn]];
  std::array<Vec, 3> corners;
  const TFacePolygon polygon = FacePolygon(face, FaceSize[drawn], figure);
  for (std::size_t k = 0; k < 3; ++k)
    corners[k] = figure == fgBody || figure == fgDual ? FromVector(Vertices[face[int(k) + 1]])
                                                      : FromVector(polygon.Points[k + 1]);
  return corners;
}

TStage DrawStage(int solid, TFigure figure, double fraction, int latitude, int longitude) {
  const TNet net = MakeDefaultNet(solid, figure);
  TRenderOptions options;
  options.View.SolidItem = solid - 1;
  options.View.OptionItem = figure;
  options.View.Latitude = latitude;
  options.View.Longitude = longitude;
  options.Fold = fraction;
  TScene scene;
  EXPECT_EQ(RenderView(scene, options, &net), std::nullopt);
  TMyImage &image = *scene.Image();
  TStage stage;
  stage.Picture = SharedImage(image).convertToFormat(QImage::Format_RGB888);
  stage.Common = net.Figure.Common;

  // The closed net onto the figure: its first face onto the catalogue's.
  const std::vector<std::vector<Vec>> closed = FoldHere(net, 1);
  const std::array<Vec, 3> target = FirstFaceCorners(solid, figure);
  const double scale = oracle::Length(oracle::Minus(target[1], target[0])) /
                       oracle::Length(oracle::Minus(closed[0][1], closed[0][0]));
  const TMotion netToFigure = Then(Transposed(Frame(closed[0][0], closed[0][1], closed[0][2])),
                                   Frame(target[0], target[1], target[2]));
  const auto place = [&](const Vec &p) {
    return oracle::Plus(target[0],
                        oracle::Times(netToFigure(oracle::Minus(p, closed[0][0])), scale));
  };

  // Flat, the net faces the eye, its x to the right and its y up, shrunk
  // into the circumsphere about the middle of its box; the camera is the
  // surface's.
  const Vec eye = oracle::Unit(oracle::Minus(FromVector(image.Eye()), FromVector(image.Target())));
  const Vec up = FromVector(image.Up());
  const TMotion screen = Columns(oracle::Cross(up, eye), up, eye);
  const TMotion flatTurn = Then(Transposed(netToFigure), screen);
  double left = std::numeric_limits<double>::max(), right = -left, bottom = left, top = -left;
  for (const auto &face : net.Corners)
    for (TPlanePoint p : face) {
      left = std::min(left, p.X), right = std::max(right, p.X);
      bottom = std::min(bottom, p.Y), top = std::max(top, p.Y);
    }
  const Vec middle{(left + right) / 2, (bottom + top) / 2, 0};
  double reach = 0;
  for (const auto &face : net.Corners)
    for (TPlanePoint p : face)
      reach = std::max(reach, oracle::Length(oracle::Minus(Flat(p), middle)));
  double radius = scene.OuterR(solid);
  if (figure == fgDual) radius *= scene.OuterR(DualOf[solid]) / scene.InnerR(solid);
  const double fit = radius / (scale * reach);

  // Slerp from the flat turn to none.
  const std::array<double, 4> q = Quaternion(flatTurn);
  const double half = std::acos(std::clamp(q[0], -1.0, 1.0));
  std::array<double, 4> now{1, 0, 0, 0};
  if (half > 1e-12) {
    const double a = std::sin((1 - fraction) * half) / std::sin(half);
    const double b = std::sin(fraction * half) / std::sin(half);
    now = {a * q[0] + b, a * q[1], a * q[2], a * q[3]};
  }
  const TMotion turn = FromQuaternion(now);
  const double shrink = std::pow(fit, 1 - fraction);
  const Vec centre = oracle::Times(place(middle), 1 - fraction);

  for (const std::vector<Vec> &face : FoldHere(net, fraction)) {
    std::vector<QPointF> pixels;
    for (const Vec &corner : face) {
      const Vec p = oracle::Times(turn(oracle::Minus(place(corner), centre)), shrink);
      double u = 0, v = 0;
      image.Project(p[0], p[1], p[2], u, v);
      const double x = image.Matrix(1, 1) * u + image.Matrix(1, 2) * v + image.Matrix(1, 3);
      const double y = image.Matrix(2, 1) * u + image.Matrix(2, 2) * v + image.Matrix(2, 3);
      pixels.push_back(
          {image.Origin().X + image.PixelScale() * x, image.Origin().Y - image.PixelScale() * y});
    }
    stage.Faces.push_back(std::move(pixels));
  }
  return stage;
}

struct TStageCase {
  int Solid;
  TFigure Figure;
  double Fraction;
  int Latitude;
  int Longitude;
};

void PrintTo(const TStageCase &c, std::ostream *out) {
  *out << "solid " << c.Solid << " figure " << c.Figure << " at " << c.Fraction * 100 << " % from "
       << c.Latitude << "," << c.Longitude;
}

class FoldStage : public testing::TestWithParam<TStageCase> {};

TEST_P(FoldStage, HatchStaysInsideTheHatchedFaces) {
  const TStageCase &c = GetParam();
  const TStage stage = DrawStage(c.Solid, c.Figure, c.Fraction, c.Latitude, c.Longitude);
  int hatch = 0;
  int outside = 0;
  for (int y = 0; y < stage.Picture.height(); ++y)
    for (int x = 0; x < stage.Picture.width(); ++x) {
      if (stage.Picture.pixel(x, y) != HatchRed) continue;
      ++hatch;
      bool inside = false;
      for (std::size_t f = 0; f < stage.Faces.size() && !inside; ++f)
        inside =
            stage.Common[f] && oracle::InsideConvex(stage.Faces[f], QPointF(x, y), OutlineSlack);
      outside += !inside;
    }
  EXPECT_GT(hatch, 0) << "nothing was hatched";
  EXPECT_EQ(outside, 0) << "of " << hatch << " hatch pixels";
}

std::vector<TStageCase> HatchedFiguresHalfFolded() {
  std::vector<TStageCase> cases;
  for (int solid = 1; solid <= SolidCount; ++solid)
    for (const TFigure figure : {fgMidpoints, fgTruncated})
      for (const double fraction : {0.25, 0.5, 0.75})
        cases.push_back({solid, figure, fraction, fraction == 0.5 ? 60 : -15, 75});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, FoldStage, testing::ValuesIn(HatchedFiguresHalfFolded()));

// Flat, every edge of every face is drawn where the flat net has it: the
// pixels along it (away from its ends) are the figure's.
class FlatNet : public testing::TestWithParam<TStageCase> {};

TEST_P(FlatNet, OutlineLiesOnTheFlatNetsEdges) {
  const TStageCase &c = GetParam();
  const TStage stage = DrawStage(c.Solid, c.Figure, 0, c.Latitude, c.Longitude);
  int missed = 0;
  int sampled = 0;
  for (const std::vector<QPointF> &face : stage.Faces)
    for (std::size_t i = 0; i < face.size(); ++i) {
      const QPointF a = face[i];
      const QPointF b = face[(i + 1) % face.size()];
      for (double t = 0.2; t < 0.81; t += 0.1) {
        const QPointF p = a + t * (b - a);
        bool drawn = false;
        for (int dy = -1; dy <= 1 && !drawn; ++dy)
          for (int dx = -1; dx <= 1 && !drawn; ++dx) {
            const QPoint pixel(int(std::lround(p.x())) + dx, int(std::lround(p.y())) + dy);
            const QRgb colour = stage.Picture.pixel(pixel);
            // The body is drawn in red itself; the others' red is hatch.
            drawn = colour != PaleCyan && (colour != HatchRed || c.Figure == fgBody);
          }
        ++sampled;
        missed += !drawn;
      }
    }
  EXPECT_EQ(missed, 0) << "of " << sampled << " points on the flat net's edges";
  // And nothing is drawn far from every face: the whole picture is the net.
  int stray = 0;
  for (int y = 0; y < stage.Picture.height(); ++y)
    for (int x = 0; x < stage.Picture.width(); ++x) {
      if (stage.Picture.pixel(x, y) == PaleCyan) continue;
      bool near = false;
      for (const std::vector<QPointF> &face : stage.Faces)
        near = near || oracle::InsideConvex(face, QPointF(x, y), OutlineSlack);
      stray += !near;
    }
  EXPECT_EQ(stray, 0);
}

std::vector<TStageCase> EveryFigureFlat() {
  std::vector<TStageCase> cases;
  for (int solid = 1; solid <= SolidCount; ++solid)
    for (int option = 0; option < OptionCount; ++option)
      cases.push_back({solid, static_cast<TFigure>(option), 0, option * 20 - 30, 40 - 30 * option});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, FlatNet, testing::ValuesIn(EveryFigureFlat()));

}  // namespace
