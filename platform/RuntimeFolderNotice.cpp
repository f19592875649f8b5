/*
 * Installs a Qt message handler that drops one warning, recognised by its opening words, and
 * passes on the rest.
 */
#include "platform/RuntimeFolderNotice.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace {

const QString Notice = QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set");

QtMessageHandler Previous = nullptr;

void PassOnAllButTheNotice(QtMsgType type, const QMessageLogContext &context,
                           const QString &message) {
  if (type == QtWarningMsg && message.startsWith(Notice)) return;
  if (Previous) {
    Previous(type, context, message);
    return;
  }
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

void HideRuntimeFolderNotice() {
  // A second installation would store this handler as its own predecessor, and a passed-on message
  // would recurse without end.
  if (Previous) return;
  Previous = qInstallMessageHandler(PassOnAllButTheNotice);
}
