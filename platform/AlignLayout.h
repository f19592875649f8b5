#pragma once

#include <QLayout>
#include <QList>

#include "platform/Align.h"

// Lays out a widget's aligned controls in its contents rectangle, whenever the
// widget changes size: the top controls first, then the bottom, left, right
// and client ones, each kind in the order the controls were aligned. Each
// control takes the whole free width or height along its side and keeps its
// own height or width across; the client control takes what remains. A
// control with alNone keeps the bounds it has. Hidden controls are placed
// too, so that a control has its aligned size before it first shows.
// Aligned controls keep the sizes they are given: the layout asks its widget
// for no size of its own.
class TAlignLayout : public QLayout {
  Q_OBJECT

 public:
  explicit TAlignLayout(QWidget *parent);
  ~TAlignLayout() override;

  // Gives the control, a child of the parent widget, its alignment; alNone
  // takes it out of the layout.
  void SetAlign(QWidget *control, TAlign align);
  TAlign Align(const QWidget *control) const;

  // A control added as a plain item is not aligned (alNone).
  void addItem(QLayoutItem *item) override;
  int count() const override;
  QLayoutItem *itemAt(int index) const override;
  QLayoutItem *takeAt(int index) override;
  QSize sizeHint() const override;
  void setGeometry(const QRect &rect) override;

 private:
  struct TAlignedItem {
    QLayoutItem *Item;
    TAlign Kind;
  };

  qsizetype IndexOf(const QWidget *control) const;

  QList<TAlignedItem> FItems;
};
