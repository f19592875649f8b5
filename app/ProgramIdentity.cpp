#include "app/ProgramIdentity.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

// VORLANE_VERSION and VORLANE_DESKTOP_ID come from the build, which states them once.
QString WindowCaption() {
  return QCoreApplication::translate("ProgramIdentity", "正多面体");
}

QString ProgramName() {
  return QStringLiteral("vorlane");
}

QString ProgramVersion() {
  return QStringLiteral(VORLANE_VERSION);
}

QString ProgramDesktopId() {
  return QStringLiteral(VORLANE_DESKTOP_ID);
}

QIcon ProgramIcon() {
  QIcon builtIn;
  for (const char *size : {"48", "128", "256"})
    builtIn.addFile(QStringLiteral(":/icons/vorlane-%1.png").arg(QLatin1String(size)));
  return QIcon::fromTheme(ProgramDesktopId(), builtIn);
}

namespace {

// A settings file of ours holds a few lines; one past this size is not ours
// to read (reading a large one would freeze the program) nor to rewrite.
constexpr qint64 MaxSettingsBytes = 64 * 1024;

// Where QSettings keeps the program's settings, found without reading them.
QString SettingsFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/%1/%1.conf").arg(ProgramName());
}

}  // namespace

std::unique_ptr<QSettings> ProgramSettings() {
  const QFileInfo file(SettingsFilePath());
  if (file.exists() && (!file.isFile() || file.size() > MaxSettingsBytes)) return nullptr;
  auto settings = std::make_unique<QSettings>(ProgramName(), ProgramName());
  if (settings->status() != QSettings::NoError) return nullptr;
  return settings;
}
