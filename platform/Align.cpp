#include "platform/Align.h"

#include <QVariant>
#include <QWidget>
#include <array>

namespace {

constexpr char AlignProperty[] = "vorlaneAlign";

// Places one control of the given kind and shrinks the free rectangle.
void Place(QWidget *control, TAlign align, QRect &free) {
  switch (align) {
    case alTop:
      control->setGeometry(free.left(), free.top(), free.width(), control->height());
      free.setTop(free.top() + control->height());
      break;
    case alBottom:
      control->setGeometry(free.left(), free.bottom() + 1 - control->height(), free.width(),
                           control->height());
      free.setBottom(free.bottom() - control->height());
      break;
    case alLeft:
      control->setGeometry(free.left(), free.top(), control->width(), free.height());
      free.setLeft(free.left() + control->width());
      break;
    case alRight:
      control->setGeometry(free.right() + 1 - control->width(), free.top(), control->width(),
                           free.height());
      free.setRight(free.right() - control->width());
      break;
    case alClient:
      control->setGeometry(free);
      break;
    case alNone:
      break;
  }
}

}  // namespace

void SetAlign(QWidget *control, TAlign align) {
  control->setProperty(AlignProperty, static_cast<int>(align));
  if (control->parentWidget()) AlignControls(control->parentWidget());
}

TAlign Align(const QWidget *control) {
  return static_cast<TAlign>(control->property(AlignProperty).toInt());
}

void AlignControls(QWidget *parent) {
  constexpr std::array<TAlign, 5> Order = {alTop, alBottom, alLeft, alRight, alClient};
  QRect free = parent->contentsRect();
  for (TAlign kind : Order) {
    for (QObject *child : parent->children()) {
      auto *control = qobject_cast<QWidget *>(child);
      if (!control || control->isWindow() || Align(control) != kind) continue;
      Place(control, kind, free);
    }
  }
}
