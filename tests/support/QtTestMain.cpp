#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>
#include <memory>

#include "platform/Application.h"

namespace {

// The window remembers the picture's size and the save dialog's folder: no
// test reads or writes the user's own settings. Qt places the settings file
// once per process, so the programs whose cases build the window run each
// case in a process of its own (tests/CMakeLists.txt), which starts with
// none.
class TFreshSettings : public testing::EmptyTestEventListener {
 public:
  TFreshSettings() { MakeFresh(); }

  // Before a suite's shared window is made, and before each case.
  void OnTestSuiteStart(const testing::TestSuite &) override { MakeFresh(); }
  void OnTestStart(const testing::TestInfo &) override { MakeFresh(); }

 private:
  void MakeFresh() {
    FFolder = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(FFolder->path()));
  }

  std::unique_ptr<QTemporaryDir> FFolder;
};

}  // namespace

// Widgets need an application object before the first test builds one. The
// tests draw offscreen unless told otherwise, also when CTest lists them.
int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new TFreshSettings);
  TApplication application(argc, argv);
  // A handler's error fails the test that caused it; a message box would wait
  // for a click that never comes.
  application.OnException = [](const QString &message) {
    ADD_FAILURE() << "a handler raised: " << message.toStdString();
  };
  return RUN_ALL_TESTS();
}
