#include "app/PictureCaption.h"

#include "app/ModeByte.h"
#include "app/VorlaneU.h"
#include "platform/RadioGroup.h"
#include "platform/TrackBar.h"

namespace {

// The ideographic space that sets the caption's parts apart.
const QString Gap = QStringLiteral("\u3000");

QString ItemText(const TRadioGroup &group) {
  const QStringList items = group.Items();
  const int index = group.ItemIndex();
  return index >= 0 && index < items.size() ? items.at(index) : QString();
}

}  // namespace

QString PictureCaption(const TFormMain &form) {
  QString caption = ItemText(*form.RadioGroupN);
  if (form.RadioGroupOption->ItemIndex() != fgBody)
    caption += Gap + ItemText(*form.RadioGroupOption);
  // The bar's negative latitude raises the eye.
  return caption + Gap + QStringLiteral("経度 %1°").arg(form.TrackBarKdo->Position()) + Gap +
         QStringLiteral("緯度 %1°").arg(-form.TrackBarIdo->Position());
}
