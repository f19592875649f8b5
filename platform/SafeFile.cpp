#include "platform/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// New files get these permissions less the process's umask, as any file
// a program creates.
constexpr mode_t NewFileMode = 0666;
constexpr mode_t PermissionBits = 07777;
constexpr int TemporaryNameTries = 64;

QString SystemReason(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

// What kind of thing a name is, in a few words; empty for a regular file.
QString KindOf(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return QStringLiteral("a folder");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("a device");
  if (S_ISFIFO(mode)) return QStringLiteral("a FIFO");
  if (S_ISSOCK(mode)) return QStringLiteral("a socket");
  return QStringLiteral("not a regular file");
}

QByteArray FolderOf(const QByteArray &path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return QByteArrayLiteral(".");
  if (slash == 0) return QByteArrayLiteral("/");
  return path.left(slash);
}

bool WriteAll(int descriptor, const char *data, qint64 left, int &error) {
  while (left > 0) {
    const ssize_t written = ::write(descriptor, data, static_cast<size_t>(left));
    if (written < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    data += written;
    left -= written;
  }
  return true;
}

}  // namespace

TSafeFile::TSafeFile(QByteArray nativePath) : FPath(std::move(nativePath)) {}

TSafeFile TSafeFile::FromName(const QString &fileName) {
  return TSafeFile(QFile::encodeName(fileName));
}

TSafeFile::TSafeFile(TSafeFile &&other) noexcept
    : FPath(std::move(other.FPath)),
      FTarget(std::move(other.FTarget)),
      FTemporary(std::move(other.FTemporary)),
      FDescriptor(std::exchange(other.FDescriptor, -1)),
      FError(other.FError),
      FErrorMessage(std::move(other.FErrorMessage)) {}

TSafeFile::~TSafeFile() {
  Discard();
}

QString TSafeFile::DisplayName() const {
  return QDir::toNativeSeparators(QFile::decodeName(FPath));
}

bool TSafeFile::Open() {
  if (FPath.isEmpty() || FPath.contains('\0')) return Fail(Refused, QStringLiteral("no file name"));
  struct stat link {};
  if (::lstat(FPath.constData(), &link) == 0) {
    FTarget = FPath;
    if (S_ISLNK(link.st_mode)) {
      // The file the link leads to, through every link on the way.
      char resolved[PATH_MAX];
      if (::realpath(FPath.constData(), resolved) == nullptr)
        return Fail(Refused, QStringLiteral("%1 is a symbolic link that leads nowhere: %2")
                                 .arg(DisplayName(), SystemReason(errno)));
      FTarget = QByteArray(resolved);
    }
    struct stat target {};
    if (::stat(FTarget.constData(), &target) != 0)
      return FailWithSystemReason(QStringLiteral("cannot write"), errno);
    const QString kind = KindOf(target.st_mode);
    if (!kind.isEmpty()) {
      const QString via = S_ISLNK(link.st_mode) ? QStringLiteral("a symbolic link to ") : QString();
      return Fail(Refused, QStringLiteral("%1 is %2%3, not a file a picture can replace")
                               .arg(DisplayName(), via, kind));
    }
  } else if (errno == ENOENT || errno == ENOTDIR) {
    FTarget = FPath;
    struct stat folder {};
    const QByteArray folderPath = FolderOf(FPath);
    if (::stat(folderPath.constData(), &folder) != 0 || !S_ISDIR(folder.st_mode))
      return Fail(Refused, QStringLiteral("folder %1 does not exist")
                               .arg(QDir::toNativeSeparators(QFile::decodeName(folderPath))));
  } else {
    return FailWithSystemReason(QStringLiteral("cannot write"), errno);
  }

  // The new file beside the target, so that the rename stays on one file
  // system; the same permissions as the file it replaces.
  struct stat existing {};
  const bool replaces = ::stat(FTarget.constData(), &existing) == 0;
  for (int attempt = 0; attempt < TemporaryNameTries && FDescriptor < 0; ++attempt) {
    FTemporary =
        FTarget + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".part";
    FDescriptor =
        ::open(FTemporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode);
    if (FDescriptor < 0 && errno != EEXIST) break;
  }
  if (FDescriptor < 0) {
    const int error = errno;
    FTemporary.clear();
    return FailWithSystemReason(QStringLiteral("cannot write"), error);
  }
  if (replaces) ::fchmod(FDescriptor, existing.st_mode & PermissionBits);
  return true;
}

bool TSafeFile::Commit(const QByteArray &contents) {
  return Write(contents.constData(), contents.size()) && Commit();
}

bool TSafeFile::Write(const char *data, qint64 size) {
  if (FDescriptor < 0)
    return Fail(WriteFailed, QStringLiteral("%1 is not open").arg(DisplayName()));
  int error = 0;
  if (!WriteAll(FDescriptor, data, size, error)) return Abandon(error);
  return true;
}

qint64 TSafeFile::Seek(qint64 offset, int whence) {
  if (FDescriptor < 0) return -1;
  const off_t position = ::lseek(FDescriptor, static_cast<off_t>(offset), whence);
  if (position < 0) {
    Abandon(errno);
    return -1;
  }
  return position;
}

bool TSafeFile::Commit() {
  if (FDescriptor < 0)
    return Fail(WriteFailed, QStringLiteral("%1 is not open").arg(DisplayName()));
  if (::fsync(FDescriptor) != 0) return Abandon(errno);
  if (::close(std::exchange(FDescriptor, -1)) != 0) return Abandon(errno);
  if (::rename(FTemporary.constData(), FTarget.constData()) != 0) return Abandon(errno);
  FTemporary.clear();
  return true;
}

void TSafeFile::Discard() {
  if (FDescriptor >= 0) ::close(std::exchange(FDescriptor, -1));
  if (!FTemporary.isEmpty()) ::unlink(FTemporary.constData());
  FTemporary.clear();
}

bool TSafeFile::Fail(TError error, const QString &problem) {
  FError = error;
  FErrorMessage = problem;
  return false;
}

bool TSafeFile::Abandon(int error) {
  Discard();
  return FailWithSystemReason(QStringLiteral("cannot write"), error);
}

bool TSafeFile::FailWithSystemReason(const QString &action, int error) {
  return Fail(WriteFailed,
              QStringLiteral("%1 %2: %3").arg(action, DisplayName(), SystemReason(error)));
}
