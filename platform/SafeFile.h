#pragma once

#include <QByteArray>
#include <QString>

// A file written whole or not at all, and only where a picture belongs: a
// regular file, which it replaces, or a new name in an existing folder. A
// folder, a device, a FIFO or a socket, or a symbolic link to one, is
// refused before anything is opened, so a FIFO never blocks the writer and
// a device is never replaced. A symbolic link to a regular file is followed,
// as editors do: the file it names is replaced and the link stays a link.
//
// The contents go to a new file beside the target, which takes the target's
// name only once they are all on the disk; an existing file is untouched
// when anything fails, and no temporary file is left behind.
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

  explicit TSafeFile(QByteArray nativePath);
  // A name as the user sees it, in the file system's encoding.
  static TSafeFile FromName(const QString &fileName);
  ~TSafeFile();
  TSafeFile(const TSafeFile &) = delete;
  TSafeFile &operator=(const TSafeFile &) = delete;
  TSafeFile(TSafeFile &&other) noexcept;
  TSafeFile &operator=(TSafeFile &&) = delete;

  // Checks the target and creates the file beside it, before any work is
  // spent on the contents.
  bool Open();
  // Writes contents and puts the file in place. Needs a successful Open.
  bool Commit(const QByteArray &contents);

  // For contents made piece by piece, too large to hold whole (a video):
  // Write appends at the current offset, Seek moves it as lseek does and
  // returns the new offset (-1 on failure), Commit() puts the file in place.
  // A failure discards the new file; the message has the system's reason.
  bool Write(const char *data, qint64 size);
  qint64 Seek(qint64 offset, int whence);
  bool Commit();

  TError Error() const { return FError; }
  // One line: what failed, on which file, and the system's reason.
  const QString &ErrorMessage() const { return FErrorMessage; }
  // The name for messages.
  QString DisplayName() const;

 private:
  bool Fail(TError error, const QString &problem);
  bool FailWithSystemReason(const QString &action, int error);
  void Discard();
  // Discards the new file and fails with the system's reason for error.
  bool Abandon(int error);

  QByteArray FPath;    // as given
  QByteArray FTarget;  // the file that is replaced: FPath, or where its link leads
  QByteArray FTemporary;
  int FDescriptor = -1;
  TError FError = NoError;
  QString FErrorMessage;
};
