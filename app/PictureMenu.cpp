#include "app/PictureMenu.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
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
#include "platform/ImageView.h"
#include "platform/SafeFile.h"

namespace {

const QString SaveTitle = QStringLiteral("画像を保存");
const QString PrintTitle = QStringLiteral("印刷");
const QString LastFolderKey = QStringLiteral("save/lastFolder");

const QString UnknownExtension =
    QStringLiteral("ファイル名の拡張子は .png、.svg、.pdf のいずれかにしてください。");

QString Filters() {
  QStringList filters;
  for (const TPictureFileType &type : PictureFileTypes()) filters << type.Filter;
  return filters.join(QStringLiteral(";;"));
}

// The name as typed, with the chosen filter's extension when it has none of
// the three.
QString WithExtension(const QString &fileName, const QString &filter) {
  if (PictureFormatOf(fileName)) return fileName;
  for (const TPictureFileType &type : PictureFileTypes()) {
    if (type.Filter == filter) return fileName + QLatin1Char('.') + type.Suffix;
  }
  return fileName;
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
  QGuiApplication::clipboard()->setImage(SharedImage(*FForm.Image()).copy());
}

void TPictureMenu::Save() {
  if (!FForm.Image()) return;
  const QString suggested = QDir(LastFolder()).filePath(WindowCaption() + QStringLiteral(".png"));
  QString filter = PictureFileTypes()[0].Filter;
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
  QString error = UnknownExtension;
  if (!file.Open()) {
    error = file.ErrorMessage();
  } else if (const std::optional<TPictureFormat> format = PictureFormatOf(fileName)) {
    // The window's own pixels, whatever their background.
    const TPictureSaveResult saved = SavePicture(FForm.Scene(), {*format, std::nullopt}, file);
    if (saved) return true;
    error = saved.Reason;
  }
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
  style.Title = WindowCaption();
  printer.setDocName(style.Title);
  return PrintPicture(FForm.RecordScene(), style, printer);
}

QString TPictureMenu::LastFolder() {
  const QString folder = ProgramSettings().value(LastFolderKey).toString();
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
  return QDir::homePath();
}
