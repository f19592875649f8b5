#pragma once

#include <QString>

#include "app/VectorPicture.h"

class QIODevice;
class QPrinter;

// The recorded picture as a file of vector paths, at the bitmap's size: one
// pixel is one CSS pixel (1/96 inch). Nothing is written as a bitmap. False,
// with the reason in error, when the device took no picture.
bool WriteSvg(const TPictureRecording &picture, const TVectorStyle &style, QIODevice &device,
              QString &error);
// A PDF page of the picture's size, one pixel to the point (1/72 inch). A
// transparent background comes out white, as a page is.
bool WritePdf(const TPictureRecording &picture, const TVectorStyle &style, QIODevice &device,
              QString &error);

// Prints the picture on one page, as large as the printable area allows,
// centred on the sheet.
bool PrintPicture(const TPictureRecording &picture, const TVectorStyle &style, QPrinter &printer);
