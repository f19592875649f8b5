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

  // Whether any installed face can write Japanese; without one every text of
  // the window comes out as empty boxes. Needs the application object.
  static bool JapaneseFaceInstalled();

 private:
  static void RegisterSubstitutes();
};
