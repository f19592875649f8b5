/*
 * Prepares the process environment for a benchmark run through variables that Qt reads later, so
 * the object has to be built before the application object. The constructor points the settings at
 * the temporary folder, then decides whether the offscreen platform needs a screen description,
 * which WriteScreens puts in the same folder as JSON. Object and folder must outlive the
 * application.
 */
#include "BenchEnvironment.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace {

constexpr char PlatformVariable[] = "QT_QPA_PLATFORM";
constexpr char OffscreenPlatform[] = "offscreen";
// A projector's screen, with room for the zoomed window and its frame.
constexpr int ProjectorWidth = 2560;
constexpr int ProjectorHeight = 1440;
constexpr int UnitDpi = 96;

}  // namespace

TBenchEnvironment::TBenchEnvironment() {
  if (!FFolder.isValid()) return;
  // QSettings keeps a program's settings under this folder on Linux.
  qputenv("XDG_CONFIG_HOME", FFolder.path().toLocal8Bit());
  const QByteArray platform = qgetenv(PlatformVariable);
  // The whole value is compared, so a caller's "offscreen:configfile=..." counts as set up and is
  // kept, while a bare "offscreen" gets the projector's screen.
  if (!platform.isEmpty() && platform != OffscreenPlatform) return;  // a real or a set-up screen
  const QString screens = FFolder.filePath("screens.json");
  QByteArray chosen = OffscreenPlatform;
  // If the file cannot be written, the plain platform name is still set, and the run goes on with
  // that platform's default screen.
  if (WriteScreens(screens)) chosen += ":configfile=" + screens.toLocal8Bit();
  qputenv(PlatformVariable, chosen);
}

bool TBenchEnvironment::WriteScreens(const QString &path) const {
  const QJsonObject screen{{"name", "Projector"},
                           {"x", 0},
                           {"y", 0},
                           {"width", ProjectorWidth},
                           {"height", ProjectorHeight},
                           {"logicalDpi", UnitDpi},
                           {"logicalBaseDpi", UnitDpi},
                           {"dpr", 1}};
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray json = QJsonDocument(QJsonObject{{"screens", QJsonArray{screen}}}).toJson();
  return file.write(json) == json.size();
}
