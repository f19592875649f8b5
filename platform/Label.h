#pragma once

#include <QLabel>

#include "platform/TextAlignment.h"

// A caption of fixed size. In vertical writing the characters stand upright
// one below the other, as a vertical Japanese font sets them.
class TLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TLabel(QWidget *parent);

  QString Caption() const { return text(); }
  void SetCaption(const QString &caption);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment alignment);
  TTextLayout Layout() const { return FLayout; }
  void SetLayout(TTextLayout layout);
  bool VerticalWriting() const { return FVerticalWriting; }
  void SetVerticalWriting(bool vertical);

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  void PaintVertical();

  TAlignment FAlignment = taLeftJustify;
  TTextLayout FLayout = tlTop;
  bool FVerticalWriting = false;
};
