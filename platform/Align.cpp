#include "platform/Align.h"

#include <QWidget>
#include <stdexcept>

#include "platform/AlignLayout.h"

namespace {

// The parent's align layout; one is made for a parent without a layout.
TAlignLayout *AlignLayoutOf(QWidget *parent) {
  if (!parent->layout()) return new TAlignLayout(parent);
  auto *layout = qobject_cast<TAlignLayout *>(parent->layout());
  if (!layout) throw std::logic_error("the parent lays out its children another way");
  return layout;
}

}  // namespace

void SetAlign(QWidget *control, TAlign align) {
  QWidget *parent = control->parentWidget();
  if (!parent) return;  // a window has nothing to align it in
  if (align == alNone && !parent->layout()) return;
  AlignLayoutOf(parent)->SetAlign(control, align);
  AlignControls(parent);
}

TAlign Align(const QWidget *control) {
  const QWidget *parent = control->parentWidget();
  const auto *layout = parent ? qobject_cast<const TAlignLayout *>(parent->layout()) : nullptr;
  return layout ? layout->Align(control) : alNone;
}

void AlignControls(QWidget *parent) {
  if (auto *layout = qobject_cast<TAlignLayout *>(parent->layout()))
    layout->setGeometry(parent->contentsRect());
}
