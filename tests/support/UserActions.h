#pragma once

// What a user does to the viewer's controls, delivered as real mouse and key
// events, so that each goes through the control's own event handling and
// signals before it reaches the window's handler.
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "harness/ThumbRect.h"
#include "platform/CheckListBox.h"
#include "platform/RadioGroup.h"
#include "platform/TrackBar.h"

namespace user_actions {

// A click on the item's round indicator: the button takes clicks only on the
// indicator and its text, not on the rest of its row.
inline void ClickRadioItem(TRadioGroup &group, int item) {
  QRadioButton *button = group.Button(item);
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const QRect indicator =
      button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

// A click on the item's text, which leaves its box as it was.
inline void ClickListItemText(TCheckListBox &list, int item) {
  const QRect bounds = list.visualItemRect(list.item(item));
  const QRect box = list.CheckBoxRect(item);
  const QPoint text((box.right() + bounds.right()) / 2, bounds.center().y());
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, text);
}

// A click on the item's box, which toggles it.
inline void ClickListItemBox(TCheckListBox &list, int item) {
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                    list.CheckBoxRect(item).center());
}

inline void PressKey(TTrackBar &bar, Qt::Key key) {
  QTest::keyClick(&bar, key);
}

inline void SendMouse(TTrackBar &bar, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), QPointF(bar.mapToGlobal(at)), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(&bar, &event);
}

// Takes the thumb with the mouse and drags it along the bar toward the given
// position in a few steps; the bar reports every step it passes through.
inline void DragThumb(TTrackBar &bar, int toward, int steps) {
  const QPoint from = harness::ThumbRect(bar, bar.Position()).center();
  const QPoint to = harness::ThumbRect(bar, toward).center();
  SendMouse(bar, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  for (int step = 1; step <= steps; ++step) {
    const QPoint at = from + (to - from) * step / steps;
    SendMouse(bar, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
  }
  SendMouse(bar, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

}  // namespace user_actions
