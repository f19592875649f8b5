// The window's picture as SVG and PDF: drawn from the same steps as the
// bitmap, turned back into pixels by rsvg-convert and pdftoppm, and compared
// with the bitmap by where the lines and hatches lie.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "app/Catalogue.h"
#include "app/PictureExport.h"
#include "app/SceneColors.h"
#include "app/VorlaneU.h"
#include "drawing/MyImage.h"
#include "harness/FirstPicture.h"
#include "harness/ViewChoice.h"
#include "platform/ImageView.h"
#include "support/VectorRaster.h"

namespace {

using namespace vector_raster;

// A vector line runs between the same pixel centres as the bitmap's, and the
// renderers' antialiasing decides the half-covered pixels: ink lies within a
// pixel of the bitmap's.
constexpr int InkDistanceLimit = 1;
// Except for a few pixels: the bitmap's pen of 3 paints a 3 x 3 square at
// every pixel of the line, 4.2 pixels across a line at 45 degrees, which the
// round vector pen of 3 follows only on average; where a hatch line runs
// along a face's outline, half a pixel decides whether a stretch of it shows.
constexpr double StrayInkFraction = 0.015;
// Inked areas agree to this fraction: the pens' widths and the hatch's are
// the bitmap's.
constexpr double InkCountTolerance = 0.2;
// A PDF page has a point for every pixel, 72 to the inch.
constexpr int PdfDotsPerInch = 72;
// Far below what a bitmap of the picture would take.
constexpr qint64 MaxVectorFileBytes = 150 * 1024;
const QColor PaleCyan = QColor::fromRgb(192, 255, 255);

std::string Text(QPoint point) {
  return "(" + std::to_string(point.x()) + ", " + std::to_string(point.y()) + ")";
}

struct TViewCase {
  const char *Name;
  harness::TViewChoice Choice;
};

void PrintTo(const TViewCase &view, std::ostream *out) {
  *out << view.Name;
}

// Solids and options, hatched and not, seen from above, below and aside.
const TViewCase Views[] = {
    {"IcosahedronTruncatedHatched", {4, 3, false, true, -15, 75}},
    {"DodecahedronMidpointHatchedFromBelow", {3, 2, true, true, 40, -30}},
    {"TetrahedronTruncatedHatched", {0, 3, true, true, 30, -135}},
    {"HexahedronDualFromAbove", {1, 1, true, false, -90, 0}},
    {"OctahedronBody", {2, 0, true, true, -60, 10}},
    {"HexahedronTruncatedPlain", {1, 3, false, false, -15, 75}},
};

class VectorPicture : public testing::TestWithParam<TViewCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FFolder.isValid());
    FForm = harness::OpenViewer();
    harness::ChooseView(*FForm, GetParam().Choice);
  }

  QString Write(const QString &name,
                bool (*write)(const TPictureRecording &, const TVectorStyle &, QIODevice &,
                              QString &),
                const TVectorStyle &style = {}) {
    const QString path = FFolder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    QString error;
    EXPECT_TRUE(write(FForm->RecordScene(), style, file, error)) << error.toStdString();
    file.close();
    EXPECT_LT(file.size(), MaxVectorFileBytes) << name.toStdString();
    return path;
  }

  QImage Bitmap() const {
    return SharedImage(*FForm->Image()).convertToFormat(QImage::Format_ARGB32);
  }

  void ExpectSameInk(const QImage &vector) const {
    const QImage bitmap = Bitmap();
    ASSERT_EQ(vector.size(), bitmap.size());
    const TInkComparison ink = CompareInk(bitmap, vector, InkDistanceLimit);
    EXPECT_LE(ink.StrayInSecond, ink.InkedInFirst * StrayInkFraction)
        << "vector ink where the bitmap has none, e.g. at " << Text(ink.StrayExample);
    EXPECT_LE(ink.MissingFromSecond, ink.InkedInFirst * StrayInkFraction)
        << "bitmap ink the vector picture lacks, e.g. at " << Text(ink.MissingExample);
    EXPECT_NEAR(ink.InkedInSecond, ink.InkedInFirst, ink.InkedInFirst * InkCountTolerance);
  }

  QTemporaryDir FFolder;
  std::unique_ptr<TFormMain> FForm;
};

TEST_P(VectorPicture, SvgShowsTheBitmapsLinesAndHatchAsPaths) {
  const QString svg = Write(QStringLiteral("picture.svg"), WriteSvg);
  QFile file(svg);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_FALSE(text.contains("<image")) << "a bitmap inside the SVG";
  QString error;
  const QImage picture = RasteriseSvg(svg, error);
  ASSERT_FALSE(picture.isNull()) << error.toStdString();
  ExpectSameInk(picture);
  EXPECT_EQ(picture.pixelColor(0, 0), PaleCyan);
}

TEST_P(VectorPicture, PdfPageIsThePictureWithItsLinesAndHatch) {
  const QString pdf = Write(QStringLiteral("picture.pdf"), WritePdf);
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_FALSE(file.readAll().contains("/Subtype /Image")) << "a bitmap inside the PDF";
  QString error;
  const QImage page = RasterisePdf(pdf, PdfDotsPerInch, error);
  ASSERT_FALSE(page.isNull()) << error.toStdString();
  ExpectSameInk(page);
  EXPECT_EQ(page.pixelColor(0, 0), PaleCyan);
}

// No background: SVG leaves it transparent, PDF paper white; the lines stay.
TEST_P(VectorPicture, WithoutBackgroundOnlyTheFigureIsDrawn) {
  TVectorStyle style;
  style.Background = QColor(Qt::transparent);
  QString error;
  const QImage svg = RasteriseSvg(Write(QStringLiteral("clear.svg"), WriteSvg, style), error);
  ASSERT_FALSE(svg.isNull()) << error.toStdString();
  EXPECT_EQ(qAlpha(svg.pixel(0, 0)), 0);
  ExpectSameInk(svg);
  const QImage pdf =
      RasterisePdf(Write(QStringLiteral("clear.pdf"), WritePdf, style), PdfDotsPerInch, error);
  ASSERT_FALSE(pdf.isNull()) << error.toStdString();
  EXPECT_EQ(pdf.pixelColor(0, 0), QColor(Qt::white));
  ExpectSameInk(pdf);
}

INSTANTIATE_TEST_SUITE_P(Views, VectorPicture, testing::ValuesIn(Views),
                         [](const testing::TestParamInfo<TViewCase> &info) {
                           return std::string(info.param.Name);
                         });

// Recording draws the picture once more from the same state: the bitmap and
// the view state stay as they were.
TEST(VectorPictureRecording, LeavesTheBitmapAndTheViewAsTheyWere) {
  auto form = harness::OpenViewer();
  const QImage before = SharedImage(*form->Image()).copy();
  const int mode = form->Scene().Mode();
  const double latitude = form->Scene().Latitude();
  const TPictureRecording recording = form->RecordScene();
  EXPECT_FALSE(recording.Steps().empty());
  EXPECT_EQ(recording.Width(), before.width());
  EXPECT_EQ(recording.Height(), before.height());
  EXPECT_EQ(SharedImage(*form->Image()), before);
  EXPECT_EQ(form->Scene().Mode(), mode);
  EXPECT_EQ(form->Scene().Latitude(), latitude);
}

// The recording states what the drawing draws: the background first, then
// one polygon for every face drawn, and a hatch wherever the bitmap has one.
// Checked against the bitmap: every pixel of the hatch's colour (the figure
// alone is drawn, without the body's red edges) lies inside a polygon the
// recording calls hatched.
TEST(VectorPictureRecording, StatesTheBackgroundEveryFaceAndEveryHatch) {
  auto form = harness::OpenViewer();
  for (const harness::TViewChoice &choice : {harness::TViewChoice{4, 3, false, true, -15, 75},
                                             harness::TViewChoice{0, 2, false, true, 20, 40},
                                             harness::TViewChoice{3, 3, false, false, -30, 10}}) {
    harness::ChooseView(*form, choice);
    const TPictureRecording recording = form->RecordScene();
    const std::vector<TRecordedStep> &steps = recording.Steps();
    ASSERT_FALSE(steps.empty());
    ASSERT_TRUE(std::holds_alternative<TRecordedBackground>(steps.front()));
    EXPECT_EQ(std::get<TRecordedBackground>(steps.front()).Color, BackgroundColor);
    const int solid = choice.SolidItem + 1;
    EXPECT_EQ(steps.size(), std::size_t(1 + LastFace[solid] - FirstFace[solid] + 1));

    const QImage bitmap = SharedImage(*form->Image());
    std::vector<QPolygonF> hatched;
    for (std::size_t i = 1; i < steps.size(); ++i) {
      const auto &polygon = std::get<TRecordedPolygon>(steps[i]);
      ASSERT_GE(polygon.Outline.size(), 4u);
      EXPECT_EQ(polygon.Outline.front(), polygon.Outline.back()) << "an outline closes";
      if (!polygon.Hatch) continue;
      EXPECT_EQ(polygon.Hatch->Color, clRed);
      QPolygonF corners;
      for (const TPoint &corner : polygon.Outline) corners << QPointF(corner.X, corner.Y);
      hatched.push_back(corners);
    }
    EXPECT_EQ(hatched.empty(), !choice.PaintCommon);
    int ink = 0;  // hatch pixels inside the hatched faces
    for (int y = 0; y < bitmap.height(); ++y) {
      for (int x = 0; x < bitmap.width(); ++x) {
        if ((bitmap.pixel(x, y) & 0xFFFFFF) != 0xFF0000) continue;
        const bool inside = std::any_of(hatched.begin(), hatched.end(), [&](const QPolygonF &face) {
          return face.containsPoint(QPointF(x, y), Qt::WindingFill);
        });
        ink += inside ? 1 : 0;
        ASSERT_TRUE(inside) << "hatch pixel " << x << "," << y << " is in no recorded hatch";
      }
    }
    EXPECT_EQ(ink > 0, choice.PaintCommon);
  }
}

// The window's save and vorlane-render take a file's format from the same
// reading of its name: the extension in any case, after a name.
TEST(PictureFileName, NamesItsFormatByItsExtension) {
  const struct {
    const char *Name;
    std::optional<TPictureFormat> Format;
  } cases[] = {
      {"a.png", TPictureFormat::Png},
      {"A.PNG", TPictureFormat::Png},
      {"dir/b.Svg", TPictureFormat::Svg},
      {"x.tar.pdf", TPictureFormat::Pdf},
      {"dir/.pdf", TPictureFormat::Pdf},
      {".png", std::nullopt},
      {"png", std::nullopt},
      {"a.jpg", std::nullopt},
      {"a.svgz", std::nullopt},
      {"a.png.txt", std::nullopt},
      {"a_png", std::nullopt},
  };
  for (const auto &test : cases)
    EXPECT_EQ(PictureFormatOf(QString::fromUtf8(test.Name)), test.Format) << test.Name;
}

}  // namespace
