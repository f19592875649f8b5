#include "app/PictureMenu.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>

#include "app/PictureExport.h"
#include "app/ProgramIdentity.h"
#include "app/VorlaneU.h"
#include "drawing/MyImage.h"
#include "platform/Application.h"
#include "platform/SafeFile.h"

namespace {

const QString SaveTitle = QStringLiteral("画像を保存");
const QString PrintTitle = QStringLiteral("印刷");
const QString LastFolderKey = QStringLiteral("save/lastFolder");

// The formats the save dialog offers, by the name's extension.
struct TPictureFormat {
  QString Suffix;
  QString Filter;
};

const TPictureFormat PictureFormats[] = {
    {QStringLiteral("png"), QStringLiteral("PNG 画像 (*.png)")},
    {QStringLiteral("svg"), QStringLiteral("SVG 画像 (*.svg)")},
    {QStringLiteral("pdf"), QStringLiteral("PDF 文書 (*.pdf)")},
};

QSettings ProgramSettings() {
  return QSettings(ProgramName(), ProgramName());
}

QString Filters() {
  QStringList filters;
  for (const TPictureFormat &format : PictureFormats) filters << format.Filter;
  return filters.join(QStringLiteral(";;"));
}

// The name as typed, with the chosen filter's extension when it has none of
// the three.
QString WithExtension(const QString &fileName, const QString &filter) {
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  for (const TPictureFormat &format : PictureFormats) {
    if (format.Suffix == suffix) return fileName;
  }
  for (const TPictureFormat &format : PictureFormats) {
    if (format.Filter == filter) return fileName + QLatin1Char('.') + format.Suffix;
  }
  return fileName;
}

// Writes the picture in the file's format into the open file; false with the
// reason otherwise.
bool WriteInFormat(TFormMain &form, const QString &suffix, QIODevice &file, QString &error) {
  if (suffix == QLatin1String("png")) {
    QImageWriter writer(&file, QByteArrayLiteral("png"));
    if (writer.write(form.Image()->Bitmap())) return true;
    error = writer.errorString();
    return false;
  }
  TVectorStyle style;
  style.Title = form.windowTitle();
  if (suffix == QLatin1String("svg")) return WriteSvg(form.RecordScene(), style, file, error);
  if (suffix == QLatin1String("pdf")) return WritePdf(form.RecordScene(), style, file, error);
  error = QStringLiteral("ファイル名の拡張子は .png、.svg、.pdf のいずれかにしてください。");
  return false;
}

}  // namespace

TPictureMenu::TPictureMenu(TFormMain &form) : QObject(&form), FForm(form) {
  FMenu = new QMenu(&form);
  CopyAction = AddAction(QStringLiteral("コピー"), QKeySequence::Copy, &TPictureMenu::Copy);
  SaveAction = AddAction(QStringLiteral("画像を保存…"), QKeySequence::Save, &TPictureMenu::Save);
  PrintAction = AddAction(QStringLiteral("印刷…"), QKeySequence::Print, &TPictureMenu::Print);
  // The menu key opens the menu over the picture, wherever the focus is.
  auto *menuKey = new QAction(&form);
  menuKey->setShortcut(QKeySequence(Qt::Key_Menu));
  form.addAction(menuKey);
  connect(menuKey, &QAction::triggered, this, [this] {
    if (FSurface) Popup(FSurface->mapToGlobal(FSurface->rect().center()));
  });
}

QAction *TPictureMenu::AddAction(const QString &text, const QKeySequence &shortcut,
                                 void (TPictureMenu::*run)()) {
  auto *action = new QAction(text, &FForm);
  action->setShortcut(shortcut);
  action->setShortcutContext(Qt::WindowShortcut);
  action->setEnabled(false);  // until there is a picture
  FForm.addAction(action);
  FMenu->addAction(action);
  connect(action, &QAction::triggered, this, [this, run] { RunHandler([&] { (this->*run)(); }); });
  return action;
}

void TPictureMenu::AttachTo(QWidget *surface) {
  if (FSurface == surface) return;
  FSurface = surface;
  surface->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(surface, &QWidget::customContextMenuRequested, this,
          [this](QPoint position) { Popup(FSurface->mapToGlobal(position)); });
  for (QAction *action : {CopyAction, SaveAction, PrintAction}) action->setEnabled(true);
}

void TPictureMenu::Popup(QPoint globalPosition) {
  FMenu->popup(globalPosition);
}

void TPictureMenu::Copy() {
  if (!FForm.Image()) return;
  QGuiApplication::clipboard()->setImage(FForm.Image()->Bitmap().copy());
}

void TPictureMenu::Save() {
  if (!FForm.Image()) return;
  const QString suggested =
      QDir(LastFolder()).filePath(FForm.windowTitle() + QStringLiteral(".png"));
  QString filter = PictureFormats[0].Filter;
  const QString chosen =
      QFileDialog::getSaveFileName(&FForm, SaveTitle, suggested, Filters(), &filter);
  if (chosen.isEmpty()) return;
  const QString fileName = WithExtension(chosen, filter);
  ProgramSettings().setValue(LastFolderKey, QFileInfo(fileName).absolutePath());
  SaveTo(fileName);
}

bool TPictureMenu::SaveTo(const QString &fileName) {
  if (!FForm.Image()) return false;
  // Written whole beside the target and renamed into place, only over a
  // regular file: a failure leaves whatever had the name as it was.
  TSafeFile file = TSafeFile::FromName(fileName);
  QString error;
  if (file.Open()) {
    QBuffer contents;
    contents.open(QIODevice::WriteOnly);
    if (WriteInFormat(FForm, QFileInfo(fileName).suffix().toLower(), contents, error) &&
        file.Commit(contents.data()))
      return true;
  }
  if (error.isEmpty()) error = file.ErrorMessage();
  QMessageBox::warning(&FForm, SaveTitle,
                       QStringLiteral("画像を保存できませんでした。\n%1\n\n詳細: %2")
                           .arg(QDir::toNativeSeparators(fileName), error));
  return false;
}

void TPictureMenu::Print() {
  if (!FForm.Image()) return;
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, &FForm);
  dialog.setWindowTitle(PrintTitle);
  if (dialog.exec() != QDialog::Accepted) return;
  if (!PrintTo(printer)) {
    QMessageBox::warning(&FForm, PrintTitle, QStringLiteral("印刷できませんでした。"));
  }
}

bool TPictureMenu::PrintTo(QPrinter &printer) {
  TVectorStyle style;
  style.Title = FForm.windowTitle();
  printer.setDocName(style.Title);
  return PrintPicture(FForm.RecordScene(), style, printer);
}

QString TPictureMenu::LastFolder() {
  const QString folder = ProgramSettings().value(LastFolderKey).toString();
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
  return QDir::homePath();
}
