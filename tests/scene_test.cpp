/*
 * Drives a shown main window through its own controls and judges the resulting picture by its
 * pixels. Most tests set a state with Choose, which ends in a click handler of the form, then read
 * the surface's shared image by colour or at the pixel of a projected model point. The projection
 * uses whatever camera the last drawing left behind, so Choose has to run before PixelOf. Solids
 * are numbered from 1 to SolidCount, and pictures are compared by exact colour.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <cmath>
#include <vector>

#include "app/Catalogue.h"
#include "app/FacePolygon.h"
#include "app/ModeByte.h"
#include "app/VorlaneU.h"
#include "drawing/MyImage.h"
#include "harness/FirstPicture.h"
#include "platform/CheckListBox.h"
#include "platform/ImageView.h"
#include "platform/RadioGroup.h"
#include "platform/TrackBar.h"
#include "support/OracleGeometry.h"

namespace {

// The background colour. qRgb sets alpha to 255, so a pixel has to be made opaque before it is
// compared with these constants.
constexpr QRgb PaleCyan = qRgb(192, 255, 255);
constexpr QRgb Blue = qRgb(0, 0, 255);
constexpr QRgb DarkBlue = qRgb(0, 0, 192);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb DarkRed = qRgb(192, 0, 0);

// A shown main window after its first tick, driven through its controls.
class Scene : public testing::Test {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so no test reads a picture that was
  // not drawn.
  void SetUp() override { ASSERT_NO_THROW(harness::ShowAndAwaitFirstPicture(form)); }

  // Takes a solid counted from 1, while the radio group counts from 0: solid 3 is item 2.
  // CheckListBoxDrawClick comes last so that it runs with both checks and the option already at
  // their new values.
  void Choose(int solid, TFigure option, bool bodyEdges, bool paintCommon) {
    form.RadioGroupN->SetItemIndex(solid - 1);
    form.RadioGroupNClick(nullptr);
    form.CheckListBoxDraw->SetChecked(0, bodyEdges);
    form.CheckListBoxDraw->SetChecked(1, paintCommon);
    form.RadioGroupOption->SetItemIndex(option);
    form.CheckListBoxDrawClick(nullptr);
  }

  // The OR forces alpha to 255: a stored 0x00FF0000 becomes 0xFFFF0000 and equals Red. The point
  // must lie inside the bitmap.
  QRgb PixelAt(QPoint p) const { return SharedImage(*form.Image()).pixel(p) | 0xFF000000u; }

  // The pixel on which a model point lands with the surface's current camera.
  QPoint PixelOf(TVector3 p) {
    double u = 0;
    double v = 0;
    form.Image()->Project(p.X, p.Y, p.Z, u, v);
    int px = 0;
    int py = 0;
    form.Image()->WorldToScreen(u, v, px, py);
    return {px, py};
  }

  // Collects matches row by row from the top, so two pictures with the same pixels of a colour
  // give equal vectors.
  std::vector<QPoint> PixelsOfColour(QRgb colour) const {
    std::vector<QPoint> found;
    const QImage &bitmap = SharedImage(*form.Image());
    for (int y = 0; y < bitmap.height(); ++y)
      for (int x = 0; x < bitmap.width(); ++x)
        if ((bitmap.pixel(x, y) | 0xFF000000u) == colour) found.push_back({x, y});
    return found;
  }

  TFormMain form;
};

TEST_F(Scene, FirstPictureIsTheTruncatedIcosahedronHatched) {
  const QImage &bitmap = SharedImage(*form.Image());
  ASSERT_FALSE(bitmap.isNull());
  const int right = bitmap.width() - 1;
  // Pixel indices end at size - 1; the full width or height would lie outside the image.
  const int bottom = bitmap.height() - 1;
  for (QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
    EXPECT_EQ(PixelAt(corner), PaleCyan) << corner.x() << "," << corner.y();
  EXPECT_FALSE(PixelsOfColour(Blue).empty());
  EXPECT_FALSE(PixelsOfColour(DarkBlue).empty());
  EXPECT_FALSE(PixelsOfColour(Red).empty()) << "the common faces are hatched";
  EXPECT_TRUE(PixelsOfColour(DarkRed).empty()) << "no red body without its check";
}

TEST_F(Scene, RedrawingTheSameStateGivesTheSamePicture) {
  for (int solid = 1; solid <= SolidCount; ++solid) {
    for (TFigure option : {fgBody, fgDual, fgMidpoints, fgTruncated}) {
      Choose(solid, option, true, true);
      // The deep copy is essential: SharedImage refers to the live bitmap, which DrawScene
      // redraws, so a reference would be compared with itself.
      const QImage first = SharedImage(*form.Image()).copy();
      form.DrawScene();
      EXPECT_EQ(SharedImage(*form.Image()), first) << "solid " << solid << " option " << option;
    }
  }
}

TEST_F(Scene, HexahedronsDualHasAVertexOverEveryFaceCentre) {
  Choose(2, fgDual, false, true);
  // DrawScene leaves the body's camera and scale in place: the face centres
  // project as the body's picture places them.
  for (int f = FirstFace[2]; f <= LastFace[2]; ++f) {
    // The face centroid is projected and the pixel there inspected; a dual vertex drawn over it
    // leaves one of the two blues.
    const QPoint centre = PixelOf(FaceCentroid(Faces[f], FaceSize[2]));
    const QRgb colour = PixelAt(centre);
    EXPECT_TRUE(colour == Blue || colour == DarkBlue)
        << "face " << f << " at " << centre.x() << "," << centre.y() << ": " << std::hex << colour;
  }
}

// Body edges are unchecked here, yet red lines are still expected because the option is fgBody.
TEST_F(Scene, BodyOnlyShowsRedLinesOnly) {
  Choose(3, fgBody, false, true);
  EXPECT_EQ(form.Scene().Mode(), 4);
  const QImage &bitmap = SharedImage(*form.Image());
  int red = 0;
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      const QRgb colour = bitmap.pixel(x, y) | 0xFF000000u;
      if (colour == PaleCyan) continue;
      // ASSERT stops at the first wrong pixel instead of reporting thousands of them.
      ASSERT_TRUE(colour == Red || colour == DarkRed)
          << x << "," << y << ": " << std::hex << colour;
      ++red;
    }
  }
  // Without this count an entirely empty picture would pass the loop above.
  EXPECT_GT(red, 0);
}

// A hatch pixel may touch the inner edge of the outline.
constexpr double OutlineSlack = 1.5;

TEST_F(Scene, HatchLiesOnlyInsideFacesTurnedTowardTheEye) {
  for (int solid = 1; solid <= SolidCount; ++solid) {
    // With body edges off, the red pixels left are the hatch; the last check of the loop confirms
    // it by switching the hatch off too.
    Choose(solid, fgTruncated, false, true);
    std::vector<std::vector<QPointF>> frontPolygons;
    for (int f = FirstFace[solid]; f <= LastFace[solid]; ++f) {
      const TFace &face = Faces[f];
      // Vertices are taken from face[1] on, and the first three decide the facing. Faces turned
      // away add no polygon, so hatch lying over them alone fails.
      if (!form.Image()->IsFrontFace(Vertices[face[1]], Vertices[face[2]], Vertices[face[3]]))
        continue;
      const TFacePolygon polygon = FacePolygon(face, FaceSize[solid], fgTruncated);
      std::vector<QPointF> pixels;
      // The last point is left out: a Count of 7 gives 6 corner pixels.
      for (int i = 0; i + 1 < polygon.Count; ++i) pixels.push_back(PixelOf(polygon.Points[i]));
      frontPolygons.push_back(pixels);
    }
    const std::vector<QPoint> hatch = PixelsOfColour(Red);
    EXPECT_FALSE(hatch.empty()) << "solid " << solid;
    // One containing polygon is enough, since hatch belongs to different faces of the solid.
    for (QPoint p : hatch) {
      bool inside = false;
      for (const auto &polygon : frontPolygons)
        inside = inside || oracle::InsideConvex(polygon, p, OutlineSlack);
      ASSERT_TRUE(inside) << "solid " << solid << ": hatch at " << p.x() << "," << p.y();
    }

    Choose(solid, fgTruncated, false, false);
    EXPECT_TRUE(PixelsOfColour(Red).empty()) << "solid " << solid << " hatched without the check";
  }
}

// The hatch check is on and the body edges are off, so a single red pixel would mean that the dual
// was hatched.
TEST_F(Scene, DualFigureIsNeverHatched) {
  Choose(4, fgDual, false, true);
  EXPECT_TRUE(PixelsOfColour(Red).empty());
}

TEST_F(Scene, BodyHasTheSamePictureWithEveryOption) {
  // The red body is drawn last, at the same size and from the same side.
  Choose(5, fgBody, true, false);
  // Hatching is off, so these pixels come from the body alone and serve as the reference for the
  // other options.
  const std::vector<QPoint> alone = PixelsOfColour(Red);
  for (TFigure option : {fgDual, fgMidpoints, fgTruncated}) {
    Choose(5, option, true, false);
    EXPECT_EQ(PixelsOfColour(Red), alone) << "option " << option;
  }
}

}  // namespace
