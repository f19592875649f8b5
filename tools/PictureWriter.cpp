/*
 * Draws a view and encodes it for a device as PNG, SVG or PDF, chosen by the options' format. Both
 * paths start with RenderView and take a null picture as its failure; their result is the error
 * text, empty on success. A PNG takes the drawn pixels through WithBackground, while SVG and PDF
 * are written from the form's recording.
 */
#include "tools/PictureWriter.h"

#include <QImageWriter>

#include "app/PictureExport.h"
#include "app/SceneColors.h"
#include "app/VorlaneU.h"
#include "tools/RenderView.h"

namespace {

const QByteArray PngFormat = QByteArrayLiteral("png");

QString WritePng(TFormMain &form, const TRenderOptions &options, QIODevice &device) {
  const TRenderedView view = RenderView(form, options);
  if (view.Picture.isNull()) return view.ErrorMessage;
  QImageWriter writer(&device, PngFormat);
  if (!writer.write(WithBackground(view.Picture, options.Background)))
    return QStringLiteral("cannot encode the PNG: %1").arg(writer.errorString());
  return {};
}

// The same drawing run as the PNG's, recorded step by step and written as
// paths.
QString WriteVector(TFormMain &form, const TRenderOptions &options, QIODevice &device) {
  const TRenderedView view = RenderView(form, options);
  if (view.Picture.isNull()) return view.ErrorMessage;
  TVectorStyle style;
  style.Background = options.Background;
  style.Title = form.windowTitle();
  // The recording is taken from the form that RenderView has just drawn with, so it must follow
  // that call.
  const TPictureRecording picture = form.RecordScene();
  QString error;
  const bool written = options.Format == TPictureFormat::Svg
                           ? WriteSvg(picture, style, device, error)
                           : WritePdf(picture, style, device, error);
  if (!written) return QStringLiteral("cannot write the picture: %1").arg(error);
  return {};
}

}  // namespace

QImage WithBackground(const QImage &surface, const QColor &background) {
  const QRgb stored = ColorToPixel(BackgroundColor);
  const QRgb wanted = background.rgba();
  const bool opaque = background.alpha() == 255;
  // This format holds each pixel as a plain QRgb, not multiplied by its alpha, so the comparison
  // with stored is exact and a translucent colour goes in unchanged.
  QImage picture = surface.convertToFormat(QImage::Format_ARGB32);
  if (wanted != stored) {
    for (int y = 0; y < picture.height(); ++y) {
      auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
      for (int x = 0; x < picture.width(); ++x) {
        if (row[x] == stored) row[x] = wanted;
      }
    }
  }
  picture.setDevicePixelRatio(1);
  return opaque ? picture.convertToFormat(QImage::Format_RGB888) : picture;
}

QString WritePicture(TFormMain &form, const TRenderOptions &options, QIODevice &device) {
  switch (options.Format) {
    case TPictureFormat::Png:
      return WritePng(form, options, device);
    case TPictureFormat::Svg:
    case TPictureFormat::Pdf:
      return WriteVector(form, options, device);
  }
  // The switch has no default; a value outside its cases ends here.
  return QStringLiteral("unknown picture format");
}
