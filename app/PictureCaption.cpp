#include "app/PictureCaption.h"

#include "app/ControlChoices.h"
#include "app/ControlTexts.h"
#include "app/ModeByte.h"
#include "app/VorlaneU.h"
#include "platform/RadioGroup.h"
#include "platform/TrackBar.h"

namespace {

// The ideographic space that sets the caption's parts apart.
const QString Gap = QStringLiteral("\u3000");

QString ItemText(const QStringList &items, int index) {
  return index >= 0 && index < items.size() ? items.at(index) : QString();
}

}  // namespace

QString PictureCaption(const TControlChoices &shown) {
  QString caption = ItemText(SolidItemTexts(), shown.SolidItem);
  if (shown.OptionItem != fgBody) caption += Gap + ItemText(OptionItemTexts(), shown.OptionItem);
  // The bar's negative latitude raises the eye.
  return caption + Gap + QStringLiteral("経度 %1°").arg(shown.Longitude) + Gap +
         QStringLiteral("緯度 %1°").arg(-shown.Latitude);
}

QString PictureCaption(const TFormMain &form) {
  TControlChoices shown;
  shown.SolidItem = form.RadioGroupN->ItemIndex();
  shown.OptionItem = form.RadioGroupOption->ItemIndex();
  shown.Latitude = form.TrackBarIdo->Position();
  shown.Longitude = form.TrackBarKdo->Position();
  return PictureCaption(shown);
}
