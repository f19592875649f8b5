#include "platform/DisplayCheck.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QFile>
#include <cstring>

namespace {

const QString X11Platform = QStringLiteral("xcb");
const QString WaylandPlatform = QStringLiteral("wayland");

// The value after a toolkit option given as -name or --name, as the toolkit
// reads it; empty when absent.
QString ToolkitArgument(const QStringList &arguments, const QString &name) {
  for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
    const QString &argument = arguments[i];
    if (argument == u'-' + name || argument == QStringLiteral("--") + name) return arguments[i + 1];
  }
  return {};
}

// The platforms the toolkit will try, in order, without their options.
QStringList CandidatePlatforms(const QStringList &arguments) {
  QString requested = ToolkitArgument(arguments, QStringLiteral("platform"));
  if (requested.isEmpty()) requested = qEnvironmentVariable("QT_QPA_PLATFORM");
  if (requested.isEmpty()) {
    const bool waylandSession = qEnvironmentVariable("XDG_SESSION_TYPE") == WaylandPlatform ||
                                qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    return waylandSession ? QStringList{WaylandPlatform, X11Platform} : QStringList{X11Platform};
  }
  QStringList platforms;
  for (const QString &entry : requested.split(u';', Qt::SkipEmptyParts))
    platforms << entry.section(u':', 0, 0);
  return platforms;
}

TDisplayCheck Unreachable(const QString &problem) {
  return {false, problem};
}

TDisplayCheck CheckX11(const QStringList &arguments) {
  QString name = ToolkitArgument(arguments, QStringLiteral("display"));
  if (name.isEmpty()) name = qEnvironmentVariable("DISPLAY");
  if (name.isEmpty()) return Unreachable(QStringLiteral("DISPLAY is not set"));
  xcb_connection_t *connection = xcb_connect(name.toLocal8Bit().constData(), nullptr);
  const bool connected = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);  // also frees a connection that failed
  if (!connected) return Unreachable(QStringLiteral("cannot open the X display %1").arg(name));
  return {};
}

// The compositor's socket: WAYLAND_DISPLAY as a path, or a name (by default
// wayland-0) in XDG_RUNTIME_DIR.
QString WaylandSocketPath() {
  const QString name = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
  if (QDir::isAbsolutePath(name)) return name;
  const QString runtimeDirectory = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (runtimeDirectory.isEmpty()) return {};
  return runtimeDirectory + u'/' + name;
}

bool SocketAccepts(const QString &path) {
  const QByteArray encoded = QFile::encodeName(path);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (encoded.isEmpty() || static_cast<size_t>(encoded.size()) >= sizeof(address.sun_path))
    return false;
  std::memcpy(address.sun_path, encoded.constData(), static_cast<size_t>(encoded.size()));
  const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socketFd < 0) return false;
  const bool accepted =
      connect(socketFd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
  close(socketFd);
  return accepted;
}

TDisplayCheck CheckWayland() {
  const QString path = WaylandSocketPath();
  if (path.isEmpty()) return Unreachable(QStringLiteral("XDG_RUNTIME_DIR is not set"));
  if (!SocketAccepts(path))
    return Unreachable(QStringLiteral("cannot connect to the Wayland display %1").arg(path));
  return {};
}

}  // namespace

TDisplayCheck CheckDisplay(const QStringList &arguments) {
  TDisplayCheck first;
  for (const QString &platform : CandidatePlatforms(arguments)) {
    TDisplayCheck check;
    if (platform == X11Platform)
      check = CheckX11(arguments);
    else if (platform.startsWith(WaylandPlatform))
      check = CheckWayland();
    if (check.Reachable) return check;
    if (first.Problem.isEmpty()) first = check;
  }
  return first;
}
