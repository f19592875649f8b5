#include "app/LanguageMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>

#include "platform/Application.h"

TLanguageMenu::TLanguageMenu(QWidget *parent) : QMenu(parent) {
  JapaneseAction = AddLanguage(QStringLiteral("日本語"), TLanguage::Japanese);
  EnglishAction = AddLanguage(QStringLiteral("English"), TLanguage::English);
  Retranslate();
}

QAction *TLanguageMenu::AddLanguage(const QString &name, TLanguage language) {
  auto *group = findChild<QActionGroup *>();
  if (!group) group = new QActionGroup(this);
  auto *action = new QAction(name, group);
  action->setCheckable(true);
  addAction(action);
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
