#include "tools/RenderView.h"

#include <QSize>

#include "app/ControlChoices.h"
#include "app/Scene.h"
#include "app/StoredSettings.h"
#include "drawing/MyImage.h"

namespace {

TControlChoices ChoiceOf(const TRenderOptions &options) {
  TControlChoices choice;
  choice.SolidItem = options.Solid - 1;
  choice.OptionItem = options.Option;
  choice.BodyEdges = options.BodyEdges;
  choice.PaintCommon = options.PaintCommon;
  choice.Latitude = options.Latitude;
  choice.Longitude = options.Longitude;
  return choice;
}

QString SizeText(QSize size) {
  return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

}  // namespace

std::optional<QString> RenderView(TScene &scene, const TRenderOptions &options) {
  if (scene.Image()) return QStringLiteral("the scene had a drawing surface already");
  const QSize surface = options.SizeGiven ? options.Size : StoredSurfaceBounds.size();
  scene.ComputeRadii();
  // As the window makes it on its first tick, then at the picture's own
  // pixel ratio whatever the screen's.
  TMyImage &image = scene.MakeSurface({surface.width(), surface.height(), 1});
  image.Clear();
  if (options.SizeGiven) {
    image.SetResolution(1);
    image.SetZoom(options.Zoom);
  } else {
    image.SetResolution(options.Zoom);
  }
  scene.ChooseView(ChoiceOf(options));
  scene.DrawScene();

  const QSize bitmap(image.Bitmap().Width(), image.Bitmap().Height());
  if (bitmap != options.Size)
    return QStringLiteral("the drawing surface came out %1 instead of %2")
        .arg(SizeText(bitmap), SizeText(options.Size));
  return std::nullopt;
}
