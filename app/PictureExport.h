#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <array>
#include <optional>

#include "app/PaperSheet.h"
#include "app/VectorPicture.h"

class QIODevice;
class QPrinter;
class TScene;
class TSafeFile;

// The formats a picture is written in.
enum class TPictureFormat { Png, Svg, Pdf };

// A format's extension (without its dot) and the save dialog's filter for it.
struct TPictureFileType {
  TPictureFormat Format;
  QLatin1String Suffix;
  QString Filter;
};

// Every format, PNG first.
std::array<TPictureFileType, 3> PictureFileTypes();

// The format a file name asks for by its extension (".png", ".svg" or ".pdf",
// in any case, after at least one character of name); none for any other.
std::optional<TPictureFormat> PictureFormatOf(const QString &fileName);

// The save dialog's filters, one per format.
QString PictureFilters();
// The name as typed, with the chosen filter's extension when it has none of
// the three.
QString WithPictureExtension(const QString &fileName, const QString &filter);

// How the window's picture goes into a file.
struct TPictureFileChoice {
  TPictureFormat Format = TPictureFormat::Png;
  // What stands where the window shows its pale cyan (transparent for
  // nothing); none keeps the window's own pixels as they are.
  std::optional<QColor> Background;
  // A PDF on a sheet of paper, the picture fitted within its margins; none
  // makes a page of the picture's own size.
  std::optional<TPaperChoice> Paper{};
  // A line under the picture on paper (empty for none).
  QString Caption{};
  // The surface is the caller's to spend: a PNG's background is put on its
  // pixels in place, sparing a copy of the whole picture. Only for a surface
  // that nothing shows or draws on afterwards (the render tool's).
  bool SpendSurface = false;
};

// The outcome of saving a picture: which step failed, and the reason as the
// writer or the system gave it.
struct TPictureSaveResult {
  enum TStep { Saved, NotEncoded, NotStored };
  TStep Step = Saved;
  QString Reason;
  explicit operator bool() const { return Step == Saved; }
};

// Writes the picture of scene's view state, at its surface's size and zoom, into
// file (which must be open) and puts the file in place: the surface's pixels
// as PNG, or the same drawing run as paths in SVG or PDF. Until the file is
// in place, whatever had its name stays as it was.
TPictureSaveResult SavePicture(TScene &scene, const TPictureFileChoice &choice, TSafeFile &file);

// The surface's pixels with every pixel of the window's background colour
// given the background instead, in 32 bits with alpha, for a video's frames.
// No line or hatch pixel has the background's colour, and none of them is
// blended with what lies below it, so they keep their colours whatever the
// background, transparent included.
QImage WithBackground32(const QImage &surface, const QColor &background);

// The recorded picture as a file of vector paths, at the bitmap's size: one
// pixel is one CSS pixel (1/96 inch). Nothing is written as a bitmap. False,
// with the reason in error, when the device took no picture.
bool WriteSvg(const TPictureRecording &picture, const TVectorStyle &style, QIODevice &device,
              QString &error);
// A PDF page of the picture's size, one pixel to the point (1/72 inch). A
// transparent background comes out white, as a page is.
bool WritePdf(const TPictureRecording &picture, const TVectorStyle &style, QIODevice &device,
              QString &error);
// The same, or with a paper a sheet of it with the picture and the caption
// fitted within its margins and centred.
bool WritePdfOnPaper(const TPictureRecording &picture, const TVectorStyle &style,
                     const std::optional<TPaperChoice> &paper, const QString &caption,
                     QIODevice &device, QString &error);

// Prints the picture on one page, as large as the printable area allows,
// with the caption (when not empty) under it, centred on the sheet.
bool PrintPicture(const TPictureRecording &picture, const TVectorStyle &style,
                  const QString &caption, QPrinter &printer);
