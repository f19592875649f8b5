#include "tools/PictureWriter.h"

#include <QImageWriter>

#include "app/SceneColors.h"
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

QString NotYetWritten(const QString &format) {
  return QStringLiteral("%1 pictures are not written yet; write a .png").arg(format);
}

}  // namespace

QImage WithBackground(const QImage &surface, const QColor &background) {
  const QRgb stored = ColorToPixel(BackgroundColor);
  const QRgb wanted = background.rgba();
  const bool opaque = background.alpha() == 255;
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
      return NotYetWritten(QStringLiteral("SVG"));
    case TPictureFormat::Pdf:
      return NotYetWritten(QStringLiteral("PDF"));
  }
  return QStringLiteral("unknown picture format");
}
