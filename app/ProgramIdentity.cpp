#include "app/ProgramIdentity.h"

#include <QCoreApplication>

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

QSettings ProgramSettings() {
  return QSettings(ProgramName(), ProgramName());
}
