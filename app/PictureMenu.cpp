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
#include <QStandardPaths>
#include <memory>

#include "app/PictureExport.h"
#include "app/ProgramIdentity.h"
#include "app/SaveFailure.h"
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

// A settings file of ours holds a line or two; one past this size is not
// ours to read (reading a large one would freeze the dialog) nor to rewrite.
constexpr qint64 MaxSettingsBytes = 64 * 1024;

// Where QSettings keeps the program's settings, found without reading them.
QString SettingsFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/%1/%1.conf").arg(ProgramName());
}

// The program's settings, or none when the file is too large or cannot be
// read: the stored defaults hold then, and the file is left as it is.
std::unique_ptr<QSettings> ProgramSettings() {
  const QFileInfo file(SettingsFilePath());
  if (file.exists() && (!file.isFile() || file.size() > MaxSettingsBytes)) return nullptr;
  auto settings = std::make_unique<QSettings>(ProgramName(), ProgramName());
  if (settings->status() != QSettings::NoError) return nullptr;
  return settings;
}

QString Filters() {
  QStringList filters;
  for (const TPictureFileType &type : PictureFileTypes()) filters << type.Filter;
  return filters.join(QStringLiteral(";;"));
}

// The chosen filter's extension, its dot left out.
QString SuffixOf(const QString &filter) {
  for (const TPictureFileType &type : PictureFileTypes()) {
    if (type.Filter == filter) return type.Suffix;
  }
  return {};
}

// The save dialog. A name typed without an extension takes the chosen
// filter's before the dialog asks whether to replace a file, so that it asks
// about the file that is written.
class TSaveDialog : public QFileDialog {
 public:
  TSaveDialog(QWidget *parent, const QString &suggested)
      : QFileDialog(parent, SaveTitle, suggested, Filters()) {
    setAcceptMode(QFileDialog::AcceptSave);
    selectNameFilter(PictureFileTypes()[0].Filter);
  }

  void accept() override {
    setDefaultSuffix(SuffixOf(selectedNameFilter()));
    QFileDialog::accept();
  }
};

// The name as typed, with the chosen filter's extension when it has none of
// the three.
QString WithExtension(const QString &fileName, const QString &filter) {
  const QString suffix = SuffixOf(filter);
  if (PictureFormatOf(fileName) || suffix.isEmpty()) return fileName;
  return fileName + QLatin1Char('.') + suffix;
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
  TSaveDialog dialog(&FForm, suggested);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString chosen = dialog.selectedFiles().constFirst();
  const QString fileName = WithExtension(chosen, dialog.selectedNameFilter());
  // The dialog asked about the name as typed; a file under the name with
  // the extension is replaced only when the user says so.
  if (fileName != chosen && QFileInfo::exists(fileName) && !ConfirmReplace(fileName)) return;
  if (!SaveTo(fileName)) return;
  if (const std::unique_ptr<QSettings> settings = ProgramSettings())
    settings->setValue(LastFolderKey, QFileInfo(fileName).absolutePath());
}

bool TPictureMenu::ConfirmReplace(const QString &fileName) {
  return QMessageBox::question(&FForm, SaveTitle,
                               QStringLiteral("%1 は既にあります。\n置き換えますか？")
                                   .arg(QDir::toNativeSeparators(fileName)),
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

bool TPictureMenu::SaveTo(const QString &fileName) {
  if (!FForm.Image()) return false;
  // Written whole beside the target and renamed into place, only over a
  // regular file: a failure leaves whatever had the name as it was.
  TSafeFile file = TSafeFile::FromName(fileName);
  QString error = UnknownExtension;
  if (!file.Open()) {
    error = SaveFailureText(file);
  } else if (const std::optional<TPictureFormat> format = PictureFormatOf(fileName)) {
    // The window's own pixels, whatever their background.
    const TPictureSaveResult saved = SavePicture(FForm.Scene(), {*format, std::nullopt}, file);
    if (saved) return true;
    error = saved.Step == TPictureSaveResult::NotStored
                ? SaveFailureText(file)
                : QStringLiteral("画像を作れませんでした（%1）。").arg(saved.Reason);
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
  const std::unique_ptr<QSettings> settings = ProgramSettings();
  const QString folder = settings ? settings->value(LastFolderKey).toString() : QString();
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
  return QDir::homePath();
}
