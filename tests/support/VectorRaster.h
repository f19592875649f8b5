#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

// Vector pictures turned back into pixels by the programs a user opens them
// with, and compared with the window's bitmap by where their ink lies.
namespace vector_raster {

// The SVG file drawn by rsvg-convert at its own size (one CSS pixel per
// pixel); a null image, with the reason in error, when that fails.
QImage RasteriseSvg(const QString &svgFile, QString &error);
// The first page of the PDF file drawn by pdftoppm at dotsPerInch.
QImage RasterisePdf(const QString &pdfFile, int dotsPerInch, QString &error);

// The pixels a picture has inked, by colour family: a pixel is inked where
// its green falls below half (every line and hatch colour has no green; the
// backgrounds, pale cyan and white, have it full), and red or blue by
// whichever of the two is stronger.
enum TInk { inkNone, inkRed, inkBlue };
TInk InkAt(const QImage &picture, int x, int y);

// Where two pictures' inks disagree: the pixels inked in one picture with no
// pixel of the same ink within limit pixels (along rows or columns,
// whichever is more) in the other, counted both ways with an example of
// each, and how many pixels each picture has inked.
struct TInkComparison {
  int InkedInFirst = 0;
  int InkedInSecond = 0;
  int StrayInSecond = 0;      // inked in the second, nothing like it near in the first
  int MissingFromSecond = 0;  // inked in the first, nothing like it near in the second
  QPoint StrayExample;
  QPoint MissingExample;
};
TInkComparison CompareInk(const QImage &first, const QImage &second, int limit);

}  // namespace vector_raster
