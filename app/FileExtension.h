#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>

// Whether a file name ends in "." and the suffix, in any case, after at least
// one character of name.
inline bool HasExtension(const QString &fileName, QLatin1String suffix) {
  const qsizetype extension = suffix.size() + 1;
  return fileName.size() > extension &&
         fileName.at(fileName.size() - extension) == QLatin1Char('.') &&
         fileName.endsWith(suffix, Qt::CaseInsensitive);
}

// The save dialog's filters for every type of a table (each with a Filter
// and a Suffix), ";;" between them.
template <typename TTypes>
QString Filters(const TTypes &types) {
  QStringList filters;
  for (const auto &type : types) filters << type.Filter;
  return filters.join(QStringLiteral(";;"));
}

// The name as typed, with the chosen filter's extension when it has none of
// the table's.
template <typename TTypes>
QString WithExtension(const QString &fileName, const QString &filter, const TTypes &types) {
  for (const auto &type : types) {
    if (HasExtension(fileName, type.Suffix)) return fileName;
  }
  for (const auto &type : types) {
    if (type.Filter == filter) return fileName + QLatin1Char('.') + type.Suffix;
  }
  return fileName;
}
