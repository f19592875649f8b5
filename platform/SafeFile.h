#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class TRemoveOnSignal;

// A file written whole or not at all, and only where a picture belongs: a
// regular file the user may write, which it replaces, or a new name in an
// existing folder the user may write in. A folder, a device, a FIFO or a
// socket, or a symbolic link to one, is refused before anything is opened,
// so a FIFO never blocks the writer and a device is never replaced. A
// symbolic link to a regular file is followed, as editors do: the file it
// names is replaced and the link stays a link; but in a shared folder (sticky
// and writable by everyone, such as the system's temporary folder) a link is
// followed only when the user or the folder's owner made it, the rule the
// kernel applies to a shell's redirection.
//
// The contents go to a new file beside the target, created only once the
// first of them are ready, which takes the target's name only once they are
// all on the disk; an existing file is untouched when anything fails. No temporary file
// is left behind: the new file has no name while it is written, where the
// system offers that, and a named one is removed on an error and on SIGINT,
// SIGTERM or SIGHUP. The replaced file's permissions (never its set-user-ID
// or set-group-ID bits) and, where the user may, its owner and group carry
// over; other hard links to it keep the old contents.
//
// The name is the file system's own bytes. Qt's file classes, QSaveFile
// among them, take a QString, which cannot hold a name whose bytes are not
// valid in the locale's encoding (Qt decodes them to U+FFFD), so this class
// writes through the system's calls instead.
class TSafeFile {
 public:
  enum TError {
    NoError,
    Refused,     // not a place for a picture: nothing was opened
    WriteFailed  // the system refused a write; the message has its reason
  };
  // What went wrong, for a message in the user's language.
  enum TProblem {
    NoProblem,
    NoName,
    NotRegular,     // a folder, a device, a FIFO, a socket, or a link to one
    LinkNowhere,    // a symbolic link whose file's folder is missing
    SharedLink,     // another user's link in a shared folder
    NoFolder,       // the folder does not exist
    NotWritable,    // the user may not write the file or its folder
    TargetChanged,  // the name became something else while the picture was made
    SystemRefused   // a call failed; SystemError() has the reason
  };

  explicit TSafeFile(QByteArray nativePath);
  // A name as the user sees it, in the file system's encoding.
  static TSafeFile FromName(const QString &fileName);
  ~TSafeFile();
  TSafeFile(const TSafeFile &) = delete;
  TSafeFile &operator=(const TSafeFile &) = delete;
  TSafeFile(TSafeFile &&other) noexcept;
  TSafeFile &operator=(TSafeFile &&) = delete;

  // Checks the target, before any work is spent on the contents. Creates
  // nothing.
  bool Open();
  // Writes contents beside the target and puts them in its place. Needs a
  // successful Open.
  bool Commit(const QByteArray &contents);

  // For contents made piece by piece, too large to hold whole (a video):
  // Write appends at the current offset, Seek moves it as lseek does and
  // returns the new offset (-1 on failure), Commit() puts the file in place.
  // A failure discards the new file; the message has the system's reason.
  bool Write(const char *data, qint64 size);
  qint64 Seek(qint64 offset, int whence);
  bool Commit();

  TError Error() const { return FError; }
  TProblem Problem() const { return FProblem; }
  // The system's error number behind the problem; 0 when none.
  int SystemError() const { return FSystemError; }
  // One line: what failed, on which file, and the system's reason.
  const QString &ErrorMessage() const { return FErrorMessage; }
  // The name for messages, quoted, its control characters escaped.
  QString DisplayName() const;

 private:
  bool Fail(TError error, TProblem problem, const QString &message, int systemError = 0);
  bool FailWithSystemReason(const QString &action, int error);
  bool FailNotWritable(int error);
  bool Begin();
  bool Abandon(int error);
  bool Resolve();
  bool CheckRegular(const QByteArray &path, const struct stat &status);
  bool CheckNewName(const QByteArray &path);
  int CreateBeside();
  bool CarryOver(int descriptor);
  bool NameAndPlace(int descriptor);
  bool StillTheTarget();
  void Discard();

  QByteArray FPath;    // as given
  QByteArray FTarget;  // the file that is replaced: FPath, or where its links lead
  bool FReplaces = false;
  QByteArray FTemporary;                      // a named temporary file while one exists
  bool FUnnamed = false;                      // the descriptor's file has no name yet
  int FDescriptor = -1;                       // the new file, from the first write to the commit
  std::unique_ptr<TRemoveOnSignal> FRemoval;  // while the new file has a name
  TError FError = NoError;
  TProblem FProblem = NoProblem;
  int FSystemError = 0;
  QString FErrorMessage;
};
