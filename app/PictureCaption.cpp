/*
 * Composes the caption from plain control values; the overload for the window only gathers those
 * values from its controls, so both give the same wording.
 */
#include "app/PictureCaption.h"

#include <QCoreApplication>

#include "app/ControlChoices.h"
#include "app/ControlTexts.h"
#include "app/ModeByte.h"
#include "app/VorlaneU.h"
#include "platform/RadioGroup.h"
#include "platform/TrackBar.h"

namespace {

// An index outside the list, such as -1 for no selection, gives an empty text.
QString ItemText(const QStringList &items, int index) {
  return index >= 0 && index < items.size() ? items.at(index) : QString();
}

}  // namespace

// The second part is left out for fgBody. Latitude changes sign on the way: a bar at -15 is
// printed as 15.
QString PictureCaption(const TControlChoices &shown) {
  QString figure = ItemText(SolidItemTexts(), shown.SolidItem);
  // An ideographic space sets the caption's parts apart.
  if (shown.OptionItem != fgBody)
    figure = QCoreApplication::translate("PictureCaption", "%1　%2")
                 .arg(figure, ItemText(OptionItemTexts(), shown.OptionItem));
  // The bar's negative latitude raises the eye.
  return QCoreApplication::translate("PictureCaption", "%1　経度 %2°　緯度 %3°")
      .arg(figure, QString::number(shown.Longitude), QString::number(-shown.Latitude));
}

QString PictureCaption(const TFormMain &form) {
  TControlChoices shown;
  shown.SolidItem = form.RadioGroupN->ItemIndex();
  shown.OptionItem = form.RadioGroupOption->ItemIndex();
  shown.Latitude = form.TrackBarIdo->Position();
  shown.Longitude = form.TrackBarKdo->Position();
  return PictureCaption(shown);
}
