/*
 * A chosen item stores its language and, when it differs from the current one, switches to it; the
 * LanguageChange event then leads back to Retranslate, which sets the title and the marks from
 * CurrentLanguage.
 */
#include "app/LanguageMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>

#include "platform/Application.h"

TLanguageMenu::TLanguageMenu(QWidget *parent) : QMenu(parent) {
  // One of the two is checked at a time.
  auto *group = new QActionGroup(this);
  JapaneseAction = AddLanguage(*group, QStringLiteral("日本語"), TLanguage::Japanese);
  EnglishAction = AddLanguage(*group, QStringLiteral("English"), TLanguage::English);
  Retranslate();
}

QAction *TLanguageMenu::AddLanguage(QActionGroup &group, const QString &name, TLanguage language) {
  auto *action = new QAction(name, &group);
  action->setCheckable(true);
  addAction(action);
  // triggered follows a user's choice but not setChecked, so the marks set in Retranslate do not
  // switch the language again.
  connect(action, &QAction::triggered, this, [language] {
    RunHandler([language] {
      RememberLanguage(language);
      if (language != CurrentLanguage()) UseLanguage(language);
    });
  });
  return action;
}

void TLanguageMenu::Retranslate() {
  setTitle(tr("言語"));
  const bool english = CurrentLanguage() == TLanguage::English;
  EnglishAction->setChecked(english);
  JapaneseAction->setChecked(!english);
}

void TLanguageMenu::changeEvent(QEvent *event) {
  QMenu::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) Retranslate();
}
