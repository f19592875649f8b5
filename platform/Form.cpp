#include "platform/Form.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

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
  if (QScreen *screen = QGuiApplication::primaryScreen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  show();
}
