#include "tools/RenderView.h"

#include <QSize>

#include "app/ControlChoices.h"
#include "app/Scene.h"
#include "app/StoredSettings.h"
#include "drawing/MyImage.h"
#include "platform/ImageView.h"

namespace {

QString SizeText(QSize size) {
  return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

}  // namespace

std::optional<QString> RenderView(TScene &scene, const TRenderOptions &options, const TNet *net) {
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
  scene.ChooseView(options.View);
  if (net) scene.ShowFold(net, options.Fold.value_or(1));
  scene.DrawScene();

  const QSize bitmap(image.Bitmap().Width(), image.Bitmap().Height());
  if (bitmap != options.Size)
    return QStringLiteral("the drawing surface came out %1 instead of %2")
        .arg(SizeText(bitmap), SizeText(options.Size));
  return std::nullopt;
}

TControlChoices ShownChoices(const TRenderOptions &options) {
  // The rules alone, on a scene that draws nothing.
  TScene rules;
  return rules.ChooseView(options.View);
}

QImage TurnView(TScene &scene, const TRenderOptions &options, int longitude) {
  if (!scene.Image()) return QImage();
  TControlChoices choices = options.View;
  choices.Longitude = longitude;
  // As a step of the longitude bar: its handler's rule, then the picture.
  scene.ChooseView(choices);
  scene.DrawScene();
  return SharedImage(*scene.Image());
}
