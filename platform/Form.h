#pragma once

#include <QString>
#include <QWidget>

#include "platform/paint/Colors.h"

// A top-level window whose client area lays out its aligned children.
class TForm : public QWidget {
  Q_OBJECT

 public:
  explicit TForm(QWidget *parent = nullptr);

  void SetCaption(const QString &caption);
  void SetClientSize(int width, int height);
  void SetColor(TColor color);
  // Opens the window centred on the screen.
  void ShowCentred();

 protected:
  void resizeEvent(QResizeEvent *event) override;
};
