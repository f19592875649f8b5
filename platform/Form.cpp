#include "platform/Form.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

#include "platform/Align.h"

TForm::TForm(QWidget *parent) : QWidget(parent) {}

void TForm::SetCaption(const QString &caption) {
  setWindowTitle(caption);
}

void TForm::SetClientSize(int width, int height) {
  resize(width, height);
}

void TForm::SetColor(TColor color) {
  if (IsSystemColor(color)) return;  // the palette's own colour already is the system colour
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor::fromRgb(ColorToPixel(color)));
  setPalette(palette);
  setAutoFillBackground(true);
}

void TForm::ShowCentred() {
  CentreFrame();
  show();
  FCentreWhenFramed = frameGeometry().size() == size();
}

void TForm::CentreFrame() {
  QScreen *screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  move(frame.topLeft());  // a window's position is its frame's
}

void TForm::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  AlignControls(this);
}

// The window manager's frame moves the client area; from then on the frame's
// size is known.
void TForm::moveEvent(QMoveEvent *event) {
  QWidget::moveEvent(event);
  if (!FCentreWhenFramed || frameGeometry().size() == size()) return;
  FCentreWhenFramed = false;
  CentreFrame();
}
