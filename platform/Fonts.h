#pragma once

#include <QFont>
#include <QString>

// The window's Japanese face. Where it is not installed, Qt substitutes an
// installed Japanese proportional Gothic face.
class TFonts {
 public:
  // "ＭＳ Ｐゴシック"
  static QString JapaneseFace();

  // The face at a character height in pixels.
  static QFont Japanese(int pixelHeight);

 private:
  static void RegisterSubstitutes();
};
