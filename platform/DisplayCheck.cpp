#include "platform/DisplayCheck.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/QuotedText.h"

namespace {

const QString X11Platform = QStringLiteral("xcb");
const QString WaylandPlatform = QStringLiteral("wayland");

// How long an X server may take to answer a new connection; a live one
// answers in milliseconds, even over a network.
constexpr std::chrono::milliseconds XAnswerTimeout{1500};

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
  return {false, true, problem};
}

// The folders the toolkit looks for platform plugins in: those it is given,
// then its plugin paths.
QStringList PlatformPluginFolders(const QStringList &arguments) {
  QStringList folders;
  const QString given = ToolkitArgument(arguments, QStringLiteral("platformpluginpath"));
  if (!given.isEmpty()) folders << given;
  const QString fromEnvironment = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
  if (!fromEnvironment.isEmpty()) folders << fromEnvironment;
  for (const QString &path : QCoreApplication::libraryPaths())
    folders << path + QStringLiteral("/platforms");
  return folders;
}

// The platforms this Qt has plugins for, by the keys the plugins declare;
// their metadata is read without loading them.
QStringList AvailablePlatforms(const QStringList &arguments) {
  QStringList keys;
  for (const QString &folder : PlatformPluginFolders(arguments)) {
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files)) {
      const QJsonObject metaData = QPluginLoader(file.absoluteFilePath()).metaData();
      for (const QJsonValue &key : metaData.value(QStringLiteral("MetaData"))
                                       .toObject()
                                       .value(QStringLiteral("Keys"))
                                       .toArray())
        if (!keys.contains(key.toString(), Qt::CaseInsensitive)) keys << key.toString();
    }
  }
  return keys;
}

// Whether an X server answers a new connection in time. The connection is
// made on a thread of its own, which is left waiting if the server never
// answers: xcb has no timeout of its own.
enum class TXAnswer { Connected, Refused, Silent };

TXAnswer AskXServer(const QByteArray &name) {
  struct TAnswer {
    std::mutex Lock;
    std::condition_variable Given;
    std::optional<bool> Connected;
  };
  const auto answer = std::make_shared<TAnswer>();
  std::thread([answer, name] {
    xcb_connection_t *connection = xcb_connect(name.constData(), nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);  // also frees a connection that failed
    const std::lock_guard<std::mutex> lock(answer->Lock);
    answer->Connected = connected;
    answer->Given.notify_one();
  }).detach();
  std::unique_lock<std::mutex> lock(answer->Lock);
  if (!answer->Given.wait_for(lock, XAnswerTimeout, [&] { return answer->Connected.has_value(); }))
    return TXAnswer::Silent;
  return *answer->Connected ? TXAnswer::Connected : TXAnswer::Refused;
}

TDisplayCheck CheckX11(const QStringList &arguments) {
  QString name = ToolkitArgument(arguments, QStringLiteral("display"));
  if (name.isEmpty()) name = qEnvironmentVariable("DISPLAY");
  if (name.isEmpty()) return Unreachable(QStringLiteral("DISPLAY is not set"));
  switch (AskXServer(name.toLocal8Bit())) {
    case TXAnswer::Connected:
      return {};
    case TXAnswer::Refused:
      return Unreachable(QStringLiteral("cannot open the X display %1").arg(Escaped(name)));
    case TXAnswer::Silent:
      break;
  }
  return Unreachable(QStringLiteral("the X display %1 does not answer").arg(Escaped(name)));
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
    return Unreachable(
        QStringLiteral("cannot connect to the Wayland display %1").arg(Escaped(path)));
  return {};
}

}  // namespace

TDisplayCheck CheckDisplay(const QStringList &arguments) {
  const QStringList candidates = CandidatePlatforms(arguments);
  const QStringList available = AvailablePlatforms(arguments);
  const auto isAvailable = [&](const QString &platform) {
    return available.isEmpty() || available.contains(platform, Qt::CaseInsensitive);
  };
  TDisplayCheck first;
  for (const QString &platform : candidates) {
    TDisplayCheck check;
    if (platform == X11Platform)
      check = CheckX11(arguments);
    else if (platform.startsWith(WaylandPlatform))
      check = CheckWayland();
    if (check.Reachable && isAvailable(platform)) return check;
    if (first.Problem.isEmpty()) first = check;
  }
  if (!first.Problem.isEmpty()) return first;
  // Every platform asked for could be reached, but the toolkit has none of
  // them.
  TDisplayCheck unknown =
      Unreachable(QStringLiteral("this Qt has no platform %1; it has %2")
                      .arg(Quoted(candidates.join(u';')), available.join(QStringLiteral(", "))));
  unknown.PlatformKnown = false;
  return unknown;
}
