/*
 * Encodes a picture as PNG into a QSaveFile that only a successful commit puts in place. Open must
 * have succeeded before Commit is called, and both leave their message through Fail.
 */
#include "tools/PictureFile.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

namespace {

const QByteArray PngFormat = QByteArrayLiteral("png");

}  // namespace

TPictureFile::TPictureFile(const QString &fileName) : FFile(fileName) {
  // Never fall back to writing over the target in place.
  FFile.setDirectWriteFallback(false);
}

bool TPictureFile::Open() {
  const QFileInfo target(FFile.fileName());
  const QString folder = QDir::toNativeSeparators(target.absolutePath());
  if (!target.dir().exists()) return Fail(QStringLiteral("folder %1 does not exist").arg(folder));
  if (target.isDir())
    return Fail(QStringLiteral("%1 is a folder").arg(QDir::toNativeSeparators(target.filePath())));
  if (!FFile.open(QIODevice::WriteOnly))
    return Fail(QStringLiteral("cannot write %1: %2")
                    .arg(QDir::toNativeSeparators(target.filePath()), FFile.errorString()));
  return true;
}

bool TPictureFile::Commit(const QImage &picture) {
  // The format is given explicitly, so the file name's extension has no say in it.
  QImageWriter writer(&FFile, PngFormat);
  if (!writer.write(picture)) {
    // An encoder that fails may have written part of the picture already; cancelling keeps that
    // part from ever being committed over the target.
    FFile.cancelWriting();
    return Fail(QStringLiteral("cannot write %1: %2")
                    .arg(QDir::toNativeSeparators(FFile.fileName()), writer.errorString()));
  }
  if (!FFile.commit())
    return Fail(QStringLiteral("cannot write %1: %2")
                    .arg(QDir::toNativeSeparators(FFile.fileName()), FFile.errorString()));
  return true;
}

bool TPictureFile::Fail(const QString &problem) {
  FErrorMessage = problem;
  return false;
}
