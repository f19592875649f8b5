#pragma once

#include <QImage>
#include <QSaveFile>
#include <QString>

// A PNG file that appears complete or not at all: the picture goes to a
// temporary file beside the target, which replaces the target only once
// everything has been written. Dropping the object before Commit, or a
// failing Commit, leaves the target as it was and no temporary file behind.
class TPictureFile {
 public:
  explicit TPictureFile(const QString &fileName);

  // Makes sure the file can be written, before any work is spent on the
  // picture. Returns false and sets ErrorMessage otherwise.
  bool Open();
  // Writes the picture losslessly and puts the file in place.
  bool Commit(const QImage &picture);

  const QString &ErrorMessage() const { return FErrorMessage; }

 private:
  bool Fail(const QString &problem);

  QSaveFile FFile;
  QString FErrorMessage;
};
