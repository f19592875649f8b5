#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>

// The application object. An exception that escapes an event handler is
// caught here and reported, and the program goes on.
class TApplication : public QApplication {
  Q_OBJECT

 public:
  TApplication(int &argc, char **argv);

  bool notify(QObject *receiver, QEvent *event) override;

  // Creates the main window, which the application owns and frees while it
  // still exists itself; OnCreate handlers have run when it returns.
  template <typename TFormClass>
  void CreateForm(TFormClass *&form) {
    auto created = std::make_unique<TFormClass>();
    form = created.get();
    FMainForm = std::move(created);
  }

  // Shows the main window and runs the message loop until it closes.
  int Run();

  // How an escaped exception is reported; by default a message box with its text.
  std::function<void(const QString &message)> OnException;

  // Reports an error through the running application object; without one
  // there is nobody to tell, and the error goes on up.
  static void Report(const std::exception &error);

 private:
  void ShowException(const std::exception &error);

  std::unique_ptr<QWidget> FMainForm;
};

// Runs an event handler. An error it raises is reported where the event
// entered our code, so it never unwinds through the toolkit's frames, which
// would leave what they hold behind.
template <typename THandler>
void RunHandler(THandler &&handler) {
  try {
    handler();
  } catch (const std::exception &error) {
    TApplication::Report(error);
  }
}
