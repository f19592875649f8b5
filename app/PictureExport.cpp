#include "app/PictureExport.h"

#include <QBuffer>
#include <QCoreApplication>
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
#include <cstdint>
#include <optional>

#include "app/FileExtension.h"
#include "app/ProgramIdentity.h"
#include "app/Scene.h"
#include "app/SceneColors.h"
#include "drawing/MyImage.h"
#include "platform/ImageView.h"
#include "platform/PaletteImage.h"
#include "platform/SafeFile.h"

namespace {

// CSS pixels, in which SVG viewers measure a picture, and PDF's points.
constexpr int PixelsPerInch = 96;
constexpr int PointsPerInch = 72;
constexpr double MillimetresPerInch = 25.4;

bool Failed(QIODevice &device, QString &error) {
  error = device.errorString();
  if (error.isEmpty()) error = QStringLiteral("the picture could not be written");
  return false;
}

// The bitmap's pixels read in the format, of 32 bits a pixel: still shared,
// since a QImage alone with its pixels takes another format in place.
QImage PixelsOf(const TBitmap &bitmap, QImage::Format format) {
  QImage image = SharedImage(bitmap, 1);
  image.reinterpretAsFormat(format);
  return image;
}

// Gives every pixel of the window's background colour the background instead.
void PutBackground(TBitmap &bitmap, QRgb background) {
  const std::uint32_t stored = ColorToPixel(BackgroundColor);
  for (int y = 0; y < bitmap.Height(); ++y) {
    std::uint32_t *row = bitmap.Row(y);
    std::replace(row, row + bitmap.Width(), stored, std::uint32_t{background});
  }
}

bool WriteImage(const QImage &image, QIODevice &device, QString &error) {
  QImageWriter writer(&device, QByteArrayLiteral("png"));
  if (writer.write(image)) return true;
  error = writer.errorString();
  return false;
}

// The PNG is a palette image whenever the picture has at most 256 colours,
// as every picture the scene draws has: the background is then only an
// entry of the palette, and the surface is read once and never copied.
// Otherwise the PNG takes the surface's 32 bits a pixel as they are, a row
// at a time, whatever the background: the window's pale cyan is the
// surface's own, and another is put in its place on the surface itself when
// the caller spends it, else on a single copy. The pixels are 0xFFRRGGBB,
// so read with alpha they are opaque but where a background with
// transparency went.
bool WritePng(TBitmap &surface, const TPictureFileChoice &choice, QIODevice &device,
              QString &error) {
  const QRgb stored = ColorToPixel(BackgroundColor);
  const QRgb background = choice.Background ? choice.Background->rgba() : stored;
  if (const std::optional<QImage> palette = PaletteImage(surface, stored, background))
    return WriteImage(*palette, device, error);
  if (background == stored)
    return WriteImage(PixelsOf(surface, QImage::Format_RGB32), device, error);
  const QImage::Format format =
      qAlpha(background) == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32;
  if (choice.SpendSurface) {
    PutBackground(surface, background);
    return WriteImage(PixelsOf(surface, format), device, error);
  }
  TBitmap copy = surface;
  PutBackground(copy, background);
  return WriteImage(PixelsOf(copy, format), device, error);
}

// The vector formats draw the view once more while it is recorded, so they
// show the same figure as the surface.
bool WriteInFormat(TScene &scene, const TPictureFileChoice &choice, QIODevice &device,
                   QString &error) {
  if (choice.Format == TPictureFormat::Png)
    return WritePng(scene.Image()->Canvas().Bitmap(), choice, device, error);
  TVectorStyle style;
  style.Background = choice.Background;
  style.Title = WindowCaption();
  const TPictureRecording picture = scene.RecordScene();
  if (choice.Format == TPictureFormat::Svg) return WriteSvg(picture, style, device, error);
  return WritePdfOnPaper(picture, style, choice.Paper, choice.Caption, device, error);
}

}  // namespace

std::array<TPictureFileType, 3> PictureFileTypes() {
  return {{
      {TPictureFormat::Png, QLatin1String("png"),
       QCoreApplication::translate("PictureExport", "PNG 画像 (*.png)")},
      {TPictureFormat::Svg, QLatin1String("svg"),
       QCoreApplication::translate("PictureExport", "SVG 画像 (*.svg)")},
      {TPictureFormat::Pdf, QLatin1String("pdf"),
       QCoreApplication::translate("PictureExport", "PDF 文書 (*.pdf)")},
  }};
}

std::optional<TPictureFormat> PictureFormatOf(const QString &fileName) {
  for (const TPictureFileType &type : PictureFileTypes()) {
    if (HasExtension(fileName, type.Suffix)) return type.Format;
  }
  return std::nullopt;
}

QString PictureFilters() {
  return Filters(PictureFileTypes());
}

QString WithPictureExtension(const QString &fileName, const QString &filter) {
  return WithExtension(fileName, filter, PictureFileTypes());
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

QImage WithBackground32(const QImage &surface, const QColor &background) {
  const QRgb stored = ColorToPixel(BackgroundColor);
  const QRgb wanted = background.rgba();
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
  return picture;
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
  return WritePdfOnPaper(picture, style, std::nullopt, QString(), device, error);
}

bool WritePdfOnPaper(const TPictureRecording &picture, const TVectorStyle &style,
                     const std::optional<TPaperChoice> &paper, const QString &caption,
                     QIODevice &device, QString &error) {
  QPdfWriter pdf(&device);
  pdf.setTitle(style.Title);
  pdf.setCreator(ProgramName());
  // One pixel to the point: the page's size is whole points, as a PDF states it.
  pdf.setResolution(PointsPerInch);
  const QPageSize pictureSize(QSize(picture.Width(), picture.Height()), QString(),
                              QPageSize::ExactMatch);
  pdf.setPageLayout(paper ? SheetLayout(*paper)
                          : QPageLayout(pictureSize, QPageLayout::Portrait, QMarginsF()));
  TVectorStyle onPaper = style;
  if (onPaper.Background && onPaper.Background->alpha() == 0)
    onPaper.Background = QColor(Qt::white);
  QPainter painter;
  if (!painter.begin(&pdf)) return Failed(device, error);
  if (paper) {
    const double margin = SheetMargin / MillimetresPerInch * PointsPerInch;
    const QRectF sheet = pdf.pageLayout().fullRectPoints();
    DrawOnSheet(painter, sheet.adjusted(margin, margin, -margin, -margin), picture, onPaper,
                caption);
  } else {
    DrawVectorPicture(painter, picture, onPaper);
  }
  if (!painter.end()) return Failed(device, error);
  return true;
}

bool PrintPicture(const TPictureRecording &picture, const TVectorStyle &style,
                  const QString &caption, QPrinter &printer) {
  const QPageLayout layout = printer.pageLayout();
  const int resolution = printer.resolution();
  const QRectF paper = layout.fullRectPixels(resolution);
  const QMargins margins = layout.marginsPixels(resolution);
  // The widest margin on either side bounds both, so that the picture sits
  // in the middle of the sheet however the printer's margins differ.
  const double marginX = std::max(margins.left(), margins.right());
  const double marginY = std::max(margins.top(), margins.bottom());
  const QRectF area = paper.adjusted(marginX, marginY, -marginX, -marginY);
  // The painter's origin at the sheet's corner.
  printer.setFullPage(true);
  if (area.isEmpty()) return false;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  DrawOnSheet(painter, area, picture, style, caption);
  return painter.end();
}
