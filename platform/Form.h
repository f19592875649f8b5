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
  // Opens the window centred on the screen, frame included. A window manager
  // adds the frame only once the window shows, so the window is centred again
  // when its frame first appears.
  void ShowCentred();

 protected:
  void moveEvent(QMoveEvent *event) override;

 private:
  void CentreFrame();

  bool FCentreWhenFramed = false;
};
