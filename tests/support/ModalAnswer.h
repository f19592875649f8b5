#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <functional>

namespace support {

// How long a test waits for a modal window to open.
inline constexpr int ModalTimeoutMs = 10000;

// Runs action; meanwhile, once a modal window of type TDialog opens, hands it
// to answer, which must close it. Fails when none opened.
template <typename TDialog>
void AnswerModal(const std::function<void()> &action,
                 const std::function<void(TDialog *)> &answer) {
  bool answered = false;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto *dialog = qobject_cast<TDialog *>(QApplication::activeModalWidget())) {
      poll.stop();
      answered = true;
      answer(dialog);
    }
  });
  poll.start();
  QTimer::singleShot(ModalTimeoutMs, &poll, &QTimer::stop);
  action();
  EXPECT_TRUE(answered) << "no dialog opened";
}

// Makes path the file dialog's choice, as a name typed into it would be.
// QFileDialog::selectFile leaves the name box alone while the box has the
// keyboard focus, so as not to overwrite what a user is typing, and the box
// takes the focus when the dialog's window is activated, which on a busy
// machine may come before the answer: the focus is taken from it first, so
// that the name is set however the two fall.
inline void ChooseFile(QFileDialog *dialog, const QString &path) {
  if (QWidget *focused = dialog->focusWidget()) focused->clearFocus();
  dialog->selectFile(path);
}

}  // namespace support
