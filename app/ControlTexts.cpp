/*
 * Supplies the control labels, translated anew at each call, so a caller must ask again after the
 * language changes.
 */
#include "app/ControlTexts.h"

#include <QCoreApplication>

// The order is that of the catalogue's solids, as ChooseSolid adds one to the item's index.
QStringList SolidItemTexts() {
  return {QCoreApplication::translate("ControlTexts", "正四面体"),
          QCoreApplication::translate("ControlTexts", "正六面体"),
          QCoreApplication::translate("ControlTexts", "正八面体"),
          QCoreApplication::translate("ControlTexts", "正十二面体"),
          QCoreApplication::translate("ControlTexts", "正二十面体")};
}

// ChooseFigure takes the index as the mode, so reordering these would select other figures.
QStringList OptionItemTexts() {
  return {QCoreApplication::translate("ControlTexts", "本体のみ"),
          QCoreApplication::translate("ControlTexts", "双対多面体"),
          QCoreApplication::translate("ControlTexts", "準正多面体（中点）"),
          QCoreApplication::translate("ControlTexts", "準正多面体（切頭)")};
}

QStringList CheckListTexts() {
  return {QCoreApplication::translate("ControlTexts", "本体の辺も描く"),
          QCoreApplication::translate("ControlTexts", "本体と共通の面を塗る")};
}
