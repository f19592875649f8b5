#pragma once

#include <QPushButton>

// A push button that reports the user's click.
class TButton : public QPushButton {
  Q_OBJECT

 public:
  explicit TButton(QWidget *parent);

  void SetCaption(const QString &caption) { setText(caption); }
  QString Caption() const { return text(); }

 signals:
  void Click();
};
