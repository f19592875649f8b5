/*
 * Turns a sheet with a net into an SVG, PDF or PNG file or a print, all at true size in
 * millimetres. The SVG document is the one source of the drawing: PaintNet renders it, and the
 * PDF, the image and the print each call PaintNet with their own pixels per millimetre. SaveNet
 * builds the whole contents in memory before it commits them, so a failed encoding leaves the file
 * uncommitted.
 */
#include "app/NetExport.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgRenderer>
#include <cmath>

#include "app/ProgramIdentity.h"
#include "net/NetSvg.h"
#include "platform/SafeFile.h"

namespace {

constexpr double MillimetresPerInch = 25.4;
// Fine enough that a PDF's coordinates keep a hundredth of a millimetre.
constexpr int PdfDotsPerInch = 1200;

TPictureSaveResult NotEncoded(const QString &reason) {
  return {TPictureSaveResult::NotEncoded, reason};
}

std::optional<QByteArray> PdfOf(const TSheet &sheet, const QString &title) {
  QBuffer contents;
  contents.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&contents);
  pdf.setTitle(title);
  pdf.setCreator(ProgramName());
  pdf.setResolution(PdfDotsPerInch);
  // Set before the painter begins, because the first page takes its size at that moment.
  pdf.setPageLayout(NetPageLayout(sheet));
  QPainter painter;
  if (!painter.begin(&pdf)) return std::nullopt;
  PaintNet(painter, sheet, title, PdfDotsPerInch / MillimetresPerInch);
  // The writer completes the document when the painter ends, so the buffer is read only after
  // this.
  if (!painter.end()) return std::nullopt;
  return contents.data();
}

std::optional<QByteArray> PngOf(const QImage &image, QString &error) {
  QBuffer contents;
  contents.open(QIODevice::WriteOnly);
  QImageWriter writer(&contents, QByteArrayLiteral("png"));
  if (!writer.write(image)) {
    error = writer.errorString();
    return std::nullopt;
  }
  return contents.data();
}

}  // namespace

QByteArray NetSvgDocument(const TSheet &sheet, const QString &title) {
  return QByteArray::fromStdString(NetSvg(sheet, title.toStdString()));
}

QPageLayout NetPageLayout(const TSheet &sheet) {
  // Named sizes where Qt has them, so that a printer picks its own tray.
  const double shorter = std::min(sheet.Width, sheet.Height);
  const double longer = std::max(sheet.Width, sheet.Height);
  QPageSize size(QSizeF(shorter, longer), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
  for (const QPageSize::PageSizeId id :
       {QPageSize::A4, QPageSize::A3, QPageSize::JisB4, QPageSize::JisB5, QPageSize::Letter}) {
    const QSizeF named = QPageSize::size(id, QPageSize::Millimeter);
    // Half a millimetre allows for rounded sizes: a sheet of 216 by 279 still counts as Letter,
    // which is 215.9 by 279.4.
    if (std::abs(named.width() - shorter) < 0.5 && std::abs(named.height() - longer) < 0.5)
      size = QPageSize(id);
  }
  return QPageLayout(size,
                     sheet.Width > sheet.Height ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF());
}

void PaintNet(QPainter &painter, const TSheet &sheet, const QString &title,
              double pixelsPerMillimetre) {
  QSvgRenderer renderer(NetSvgDocument(sheet, title));
  // The whole document fills the sheet's rectangle from the painter's origin, which PrintNet moves
  // beforehand to centre it.
  renderer.render(&painter, QRectF(0, 0, sheet.Width * pixelsPerMillimetre,
                                   sheet.Height * pixelsPerMillimetre));
}

QImage NetImage(const TSheet &sheet, const QString &title, int dotsPerInch) {
  const double scale = dotsPerInch / MillimetresPerInch;
  // An A4 sheet of 210 by 297 mm at 300 dots per inch has a scale of about 11.81 and becomes 2480
  // by 3508 pixels.
  QImage image(static_cast<int>(std::lround(sheet.Width * scale)),
               static_cast<int>(std::lround(sheet.Height * scale)), QImage::Format_RGB32);
  if (image.isNull()) return image;
  image.fill(Qt::white);
  // The image carries its resolution, 11811 dots per metre for 300 per inch, so that a program
  // that honours it shows the net at true size.
  const int dotsPerMetre = static_cast<int>(std::lround(scale * 1000));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintNet(painter, sheet, title, scale);
  return image;
}

TPictureSaveResult SaveNet(const TSheet &sheet, const QString &title, TPictureFormat format,
                           int dotsPerInch, TSafeFile &file) {
  std::optional<QByteArray> contents;
  // Stays the reason when a PDF fails, since PdfOf gives none; PngOf replaces it with the writer's
  // own.
  QString error = QStringLiteral("the net could not be drawn");
  switch (format) {
    case TPictureFormat::Svg:
      contents = NetSvgDocument(sheet, title);
      break;
    case TPictureFormat::Pdf:
      contents = PdfOf(sheet, title);
      break;
    case TPictureFormat::Png: {
      const QImage image = NetImage(sheet, title, dotsPerInch);
      if (image.isNull()) return NotEncoded(QStringLiteral("not enough memory for the image"));
      contents = PngOf(image, error);
      break;
    }
  }
  if (!contents) return NotEncoded(error);
  if (!file.Commit(*contents)) return {TPictureSaveResult::NotStored, file.ErrorMessage()};
  return {};
}

bool PrintNet(const TSheet &sheet, const QString &title, QPrinter &printer) {
  // Puts the painter's origin at the paper's corner instead of inside the margins, as the centring
  // below assumes.
  printer.setFullPage(true);
  const int resolution = printer.resolution();
  // In the printer's pixels, like the shift below: an A4 sheet on upright A3 paper moves 43.5 mm
  // across and 61.5 mm down.
  const QRectF paper = printer.pageLayout().fullRectPixels(resolution);
  const double scale = resolution / MillimetresPerInch;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // Centred on whatever sheet the printer holds, never scaled.
  painter.translate(paper.center() - QPointF(sheet.Width, sheet.Height) * (scale / 2));
  PaintNet(painter, sheet, title, scale);
  return painter.end();
}
