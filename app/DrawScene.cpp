#include "app/Catalogue.h"
#include "app/VorlaneU.h"
#include "drawing/MyImage.h"

namespace {

constexpr TColor Background = 0x00FFFFC0;  // pale cyan
constexpr double CameraDistance = 10.0;
constexpr double FitSize = 3.0;  // plane size of the body's circumradius
constexpr long double QuarterTurn = 1.5707963267948966193L;
constexpr TColor FigureColor = clBlue;
constexpr TColor BodyColor = clRed;

}  // namespace

void TFormMain::DrawScene() {
  if (!FImage) return;  // before the first tick there is nothing to draw on
  FImage->FillWith(Background);
  FImage->ResetMatrix();
  FImage->SetSpherical(-FLatitude, FLongitude, CameraDistance);
  FImage->SetPerspective();
  const double scale = FitSize / FOuterR[FSolid];
  FImage->ScaleMatrix(scale, scale);

  const int figure = FMode & FigureBits;
  if (figure == 1) {
    // The dual's circumsphere shrunk onto the body's insphere, turned a quarter
    // turn about Z so that each of its vertices stands over a face centre.
    const int dual = DualOf[FSolid];
    const double c = FOuterR[dual] / FInnerR[FSolid];
    FImage->ScaleMatrix(1 / c, 1 / c);
    FImage->SetSpherical(-FLatitude, static_cast<double>(FLongitude + QuarterTurn), CameraDistance);
    DrawSolid(static_cast<std::uint8_t>(dual), OutlineMode, FigureColor);
    FImage->ScaleMatrix(c, c);
    FImage->SetSpherical(-FLatitude, FLongitude, CameraDistance);
  } else if (figure == 2 || figure == 3) {
    DrawSolid(static_cast<std::uint8_t>(FSolid), static_cast<std::uint8_t>(FMode), FigureColor);
  }
  if (FMode & BodyEdgesBit) DrawSolid(static_cast<std::uint8_t>(FSolid), OutlineMode, BodyColor);
}
