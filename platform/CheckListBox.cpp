/*
 * A list whose entries carry check boxes, addressed by index. Click is emitted both for a mouse
 * click on an entry and for a key that changes a box, while the check states live in the list's
 * own items.
 */
#include "platform/CheckListBox.h"

#include <QKeyEvent>
#include <QStyle>
#include <stdexcept>
#include <string>

TCheckListBox::TCheckListBox(QWidget *parent) : QListWidget(parent) {
  // The view emits clicked only after the delegate has toggled a clicked box.
  connect(this, &QListWidget::itemClicked, this, &TCheckListBox::Click);
}

QStringList TCheckListBox::Items() const {
  QStringList items;
  for (int i = 0; i < count(); ++i) items.append(item(i)->text());
  return items;
}

void TCheckListBox::SetItems(const QStringList &items) {
  // The old entries go together with their check marks; the new ones start unchecked.
  clear();
  for (const QString &text : items) {
    auto *entry = new QListWidgetItem(text, this);
    entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    entry->setCheckState(Qt::Unchecked);
    // The stored height is used here too, so entries added after SetItemHeight match.
    entry->setSizeHint(QSize(0, FItemHeight));
  }
}

QListWidgetItem *TCheckListBox::ItemInRange(int index) const {
  QListWidgetItem *entry = item(index);
  // item() returns null for an index outside the list; Checked and SetChecked rely on this to
  // throw instead of following it.
  if (!entry) throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  return entry;
}

bool TCheckListBox::Checked(int index) const {
  return ItemInRange(index)->checkState() == Qt::Checked;
}

void TCheckListBox::SetChecked(int index, bool checked) {
  ItemInRange(index)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void TCheckListBox::SetItemHeight(int height) {
  FItemHeight = height;
  for (int i = 0; i < count(); ++i) item(i)->setSizeHint(QSize(0, FItemHeight));
}

QRect TCheckListBox::CheckBoxRect(int index) const {
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  // The style works out the box's place from the entry's rectangle, and only if the option says
  // that there is a box.
  option.rect = visualItemRect(item(index));
  option.features |= QStyleOptionViewItem::HasCheckIndicator;
  option.checkState = item(index)->checkState();
  return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
}

void TCheckListBox::keyPressEvent(QKeyEvent *event) {
  QListWidgetItem *current = currentItem();
  const bool toggleKey = event->key() == Qt::Key_Space || event->key() == Qt::Key_Select;
  // The state is noted before the base class handles the key, so Click is emitted only if the key
  // really toggled the box.
  const Qt::CheckState before = current ? current->checkState() : Qt::Unchecked;
  QListWidget::keyPressEvent(event);
  if (toggleKey && current && current->checkState() != before) emit Click();
}
