#pragma once

#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QString>

#include "app/PictureExport.h"
#include "net/Sheet.h"

// A PNG's dots per inch unless asked otherwise: what printers print photos at.
inline constexpr int DefaultNetDpi = 300;

class QPainter;
class QPrinter;
class TSafeFile;

// A net's sheet as the files and the printer take it: the SVG that the net
// library writes, drawn by Qt's SVG renderer wherever a painter is needed,
// so that every output shows the very same lines at true scale.

// The sheet's SVG document.
QByteArray NetSvgDocument(const TSheet &sheet, const QString &title);

// The sheet at dots per inch, white where the paper is bare.
QImage NetImage(const TSheet &sheet, const QString &title, int dotsPerInch);

// Paints the sheet with its top left corner at the painter's origin, the
// painter measuring pixelsPerMillimetre to the millimetre.
void PaintNet(QPainter &painter, const TSheet &sheet, const QString &title,
              double pixelsPerMillimetre);

// Writes the sheet in the format, a PDF page the paper's size, through the
// safe file.
TPictureSaveResult SaveNet(const TSheet &sheet, const QString &title, TPictureFormat format,
                           int dotsPerInch, TSafeFile &file);

// Prints the sheet at true scale, centred on the printer's paper, which
// NetPageLayout chooses before the print dialog unless the user changes it.
// False when the printer could not be started.
bool PrintNet(const TSheet &sheet, const QString &title, QPrinter &printer);

// The sheet's paper, turned as the sheet lies, without margins.
QPageLayout NetPageLayout(const TSheet &sheet);
