#include "tools/RenderView.h"

#include "app/StoredSettings.h"
#include "app/VorlaneU.h"
#include "drawing/MyImage.h"
#include "harness/ViewChoice.h"
#include "platform/Timer.h"
#include "platform/TrackBar.h"

namespace {

harness::TViewChoice ChoiceOf(const TRenderOptions &options) {
  harness::TViewChoice choice;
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

// Whatever the size, the controls around the surface keep theirs.
QSize ClientSizeForSurface(QSize surface) {
  return surface + (StoredClientSize - StoredSurfaceBounds.size());
}

std::optional<QString> RenderView(TFormMain &form, const TRenderOptions &options) {
  const QSize surface = options.SizeGiven ? options.Size : StoredSurfaceBounds.size();
  const QSize client = ClientSizeForSurface(surface);
  form.SetClientSize(client.width(), client.height());
  form.show();
  // The first tick of the creation timer, taken now rather than waiting for
  // it: the window is showing, so the surface takes the laid-out size.
  form.TimerCreateTimer(form.TimerCreate);
  if (!form.Image()) return QStringLiteral("the window created no drawing surface");
  // Whatever the screen's own ratio: the stored surface as on a screen of
  // ratio Zoom, or the given size at one bitmap pixel to a pixel, centred.
  if (options.SizeGiven) {
    form.Image()->SetResolution(1);
    form.Image()->SetZoom(options.Zoom);
  } else {
    form.Image()->SetResolution(options.Zoom);
  }

  harness::ChooseView(form, ChoiceOf(options));

  const QImage &bitmap = form.Image()->Bitmap();
  if (bitmap.size() != options.Size)
    return QStringLiteral("the drawing surface came out %1 instead of %2")
        .arg(SizeText(bitmap.size()), SizeText(options.Size));
  return std::nullopt;
}

QImage TurnView(TFormMain &form, int longitude) {
  // The bar's change runs its handler, which draws the picture at once.
  form.TrackBarKdo->SetPosition(longitude);
  return form.Image() ? form.Image()->Bitmap() : QImage();
}
