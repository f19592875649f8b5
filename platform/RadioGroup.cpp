#include "platform/RadioGroup.h"

#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>

namespace {

// Room left and right of the column, and below it.
constexpr int ButtonLeft = 8;
constexpr int SideMargins = 10;
constexpr int BottomMargin = 5;

}  // namespace

TRadioGroup::TRadioGroup(QWidget *parent) : QGroupBox(parent), FGroup(new QButtonGroup(this)) {
  connect(FGroup, &QButtonGroup::idClicked, this, &TRadioGroup::ButtonClicked);
}

QStringList TRadioGroup::Items() const {
  QStringList items;
  for (const QRadioButton *button : FButtons) items.append(button->text());
  return items;
}

void TRadioGroup::SetItems(const QStringList &items) {
  qDeleteAll(FButtons);
  FButtons.clear();
  FItemIndex = -1;
  for (const QString &item : items) {
    auto *button = new QRadioButton(item, this);
    FGroup->addButton(button, static_cast<int>(FButtons.size()));
    FButtons.append(button);
    button->show();
  }
  ArrangeButtons();
  UpdateTabStop();
}

void TRadioGroup::SetItemIndex(int index) {
  if (index < 0 || index >= FButtons.size()) {
    // An exclusive group keeps its checked button; lift the rule to clear it.
    FGroup->setExclusive(false);
    for (QRadioButton *button : FButtons) button->setChecked(false);
    FGroup->setExclusive(true);
    FItemIndex = -1;
  } else {
    FButtons[index]->setChecked(true);
    FItemIndex = index;
  }
  UpdateTabStop();
}

void TRadioGroup::ButtonClicked(int index) {
  if (index == FItemIndex) return;
  FItemIndex = index;
  UpdateTabStop();
  emit Click();
}

void TRadioGroup::resizeEvent(QResizeEvent *event) {
  QGroupBox::resizeEvent(event);
  ArrangeButtons();
}

// The caption line's height, and with it the column, follows the font.
void TRadioGroup::changeEvent(QEvent *event) {
  QGroupBox::changeEvent(event);
  if (event->type() == QEvent::FontChange) ArrangeButtons();
}

// The items share the height below the caption line equally; what does not
// divide evenly is split above and below the column.
void TRadioGroup::ArrangeButtons() {
  if (FButtons.isEmpty()) return;
  const int count = static_cast<int>(FButtons.size());
  const int textHeight = fontMetrics().height();
  const int room = height() - textHeight - BottomMargin;
  const int buttonHeight = room / count;
  const int top = textHeight + 1 + (room % count) / 2;
  const int width = this->width() - SideMargins;
  for (int i = 0; i < count; ++i)
    FButtons[i]->setGeometry(ButtonLeft, top + i * buttonHeight, width, buttonHeight);
}

// Tab enters the group at the chosen item, or at the first while none is.
void TRadioGroup::UpdateTabStop() {
  const int stop = FItemIndex >= 0 ? FItemIndex : 0;
  for (int i = 0; i < FButtons.size(); ++i)
    FButtons[i]->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
}
