#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include "platform/Application.h"

// Widgets need an application object before the first test builds one. The
// tests draw offscreen unless told otherwise, also when CTest lists them.
int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  // The window remembers the picture's size and the save dialog's folder:
  // no test reads or writes the user's own settings.
  const QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
  TApplication application(argc, argv);
  // A handler's error fails the test that caused it; a message box would wait
  // for a click that never comes.
  application.OnException = [](const QString &message) {
    ADD_FAILURE() << "a handler raised: " << message.toStdString();
  };
  return RUN_ALL_TESTS();
}
