#include "platform/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/QuotedText.h"
#include "platform/RemoveOnSignal.h"

namespace {

// New files get these permissions less the process's umask, as any file
// a program creates; a replaced file's carry over, less the bits that would
// let the picture run as its owner or group.
constexpr mode_t NewFileMode = 0666;
constexpr mode_t CarriedPermissions = 0777;
constexpr int TemporaryNameTries = 64;
// As many links as the kernel follows in one name before it gives up.
constexpr int MaxLinksFollowed = 40;
// The temporary file's name in the target's folder, the same length
// whatever the target's: a hidden prefix, a random part, a suffix.
const QByteArray TemporaryPrefix = QByteArrayLiteral(".vorlane-");
const QByteArray TemporarySuffix = QByteArrayLiteral(".part");

QString SystemReason(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

QString DisplayOf(const QByteArray &path) {
  return Quoted(QFile::decodeName(path));
}

// What kind of thing a name is, in a few words; empty for a regular file.
QString KindOf(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return QStringLiteral("a folder");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("a device");
  if (S_ISFIFO(mode)) return QStringLiteral("a FIFO");
  if (S_ISSOCK(mode)) return QStringLiteral("a socket");
  if (S_ISLNK(mode)) return QStringLiteral("a symbolic link");
  return QStringLiteral("not a regular file");
}

QByteArray FolderOf(const QByteArray &path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return QByteArrayLiteral(".");
  if (slash == 0) return QByteArrayLiteral("/");
  return path.left(slash);
}

// The name a link leads to, as the kernel reads it: relative to the link's
// folder unless absolute.
std::optional<QByteArray> LinkTarget(const QByteArray &link, const struct stat &status) {
  QByteArray target(static_cast<qsizetype>(status.st_size) + 1, '\0');
  const ssize_t length = ::readlink(link.constData(), target.data(), target.size());
  if (length < 0 || length >= target.size()) return std::nullopt;
  target.truncate(length);
  if (target.startsWith('/')) return target;
  return FolderOf(link) + '/' + target;
}

// The kernel's rule for links in shared folders (fs.protected_symlinks): in
// a sticky folder everyone may write in, a link is followed only for its
// owner, or when the folder's owner made it.
bool MayFollow(const QByteArray &link, const struct stat &status) {
  struct stat folder {};
  if (::stat(FolderOf(link).constData(), &folder) != 0) return false;
  const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
  return !shared || status.st_uid == ::geteuid() || status.st_uid == folder.st_uid;
}

// Why the user may not write there (EACCES, EROFS …); 0 when they may.
int WriteRefusal(const QByteArray &path, int what) {
  return ::faccessat(AT_FDCWD, path.constData(), what, AT_EACCESS) == 0 ? 0 : errno;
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

QByteArray RandomTemporaryName(const QByteArray &folder) {
  return folder + '/' + TemporaryPrefix +
         QByteArray::number(QRandomGenerator::global()->generate(), 36) + TemporarySuffix;
}

// The systems without unnamed files answer O_TMPFILE with one of these.
bool UnnamedFilesUnsupported(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

}  // namespace

TSafeFile::TSafeFile(QByteArray nativePath) : FPath(std::move(nativePath)) {}

TSafeFile TSafeFile::FromName(const QString &fileName) {
  return TSafeFile(QFile::encodeName(fileName));
}

TSafeFile::TSafeFile(TSafeFile &&other) noexcept
    : FPath(std::move(other.FPath)),
      FTarget(std::move(other.FTarget)),
      FReplaces(other.FReplaces),
      FTemporary(std::move(other.FTemporary)),
      FUnnamed(other.FUnnamed),
      FDescriptor(std::exchange(other.FDescriptor, -1)),
      FRemoval(std::move(other.FRemoval)),
      FError(other.FError),
      FProblem(other.FProblem),
      FSystemError(other.FSystemError),
      FErrorMessage(std::move(other.FErrorMessage)) {}

TSafeFile::~TSafeFile() {
  Discard();
}

QString TSafeFile::DisplayName() const {
  return DisplayOf(FPath);
}

bool TSafeFile::Open() {
  FError = NoError;
  FProblem = NoProblem;
  if (FPath.isEmpty() || FPath.contains('\0'))
    return Fail(Refused, NoName, QStringLiteral("no file name"));
  return Resolve();
}

// Follows the name's links one at a time, as the kernel would, to the file
// that is replaced or to a new name.
bool TSafeFile::Resolve() {
  QByteArray path = FPath;
  for (int followed = 0; followed <= MaxLinksFollowed; ++followed) {
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0) {
      if (errno != ENOENT && errno != ENOTDIR)
        return FailWithSystemReason(QStringLiteral("cannot write"), errno);
      if (followed > 0)
        return Fail(Refused, LinkNowhere,
                    QStringLiteral("%1 is a symbolic link that leads nowhere: %2")
                        .arg(DisplayName(), SystemReason(errno)),
                    errno);
      return CheckNewName(path);
    }
    if (!S_ISLNK(status.st_mode)) return CheckRegular(path, status);
    if (!MayFollow(path, status))
      return Fail(Refused, SharedLink,
                  QStringLiteral("%1 is a symbolic link that another user made in a shared "
                                 "folder; it is not followed")
                      .arg(DisplayOf(path)));
    const std::optional<QByteArray> next = LinkTarget(path, status);
    if (!next) return FailWithSystemReason(QStringLiteral("cannot read the link"), errno);
    path = *next;
  }
  return FailWithSystemReason(QStringLiteral("cannot write"), ELOOP);
}

bool TSafeFile::CheckRegular(const QByteArray &path, const struct stat &status) {
  const QString kind = KindOf(status.st_mode);
  if (!kind.isEmpty()) {
    const QString via = path != FPath ? QStringLiteral("a symbolic link to ") : QString();
    return Fail(Refused, NotRegular,
                QStringLiteral("%1 is %2%3, not a file a picture can replace")
                    .arg(DisplayName(), via, kind));
  }
  int refusal = WriteRefusal(path, W_OK);
  if (refusal == 0) refusal = WriteRefusal(FolderOf(path), W_OK | X_OK);
  if (refusal != 0) return FailNotWritable(refusal);
  FTarget = path;
  FReplaces = true;
  return true;
}

bool TSafeFile::CheckNewName(const QByteArray &path) {
  const QByteArray folderPath = FolderOf(path);
  struct stat folder {};
  if (::stat(folderPath.constData(), &folder) != 0 || !S_ISDIR(folder.st_mode))
    return Fail(Refused, NoFolder,
                QStringLiteral("folder %1 does not exist").arg(DisplayOf(folderPath)));
  if (const int refusal = WriteRefusal(folderPath, W_OK | X_OK)) return FailNotWritable(refusal);
  FTarget = path;
  FReplaces = false;
  return true;
}

bool TSafeFile::Commit(const QByteArray &contents) {
  return Write(contents.constData(), contents.size()) && Commit();
}

// The new file, at the first write: what comes before (the target's check,
// the work on the contents) creates nothing.
bool TSafeFile::Begin() {
  if (FDescriptor >= 0) return true;
  if (FTarget.isEmpty() || FError != NoError)
    return Fail(WriteFailed, SystemRefused, QStringLiteral("%1 is not open").arg(DisplayName()));
  FDescriptor = CreateBeside();
  if (FDescriptor < 0) return FailWithSystemReason(QStringLiteral("cannot write"), errno);
  // Removed on an interrupt while it has a name; an unnamed file goes with
  // the process whatever ends it.
  if (!FUnnamed) FRemoval = std::make_unique<TRemoveOnSignal>(FTemporary);
  if (!CarryOver(FDescriptor)) return Abandon(errno);
  return true;
}

bool TSafeFile::Write(const char *data, qint64 size) {
  if (!Begin()) return false;
  int error = 0;
  if (!WriteAll(FDescriptor, data, size, error)) return Abandon(error);
  return true;
}

qint64 TSafeFile::Seek(qint64 offset, int whence) {
  if (!Begin()) return -1;
  const off_t position = ::lseek(FDescriptor, static_cast<off_t>(offset), whence);
  if (position < 0) {
    Abandon(errno);
    return -1;
  }
  return position;
}

bool TSafeFile::Commit() {
  if (!Begin()) return false;
  if (::fsync(FDescriptor) != 0) return Abandon(errno);
  if (FUnnamed) {
    if (!NameAndPlace(FDescriptor)) return Abandon(errno);
    FRemoval = std::make_unique<TRemoveOnSignal>(FTemporary);
  }
  if (::close(std::exchange(FDescriptor, -1)) != 0) return Abandon(errno);
  if (!StillTheTarget()) {
    Discard();
    return false;
  }
  if (::rename(FTemporary.constData(), FTarget.constData()) != 0) return Abandon(errno);
  FTemporary.clear();
  FRemoval.reset();
  return true;
}

// The new file in the target's folder, so that the rename stays on one file
// system: without a name where the system allows it, else under a random
// name of fixed length.
int TSafeFile::CreateBeside() {
  const QByteArray folder = FolderOf(FTarget);
  const int unnamed = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, NewFileMode);
  if (unnamed >= 0 || !UnnamedFilesUnsupported(errno)) {
    FUnnamed = unnamed >= 0;
    return unnamed;
  }
  FUnnamed = false;
  for (int attempt = 0; attempt < TemporaryNameTries; ++attempt) {
    FTemporary = RandomTemporaryName(folder);
    const int named =
        ::open(FTemporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode);
    if (named >= 0) return named;
    if (errno != EEXIST) break;
  }
  const int error = errno;
  FTemporary.clear();
  errno = error;
  return -1;
}

// The replaced file's permissions, and its owner and group where the user
// may give them (root may; others keep their own).
bool TSafeFile::CarryOver(int descriptor) {
  if (!FReplaces) return true;
  struct stat existing {};
  if (::lstat(FTarget.constData(), &existing) != 0 || !S_ISREG(existing.st_mode)) return true;
  if (::fchown(descriptor, existing.st_uid, existing.st_gid) != 0)
    (void)!::fchown(descriptor, static_cast<uid_t>(-1), existing.st_gid);
  return ::fchmod(descriptor, existing.st_mode & CarriedPermissions) == 0;
}

// Gives the unnamed file a name beside the target, for the rename.
bool TSafeFile::NameAndPlace(int descriptor) {
  const QByteArray handle = QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(descriptor);
  const QByteArray folder = FolderOf(FTarget);
  for (int attempt = 0; attempt < TemporaryNameTries; ++attempt) {
    FTemporary = RandomTemporaryName(folder);
    if (::linkat(AT_FDCWD, handle.constData(), AT_FDCWD, FTemporary.constData(),
                 AT_SYMLINK_FOLLOW) == 0) {
      FUnnamed = false;
      return true;
    }
    if (errno != EEXIST) break;
  }
  const int error = errno;
  FTemporary.clear();
  errno = error;
  return false;
}

// The target looked at again just before it is replaced: what was swapped
// in meanwhile (a FIFO, a link, a file the user may not write) is refused,
// and a link that appeared is not followed.
bool TSafeFile::StillTheTarget() {
  struct stat status {};
  if (::lstat(FTarget.constData(), &status) != 0) {
    if (!FReplaces && (errno == ENOENT || errno == ENOTDIR)) return true;
    return FailWithSystemReason(QStringLiteral("cannot write"), errno);
  }
  if (S_ISREG(status.st_mode) && WriteRefusal(FTarget, W_OK) == 0) return true;
  const QString kind = KindOf(status.st_mode);
  return Fail(Refused, TargetChanged,
              QStringLiteral("%1 changed while the picture was made%2; it is left as it is")
                  .arg(DisplayOf(FTarget),
                       kind.isEmpty() ? QString() : QStringLiteral(" (it is now %1)").arg(kind)));
}

void TSafeFile::Discard() {
  if (FDescriptor >= 0) ::close(std::exchange(FDescriptor, -1));
  if (!FTemporary.isEmpty()) ::unlink(FTemporary.constData());
  FTemporary.clear();
  FUnnamed = false;
  FRemoval.reset();
}

// Discards the new file and fails with the system's reason for error.
bool TSafeFile::Abandon(int error) {
  Discard();
  return FailWithSystemReason(QStringLiteral("cannot write"), error);
}

bool TSafeFile::Fail(TError error, TProblem problem, const QString &message, int systemError) {
  FError = error;
  FProblem = problem;
  FSystemError = systemError;
  FErrorMessage = message;
  return false;
}

bool TSafeFile::FailNotWritable(int error) {
  return Fail(Refused, NotWritable,
              QStringLiteral("cannot write %1: %2").arg(DisplayName(), SystemReason(error)), error);
}

bool TSafeFile::FailWithSystemReason(const QString &action, int error) {
  return Fail(WriteFailed, SystemRefused,
              QStringLiteral("%1 %2: %3").arg(action, DisplayName(), SystemReason(error)), error);
}
