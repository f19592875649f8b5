#include "app/PictureExport.h"

#include <QBuffer>
#include <QIODevice>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <algorithm>

#include "app/ProgramIdentity.h"
#include "app/Scene.h"
#include "app/SceneColors.h"
#include "drawing/MyImage.h"
#include "platform/ImageView.h"
#include "platform/SafeFile.h"

namespace {

// CSS pixels, in which SVG viewers measure a picture, and PDF's points.
constexpr int PixelsPerInch = 96;
constexpr int PointsPerInch = 72;

bool Failed(QIODevice &device, QString &error) {
  error = device.errorString();
  if (error.isEmpty()) error = QStringLiteral("the picture could not be written");
  return false;
}

bool WritePng(const QImage &bitmap, const std::optional<QColor> &background, QIODevice &device,
              QString &error) {
  QImageWriter writer(&device, QByteArrayLiteral("png"));
  if (writer.write(background ? WithBackground(bitmap, *background) : bitmap)) return true;
  error = writer.errorString();
  return false;
}

// The vector formats draw the view once more while it is recorded, so they
// show the same figure as the surface.
bool WriteInFormat(TScene &scene, const TPictureFileChoice &choice, QIODevice &device,
                   QString &error) {
  if (choice.Format == TPictureFormat::Png)
    return WritePng(SharedImage(*scene.Image()), choice.Background, device, error);
  TVectorStyle style;
  style.Background = choice.Background;
  style.Title = WindowCaption();
  const TPictureRecording picture = scene.RecordScene();
  if (choice.Format == TPictureFormat::Svg) return WriteSvg(picture, style, device, error);
  return WritePdf(picture, style, device, error);
}

}  // namespace

const std::array<TPictureFileType, 3> &PictureFileTypes() {
  static const std::array<TPictureFileType, 3> types = {{
      {TPictureFormat::Png, QLatin1String("png"), QStringLiteral("PNG 画像 (*.png)")},
      {TPictureFormat::Svg, QLatin1String("svg"), QStringLiteral("SVG 画像 (*.svg)")},
      {TPictureFormat::Pdf, QLatin1String("pdf"), QStringLiteral("PDF 文書 (*.pdf)")},
  }};
  return types;
}

std::optional<TPictureFormat> PictureFormatOf(const QString &fileName) {
  for (const TPictureFileType &type : PictureFileTypes()) {
    const qsizetype extension = type.Suffix.size() + 1;
    if (fileName.size() > extension &&
        fileName.at(fileName.size() - extension) == QLatin1Char('.') &&
        fileName.endsWith(type.Suffix, Qt::CaseInsensitive))
      return type.Format;
  }
  return std::nullopt;
}

TPictureSaveResult SavePicture(TScene &scene, const TPictureFileChoice &choice, TSafeFile &file) {
  if (!scene.Image())
    return {TPictureSaveResult::NotEncoded, QStringLiteral("the window has no picture yet")};
  QBuffer contents;
  contents.open(QIODevice::WriteOnly);
  QString error;
  if (!WriteInFormat(scene, choice, contents, error))
    return {TPictureSaveResult::NotEncoded, error};
  if (!file.Commit(contents.data())) return {TPictureSaveResult::NotStored, file.ErrorMessage()};
  return {};
}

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

bool WriteSvg(const TPictureRecording &picture, const TVectorStyle &style, QIODevice &device,
              QString &error) {
  QBuffer text;
  QSvgGenerator svg;
  svg.setOutputDevice(&text);
  svg.setSize(QSize(picture.Width(), picture.Height()));
  svg.setViewBox(QRect(0, 0, picture.Width(), picture.Height()));
  svg.setResolution(PixelsPerInch);
  svg.setTitle(style.Title);
  QPainter painter;
  if (!painter.begin(&svg)) return Failed(text, error);
  DrawVectorPicture(painter, picture, style);
  if (!painter.end()) return Failed(text, error);
  // The generator states the size in millimetres, which viewers round to a
  // pixel more or less; the picture's size is whole pixels.
  QByteArray document = text.data();
  static const QRegularExpression sizeInMillimetres(
      QStringLiteral(R"(<svg width="[^"]*" height="[^"]*")"));
  const QString size =
      QStringLiteral(R"(<svg width="%1" height="%2")").arg(picture.Width()).arg(picture.Height());
  document = QString::fromUtf8(document).replace(sizeInMillimetres, size).toUtf8();
  if (device.write(document) != document.size()) return Failed(device, error);
  return true;
}

bool WritePdf(const TPictureRecording &picture, const TVectorStyle &style, QIODevice &device,
              QString &error) {
  QPdfWriter pdf(&device);
  pdf.setTitle(style.Title);
  pdf.setCreator(ProgramName());
  // One pixel to the point: the page's size is whole points, as a PDF states it.
  pdf.setResolution(PointsPerInch);
  pdf.setPageLayout(QPageLayout(
      QPageSize(QSize(picture.Width(), picture.Height()), QString(), QPageSize::ExactMatch),
      QPageLayout::Portrait, QMarginsF()));
  TVectorStyle onPaper = style;
  if (onPaper.Background && onPaper.Background->alpha() == 0)
    onPaper.Background = QColor(Qt::white);
  QPainter painter;
  if (!painter.begin(&pdf)) return Failed(device, error);
  DrawVectorPicture(painter, picture, onPaper);
  if (!painter.end()) return Failed(device, error);
  return true;
}

bool PrintPicture(const TPictureRecording &picture, const TVectorStyle &style, QPrinter &printer) {
  const QPageLayout layout = printer.pageLayout();
  const int resolution = printer.resolution();
  const QRectF paper = layout.fullRectPixels(resolution);
  const QMargins margins = layout.marginsPixels(resolution);
  // The widest margin on either side bounds both, so that the picture sits
  // in the middle of the sheet however the printer's margins differ.
  const double marginX = std::max(margins.left(), margins.right());
  const double marginY = std::max(margins.top(), margins.bottom());
  const double scale = std::min((paper.width() - 2 * marginX) / picture.Width(),
                                (paper.height() - 2 * marginY) / picture.Height());
  // The painter's origin at the sheet's corner.
  printer.setFullPage(true);
  if (!(scale > 0)) return false;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  painter.translate(paper.center());
  painter.scale(scale, scale);
  painter.translate(-picture.Width() / 2.0, -picture.Height() / 2.0);
  DrawVectorPicture(painter, picture, style);
  return painter.end();
}
