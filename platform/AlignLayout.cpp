/*
 * Keeps a list of layout items, each with its kind of alignment, and places their controls along
 * the edges of a shrinking rectangle. SetAlign only changes the list and invalidates the layout;
 * the controls move when setGeometry runs. It goes through the list once for each kind in
 * PlacingOrder, and Place hands the rectangle left over by one control to the next.
 */
#include "platform/AlignLayout.h"

#include <QWidget>
#include <array>

namespace {

// The kinds of alignment in the order their controls are placed.
constexpr std::array<TAlign, 5> PlacingOrder = {alTop, alBottom, alLeft, alRight, alClient};

// Places one control of the given kind and shrinks the free rectangle. The
// control is placed directly rather than through its layout item, which would
// skip a hidden control and bound it by its size hints.
void Place(QWidget *control, TAlign align, QRect &free) {
  // QRect's right() and bottom() are the last pixels inside, hence the + 1. In a free area 100 by
  // 80 at the origin, a bottom control 10 high goes to y = 79 + 1 - 10 = 70, and the free bottom
  // becomes 69.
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
      // The free rectangle is not shrunk, so several client controls share the same bounds.
      control->setGeometry(free);
      break;
    case alNone:
      break;
  }
}

}  // namespace

TAlignLayout::TAlignLayout(QWidget *parent) : QLayout(parent) {
  setContentsMargins(0, 0, 0, 0);
  setSpacing(0);
  // The window has no size limits of the layout's making.
  setSizeConstraint(QLayout::SetNoConstraint);
}

TAlignLayout::~TAlignLayout() {
  // The layout owns its items, not the controls in them, which belong to their parent widget.
  for (const TAlignedItem &aligned : FItems) delete aligned.Item;
}

void TAlignLayout::SetAlign(QWidget *control, TAlign align) {
  const qsizetype index = IndexOf(control);
  if (align == alNone) {
    // takeAt hands the item over to its caller, so it is deleted here; the control itself stays.
    if (index >= 0) delete takeAt(static_cast<int>(index));
    return;
  }
  if (index >= 0) {
    // A control that changes its kind keeps its place in the list, and so its order among the
    // others.
    FItems[index].Kind = align;
  } else {
    addChildWidget(control);
    FItems.append({new QWidgetItem(control), align});
  }
  invalidate();
}

TAlign TAlignLayout::Align(const QWidget *control) const {
  const qsizetype index = IndexOf(control);
  return index >= 0 ? FItems[index].Kind : alNone;
}

void TAlignLayout::addItem(QLayoutItem *item) {
  // The layout takes ownership of the item. As alNone is not in PlacingOrder, setGeometry passes
  // it over.
  FItems.append({item, alNone});
}

int TAlignLayout::count() const {
  return static_cast<int>(FItems.size());
}

QLayoutItem *TAlignLayout::itemAt(int index) const {
  return index >= 0 && index < FItems.size() ? FItems[index].Item : nullptr;
}

QLayoutItem *TAlignLayout::takeAt(int index) {
  // Null past the end is what QLayout expects when it walks through the items.
  if (index < 0 || index >= FItems.size()) return nullptr;
  return FItems.takeAt(index).Item;
}

QSize TAlignLayout::sizeHint() const {
  const QWidget *owner = parentWidget();
  return owner ? owner->contentsRect().size() : QSize();
}

void TAlignLayout::setGeometry(const QRect &rect) {
  QLayout::setGeometry(rect);
  QRect free = rect;
  for (TAlign kind : PlacingOrder) {
    for (const TAlignedItem &aligned : FItems) {
      if (aligned.Kind != kind) continue;
      if (QWidget *control = aligned.Item->widget()) Place(control, kind, free);
    }
  }
}

qsizetype TAlignLayout::IndexOf(const QWidget *control) const {
  for (qsizetype i = 0; i < FItems.size(); ++i)
    if (FItems[i].Item->widget() == control) return i;
  return -1;
}
