#include "app/SaveFailure.h"

#include <cerrno>
#include <cstring>

#include "platform/SafeFile.h"

namespace {

struct TSystemReason {
  int Error;
  const char *Text;
};

// The reasons a save meets most, as a Japanese system would word them.
const TSystemReason SystemReasons[] = {
    {ENOSPC, "ディスクの空き容量が足りません。"},
    {EDQUOT, "ディスクの使用量の上限を超えました。"},
    {EACCES, "このファイルに書き込む権限がありません。"},
    {EPERM, "この操作は許可されていません。"},
    {EROFS, "読み取り専用のファイルシステムです。"},
    {ENAMETOOLONG, "ファイル名が長すぎます。"},
    {ENOENT, "フォルダーが見つかりません。"},
    {EIO, "入出力エラーが起きました。"},
    {ELOOP, "シンボリックリンクが多すぎます。"},
};

QString SystemReasonText(int error) {
  for (const TSystemReason &reason : SystemReasons) {
    if (reason.Error == error) return QString::fromUtf8(reason.Text);
  }
  return QStringLiteral("書き込めませんでした（%1）。")
      .arg(QString::fromLocal8Bit(std::strerror(error)));
}

}  // namespace

QString SaveFailureText(const TSafeFile &file) {
  switch (file.Problem()) {
    case TSafeFile::NoProblem:
    case TSafeFile::SystemRefused:
      break;
    case TSafeFile::NoName:
      return QStringLiteral("ファイル名がありません。");
    case TSafeFile::NotRegular:
      return QStringLiteral(
          "フォルダー、デバイス、FIFO、ソケット（またはそれを指すシンボリックリンク）"
          "なので、画像で置き換えられません。");
    case TSafeFile::LinkNowhere:
      return QStringLiteral("シンボリックリンクの指す先がありません。");
    case TSafeFile::SharedLink:
      return QStringLiteral(
          "共有フォルダーにある、ほかのユーザーが作ったシンボリックリンクなので、"
          "たどりません。");
    case TSafeFile::NoFolder:
      return QStringLiteral("フォルダーが見つかりません。");
    case TSafeFile::NotWritable:
      return SystemReasonText(file.SystemError() ? file.SystemError() : EACCES);
    case TSafeFile::TargetChanged:
      return QStringLiteral(
          "保存しているあいだにファイルが別のものに置き換えられたので、"
          "そのままにしました。");
  }
  return SystemReasonText(file.SystemError());
}
