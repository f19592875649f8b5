/*
 * Makes text fit on one line: Escaped copies it one UTF-16 unit at a time, replacing control
 * characters and the Unicode line and paragraph separators, and Quoted puts the result between
 * single quotes.
 */
#include "platform/QuotedText.h"

namespace {

constexpr char16_t Delete = 0x7f;
constexpr char16_t LastC1Control = 0x9f;

bool IsControl(char16_t c) {
  return c < u' ' || (c >= Delete && c <= LastC1Control) || c == u'\u2028' || c == u'\u2029';
}

QString Escape(char16_t c) {
  switch (c) {
    case u'\n':
      return QStringLiteral("\\n");
    case u'\r':
      return QStringLiteral("\\r");
    case u'\t':
      return QStringLiteral("\\t");
    case u'\x1b':
      return QStringLiteral("\\e");
    default:
      break;
  }
  if (c <= 0xff) return QStringLiteral("\\x%1").arg(int(c), 2, 16, QLatin1Char('0'));
  return QStringLiteral("\\u{%1}").arg(int(c), 4, 16, QLatin1Char('0'));
}

}  // namespace

QString Escaped(const QString &text) {
  QString escaped;
  escaped.reserve(text.size());
  for (const QChar c : text) {
    if (IsControl(c.unicode()))
      escaped += Escape(c.unicode());
    else
      escaped += c;
  }
  return escaped;
}

QString Quoted(const QString &text) {
  return QLatin1Char('\'') + Escaped(text) + QLatin1Char('\'');
}
