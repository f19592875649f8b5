#pragma once

#include <QMenu>

#include "app/Language.h"

class QAction;
class QActionGroup;

// The picture's submenu 言語 / Language: 日本語 and English, each named in
// its own language so that either reader finds it. A choice takes effect at
// once, in every window, and is remembered for the next start.
class TLanguageMenu : public QMenu {
  Q_OBJECT

 public:
  explicit TLanguageMenu(QWidget *parent);

  QAction *JapaneseAction = nullptr;
  QAction *EnglishAction = nullptr;

 protected:
  void changeEvent(QEvent *event) override;

 private:
  QAction *AddLanguage(QActionGroup &group, const QString &name, TLanguage language);
  void Retranslate();
};
