/*
 * Has outside converters turn SVG and PDF files into PNG files, loads these, and compares two
 * pictures by the ink of their pixels. Each pixel is sorted into red, blue or none, and inked
 * pixels of one picture are looked for near the same place in the other, in both directions.
 */
#include "support/VectorRaster.h"

#include <QColor>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace vector_raster {

namespace {

constexpr int ProcessTimeoutMs = 60000;
constexpr int HalfChannel = 128;

// The arguments must make the program write to output, as that file is what gets loaded. On
// success error is left as it was, so callers should test the image for null instead.
QImage Run(const QString &program, const QStringList &arguments, const QString &output,
           QString &error) {
  QProcess process;
  process.start(program, arguments);
  // A program that cannot be started fails the wait too, so it ends here with the process's error
  // string as the reason.
  if (!process.waitForFinished(ProcessTimeoutMs) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    error = program + QStringLiteral(" failed: ") + process.errorString() + QLatin1Char(' ') +
            QString::fromLocal8Bit(process.readAllStandardError());
    return {};
  }
  QImage picture(output);
  if (picture.isNull()) error = program + QStringLiteral(" wrote no picture");
  return picture.convertToFormat(QImage::Format_ARGB32);
}

// Searches a square of 2 * limit + 1 pixels a side, so 3 x 3 for a limit of 1. Places off the
// picture read as inkNone, so the edges need no clamping as long as the ink sought is a real one.
bool HasInkNear(const QImage &picture, int x, int y, TInk ink, int limit) {
  for (int dy = -limit; dy <= limit; ++dy) {
    for (int dx = -limit; dx <= limit; ++dx) {
      if (InkAt(picture, x + dx, y + dy) == ink) return true;
    }
  }
  return false;
}

// How many pixels inked in from have no pixel of their ink near in to, and
// one of them.
int Unmatched(const QImage &from, const QImage &to, int limit, QPoint &example) {
  int count = 0;
  for (int y = 0; y < from.height(); ++y) {
    for (int x = 0; x < from.width(); ++x) {
      const TInk ink = InkAt(from, x, y);
      if (ink == inkNone || HasInkNear(to, x, y, ink, limit)) continue;
      // The example is the first such pixel, row by row from the top; with none it stays as the
      // caller set it.
      if (count++ == 0) example = QPoint(x, y);
    }
  }
  return count;
}

int Inked(const QImage &picture) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) count += InkAt(picture, x, y) != inkNone;
  }
  return count;
}

}  // namespace

QImage RasteriseSvg(const QString &svgFile, QString &error) {
  const QString output = svgFile + QStringLiteral(".png");
  return Run(QStringLiteral("rsvg-convert"), {QStringLiteral("-o"), output, svgFile}, output,
             error);
}

QImage RasterisePdf(const QString &pdfFile, int dotsPerInch, QString &error) {
  // pdftoppm adds .png to the stem itself, and -singlefile keeps it from adding a page number, so
  // the name to load is known beforehand.
  const QString stem = pdfFile + QStringLiteral("-page");
  return Run(QStringLiteral("pdftoppm"),
             {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-png"),
              QStringLiteral("-singlefile"), pdfFile, stem},
             stem + QStringLiteral(".png"), error);
}

TInk InkAt(const QImage &picture, int x, int y) {
  if (!picture.valid(x, y)) return inkNone;
  const QRgb pixel = picture.pixel(x, y);
  // A transparent pixel is background; a half-covered one counts by its colour.
  if (qAlpha(pixel) < HalfChannel || qGreen(pixel) >= HalfChannel) return inkNone;
  // A tie goes to blue, so opaque black counts as inkBlue.
  return qRed(pixel) > qBlue(pixel) ? inkRed : inkBlue;
}

// A red row shifted down by one pixel matches fully at a limit of 1; shifted by two, all its
// pixels count as both stray and missing.
TInkComparison CompareInk(const QImage &first, const QImage &second, int limit) {
  TInkComparison comparison;
  comparison.InkedInFirst = Inked(first);
  comparison.InkedInSecond = Inked(second);
  comparison.StrayInSecond = Unmatched(second, first, limit, comparison.StrayExample);
  comparison.MissingFromSecond = Unmatched(first, second, limit, comparison.MissingExample);
  return comparison;
}

}  // namespace vector_raster
