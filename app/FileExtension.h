#pragma once

#include <QLatin1String>
#include <QString>

// Whether a file name ends in "." and the suffix, in any case, after at least
// one character of name.
inline bool HasExtension(const QString &fileName, QLatin1String suffix) {
  const qsizetype extension = suffix.size() + 1;
  return fileName.size() > extension &&
         fileName.at(fileName.size() - extension) == QLatin1Char('.') &&
         fileName.endsWith(suffix, Qt::CaseInsensitive);
}
