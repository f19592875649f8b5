#pragma once

#include <QListWidget>
#include <QStringList>

// A list of items, each with a check box. A click on an item's box toggles it;
// a click anywhere on an item then raises Click, and so does Space after it
// toggles the current item. Checking an item from code raises nothing.
class TCheckListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit TCheckListBox(QWidget *parent);

  QStringList Items() const;
  void SetItems(const QStringList &items);
  bool Checked(int index) const;
  void SetChecked(int index, bool checked);
  int ItemHeight() const { return FItemHeight; }
  void SetItemHeight(int height);
  // Where the item's check box is drawn, in the coordinates of viewport().
  QRect CheckBoxRect(int index) const;

 signals:
  void Click();

 protected:
  void keyPressEvent(QKeyEvent *event) override;

 private:
  // The item, or std::out_of_range when there is none at the index.
  QListWidgetItem *ItemInRange(int index) const;

  int FItemHeight = 16;
};
