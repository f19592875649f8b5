#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A framed, captioned column of radio items of which at most one is chosen.
// The group is one stop in the tab order: only the chosen item takes the focus
// by Tab, and the arrow keys move the choice within the group.
class TRadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  explicit TRadioGroup(QWidget *parent);

  QString Caption() const { return title(); }
  void SetCaption(const QString &caption) { setTitle(caption); }
  QStringList Items() const;
  void SetItems(const QStringList &items);
  QRadioButton *Button(int index) const { return FButtons.value(index); }

  // The chosen item, counted from 0; -1 while none is chosen.
  int ItemIndex() const { return FItemIndex; }
  // Chooses an item without raising Click; -1 clears the choice.
  void SetItemIndex(int index);

 signals:
  // The user chose another item, by mouse or keyboard.
  void Click();

 protected:
  void resizeEvent(QResizeEvent *event) override;
  void changeEvent(QEvent *event) override;

 private:
  void ButtonClicked(int index);
  void ArrangeButtons();
  void UpdateTabStop();

  QButtonGroup *FGroup;
  QList<QRadioButton *> FButtons;
  int FItemIndex = -1;
};
