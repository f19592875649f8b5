#include "app/ControlTexts.h"

QStringList SolidItemTexts() {
  return {QStringLiteral("正四面体"), QStringLiteral("正六面体"), QStringLiteral("正八面体"),
          QStringLiteral("正十二面体"), QStringLiteral("正二十面体")};
}

QStringList OptionItemTexts() {
  return {QStringLiteral("本体のみ"), QStringLiteral("双対多面体"),
          QStringLiteral("準正多面体（中点）"), QStringLiteral("準正多面体（切頭)")};
}
