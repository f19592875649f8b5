/*
 * Builds fonts for one Japanese face, registering its fallback faces with Qt before the first font
 * is made.
 */
#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

QString TFonts::JapaneseFace() {
  return QStringLiteral("ＭＳ Ｐゴシック");
}

QFont TFonts::Japanese(int pixelHeight) {
  RegisterSubstitutes();
  QFont font(JapaneseFace());
  font.setPixelSize(pixelHeight);
  return font;
}

bool TFonts::JapaneseFaceInstalled() {
  // Asks by writing system, so a face outside the substitutes counts too.
  return !QFontDatabase::families(QFontDatabase::Japanese).isEmpty();
}

// Tried in this order: IPA's proportional Gothic, then Noto's Japanese Gothic.
void TFonts::RegisterSubstitutes() {
  // A local static initialises once, so later calls skip the insertion.
  static const bool registered = [] {
    QFont::insertSubstitutions(JapaneseFace(),
                               {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
    return true;
  }();
  (void)registered;
}
