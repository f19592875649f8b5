#include "tools/RenderView.h"

#include "app/VorlaneU.h"
#include "drawing/MyImage.h"
#include "platform/CheckListBox.h"
#include "platform/RadioGroup.h"
#include "platform/Timer.h"
#include "platform/TrackBar.h"

namespace {

// The same order of events as a user would cause them; each handler reads
// its controls afresh and redraws the whole picture.
void DriveControls(TFormMain &form, const TRenderOptions &options) {
  form.RadioGroupN->SetItemIndex(options.Solid - 1);
  form.RadioGroupNClick(form.RadioGroupN);

  form.RadioGroupOption->SetItemIndex(options.Option);
  form.CheckListBoxDraw->SetChecked(BodyEdgesItem, options.BodyEdges);
  form.CheckListBoxDraw->SetChecked(PaintCommonItem, options.PaintCommon);
  form.CheckListBoxDrawClick(form.RadioGroupOption);

  form.TrackBarIdo->SetPosition(options.Latitude);
  form.TrackBarKdo->SetPosition(options.Longitude);
  form.TrackBarIdoChange(form.TrackBarKdo);
}

QString SizeText(QSize size) {
  return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

}  // namespace

QSize ClientSizeForSurface(QSize surface) {
  return {surface.width() + 2 * ImagePanelBevel + LatitudePanelWidth + RightColumnWidth,
          surface.height() + 2 * ImagePanelBevel + LongitudePanelHeight};
}

TRenderedView RenderView(TFormMain &form, const TRenderOptions &options) {
  const QSize client = ClientSizeForSurface(options.Size);
  form.SetClientSize(client.width(), client.height());
  form.show();
  // The first tick of the creation timer, taken now rather than waiting for
  // it: the window is showing, so the surface takes the laid-out size.
  form.TimerCreateTimer(form.TimerCreate);
  if (!form.Image()) return {{}, QStringLiteral("the window created no drawing surface")};

  DriveControls(form, options);

  const QImage &bitmap = form.Image()->Bitmap();
  if (bitmap.size() != options.Size)
    return {{},
            QStringLiteral("the drawing surface came out %1 instead of %2")
                .arg(SizeText(bitmap.size()), SizeText(options.Size))};
  return {bitmap.convertToFormat(QImage::Format_RGB888), {}};
}
