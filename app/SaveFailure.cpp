/*
 * Turns the problem a TSafeFile reports into a sentence in the language in use. A problem with
 * wording of its own is answered straight from the switch; a refusal by the system goes on to a
 * table keyed by errno, with strerror's words as the last resort. The Japanese texts are also the
 * translation keys, so they appear as they stand where no translation is found.
 */
#include "app/SaveFailure.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

#include "platform/SafeFile.h"

namespace {

// The reasons in the language in use.
QString Tr(const char *text) {
  // The context must match the one in each QT_TRANSLATE_NOOP here: that macro only marks a text
  // for extraction, and the lookup happens in this call.
  return QCoreApplication::translate("SaveFailure", text);
}

struct TSystemReason {
  int Error;
  // Kept untranslated, since the table may be built before a translator is installed.
  const char *Text;
};

// The reasons a save meets most, as a Japanese system would word them.
const TSystemReason SystemReasons[] = {
    {ENOSPC, QT_TRANSLATE_NOOP("SaveFailure", "ディスクの空き容量が足りません。")},
    {EDQUOT, QT_TRANSLATE_NOOP("SaveFailure", "ディスクの使用量の上限を超えました。")},
    {EACCES, QT_TRANSLATE_NOOP("SaveFailure", "このファイルに書き込む権限がありません。")},
    {EPERM, QT_TRANSLATE_NOOP("SaveFailure", "この操作は許可されていません。")},
    {EROFS, QT_TRANSLATE_NOOP("SaveFailure", "読み取り専用のファイルシステムです。")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("SaveFailure", "ファイル名が長すぎます。")},
    {ENOENT, QT_TRANSLATE_NOOP("SaveFailure", "フォルダーが見つかりません。")},
    {EIO, QT_TRANSLATE_NOOP("SaveFailure", "入出力エラーが起きました。")},
    {ELOOP, QT_TRANSLATE_NOOP("SaveFailure", "シンボリックリンクが多すぎます。")},
};

QString SystemReasonText(int error) {
  for (const TSystemReason &reason : SystemReasons) {
    if (reason.Error == error) return Tr(reason.Text);
  }
  // The system's words go in after the lookup, so that the key stays constant.
  return Tr(QT_TRANSLATE_NOOP("SaveFailure", "書き込めませんでした（%1）。"))
      .arg(QString::fromLocal8Bit(std::strerror(error)));
}

}  // namespace

QString SaveFailureText(const TSafeFile &file) {
  switch (file.Problem()) {
    case TSafeFile::NoProblem:
    case TSafeFile::SystemRefused:
      break;
    case TSafeFile::NoName:
      return Tr(QT_TRANSLATE_NOOP("SaveFailure", "ファイル名がありません。"));
    case TSafeFile::NotRegular:
      return Tr(QT_TRANSLATE_NOOP("SaveFailure",
                                  "フォルダー、デバイス、FIFO、ソケット（またはそれを指す"
                                  "シンボリックリンク）なので、画像で置き換えられません。"));
    case TSafeFile::LinkNowhere:
      return Tr(QT_TRANSLATE_NOOP("SaveFailure", "シンボリックリンクの指す先がありません。"));
    case TSafeFile::SharedLink:
      return Tr(QT_TRANSLATE_NOOP("SaveFailure",
                                  "共有フォルダーにある、ほかのユーザーが作ったシンボリック"
                                  "リンクなので、たどりません。"));
    case TSafeFile::NoFolder:
      return Tr(QT_TRANSLATE_NOOP("SaveFailure", "フォルダーが見つかりません。"));
    case TSafeFile::NotWritable:
      // Without a recorded errno (0), the missing permission is named instead.
      return SystemReasonText(file.SystemError() ? file.SystemError() : EACCES);
    case TSafeFile::TargetChanged:
      return Tr(QT_TRANSLATE_NOOP("SaveFailure",
                                  "保存しているあいだにファイルが別のものに置き換えられた"
                                  "ので、そのままにしました。"));
  }
  return SystemReasonText(file.SystemError());
}
