#include "platform/Application.h"

#include <QMessageBox>

#include "platform/Form.h"

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {
  OnException = [](const QString &message) {
    QMessageBox::critical(nullptr, applicationName(), message);
  };
}

// The last line of defence: an error that escaped a handler stops here, at the
// event that raised it; the message loop goes on with the next event.
bool TApplication::notify(QObject *receiver, QEvent *event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception &error) {
    ShowException(error);
  }
  return false;
}

int TApplication::Run() {
  if (auto *form = qobject_cast<TForm *>(FMainForm.get()))
    form->ShowCentred();
  else if (FMainForm)
    FMainForm->show();
  return exec();
}

void TApplication::Report(const std::exception &error) {
  auto *application = qobject_cast<TApplication *>(QCoreApplication::instance());
  if (!application) throw;
  application->ShowException(error);
}

void TApplication::ShowException(const std::exception &error) {
  if (OnException) OnException(QString::fromUtf8(error.what()));
}
