/*
 * Runs the picture's context menu and the commands on it: copying, saving as a picture or a video,
 * printing and opening the net window. A triggered action first takes the mouse from the picture,
 * then calls its handler through RunHandler. Saving and printing come in two layers: a handler
 * that asks in a dialog, and a SaveTo, SaveVideoTo or PrintTo that does the work and can be called
 * without one. The picture's actions stay disabled until AttachTo receives the surface, and their
 * handlers still return early while the window has no image.
 */
#include "app/PictureMenu.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QSettings>
#include <QStandardPaths>
#include <memory>

#include "app/FileExtension.h"
#include "app/LanguageMenu.h"
#include "app/NetWindow.h"
#include "app/PictureCaption.h"
#include "app/PictureExport.h"
#include "app/ProgramIdentity.h"
#include "app/SaveFailure.h"
#include "app/VorlaneU.h"
#include "drawing/MyImage.h"
#include "platform/Application.h"
#include "platform/ImageView.h"
#include "platform/SafeFile.h"
#include "platform/TrackBar.h"

namespace {

// Pictures and videos share this key, so a folder chosen for one is suggested for the other.
const QString LastFolderKey = QStringLiteral("save/lastFolder");

// While the turn is drawn frame by frame on the window's own surface, the
// screen keeps showing the picture and the bar as they were.
class TFrozenScreen {
 public:
  explicit TFrozenScreen(std::initializer_list<QWidget *> widgets) : FWidgets(widgets) {
    for (QWidget *widget : FWidgets) widget->setUpdatesEnabled(false);
  }
  // Restoring in the destructor covers every way out of the scope, an exception included.
  ~TFrozenScreen() {
    for (QWidget *widget : FWidgets) widget->setUpdatesEnabled(true);
  }
  // A copy's destructor would turn updates back on while the original still holds the screen.
  TFrozenScreen(const TFrozenScreen &) = delete;
  TFrozenScreen &operator=(const TFrozenScreen &) = delete;

 private:
  QList<QWidget *> FWidgets;
};

// The chosen filter's extension, its dot left out.
QString SuffixOf(const QString &filter) {
  // The filter's whole text is compared, so it must be a string from PictureFileTypes() in the
  // language the dialog was built with. Any other text gives an empty suffix.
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
      : QFileDialog(parent, TPictureMenu::tr("画像を保存"), suggested,
                    Filters(PictureFileTypes())) {
    setAcceptMode(QFileDialog::AcceptSave);
    // Agrees with the name Save suggests, which ends in .png.
    selectNameFilter(PictureFileTypes()[0].Filter);
  }

  void accept() override {
    // Set at this late moment because the filter may have changed since the dialog opened; the
    // base accept() then appends the suffix before its own question. With the SVG filter chosen,
    // "cube" is checked as "cube.svg".
    setDefaultSuffix(SuffixOf(selectedNameFilter()));
    QFileDialog::accept();
  }
};

}  // namespace

// The form is the Qt parent of this object, the menu and the actions, and so deletes them. The
// order of the AddAction calls is the order in the menu.
TPictureMenu::TPictureMenu(TFormMain &form) : QObject(&form), FForm(form) {
  FMenu = new QMenu(&form);
  CopyAction = AddAction(QKeySequence::Copy, &TPictureMenu::Copy);
  SaveAction = AddAction(QKeySequence::Save, &TPictureMenu::Save);
  PrintAction = AddAction(QKeySequence::Print, &TPictureMenu::Print);
  VideoAction = AddAction(QKeySequence(), &TPictureMenu::SaveVideo);
  FMenu->addSeparator();
  // The net needs no picture: open from the start.
  NetAction = AddAction(QKeySequence(Qt::CTRL | Qt::Key_E), &TPictureMenu::OpenNet);
  // AddAction leaves an action disabled, which AttachTo later undoes only for the four that need a
  // picture.
  NetAction->setEnabled(true);
  // Added at the menu's end by the window, after the lesson's aids.
  LanguageMenu = new TLanguageMenu(FMenu);
  // Has to follow the AddAction calls, since it sets the text through all five action pointers.
  Retranslate();
  // The menu key opens the menu over the picture, wherever the focus is.
  auto *menuKey = new QAction(&form);
  menuKey->setShortcut(QKeySequence(Qt::Key_Menu));
  form.addAction(menuKey);
  // This action bypasses AddAction: it has no entry in the menu and is enabled from the start, so
  // the key can arrive before there is a surface.
  connect(menuKey, &QAction::triggered, this, [this] {
    if (FSurface) Popup(FSurface->mapToGlobal(FSurface->rect().center()));
  });
}

QAction *TPictureMenu::AddAction(const QKeySequence &shortcut, void (TPictureMenu::*run)()) {
  auto *action = new QAction(&FForm);
  action->setShortcut(shortcut);
  action->setShortcutContext(Qt::WindowShortcut);
  action->setEnabled(false);  // until there is a picture
  // On the window the shortcut works while the menu is closed; in the menu the same action is the
  // visible entry, so enabling it serves both.
  FForm.addAction(action);
  FMenu->addAction(action);
  connect(action, &QAction::triggered, this, [this, run] {
    TakeMouse();
    RunHandler([&] { (this->*run)(); });
  });
  return action;
}

void TPictureMenu::Retranslate() {
  CopyAction->setText(tr("コピー"));
  SaveAction->setText(tr("画像を保存…"));
  PrintAction->setText(tr("印刷…"));
  VideoAction->setText(tr("動画を保存…"));
  NetAction->setText(tr("展開図…"));
}

void TPictureMenu::AttachTo(QWidget *surface) {
  // A second connection to the same surface would open the menu twice for one click.
  if (FSurface == surface) return;
  FSurface = surface;
  // Only under this policy does Qt emit customContextMenuRequested, with a position in the
  // surface's own coordinates.
  surface->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(surface, &QWidget::customContextMenuRequested, this,
          [this](QPoint position) { Popup(FSurface->mapToGlobal(position)); });
  for (QAction *action : {CopyAction, SaveAction, PrintAction, VideoAction})
    action->setEnabled(true);
}

void TPictureMenu::Popup(QPoint globalPosition) {
  TakeMouse();
  // popup() returns at once instead of waiting for a choice, so the menu has to outlive this call.
  FMenu->popup(globalPosition);
}

// The menu and the actions' dialogs take the mouse: a button held on the
// picture is released where the picture does not hear it.
void TPictureMenu::TakeMouse() {
  if (TMyImage *image = FForm.Image()) image->MouseLost();
}

void TPictureMenu::Copy() {
  if (!FForm.Image()) return;
  // The clipboard takes ownership in setMimeData, so the object is not deleted here.
  auto *data = new QMimeData;
  // copy() gives the clipboard pixels of its own, so drawing on the surface later does not change
  // what is pasted.
  data->setImageData(SharedImage(*FForm.Image()).copy());
  TVectorStyle style;
  style.Title = WindowCaption();
  QBuffer svg;
  svg.open(QIODevice::WriteOnly);
  QString error;
  // A program that takes vector pictures gets lines that stay sharp when
  // enlarged; the image is there whatever becomes of this.
  if (WriteSvg(FForm.RecordScene(), style, svg, error))
    data->setData(QStringLiteral("image/svg+xml"), svg.data());
  QGuiApplication::clipboard()->setMimeData(data);
}

void TPictureMenu::Save() {
  if (!FForm.Image()) return;
  const QString suggested = QDir(LastFolder()).filePath(WindowCaption() + QStringLiteral(".png"));
  TSaveDialog dialog(&FForm, suggested);
  // Starts from the choices of an earlier save; they are stored again below only once the file is
  // written.
  TSaveOptions options = TSaveOptions::Remembered();
  AddSaveOptionRows(dialog, options);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString chosen = dialog.selectedFiles().constFirst();
  // When the dialog has already added the extension, the two names are equal and the second
  // question is skipped.
  const QString fileName = WithExtension(chosen, dialog.selectedNameFilter(), PictureFileTypes());
  // The dialog asked about the name as typed; a file under the name with
  // the extension is replaced only when the user says so.
  if (fileName != chosen && QFileInfo::exists(fileName) && !ConfirmReplace(fileName)) return;
  // A failed save has already shown its message and leaves the remembered folder and options
  // alone.
  if (!SaveTo(fileName, options)) return;
  RememberFolder(fileName);
  options.Remember();
}

bool TPictureMenu::ConfirmReplace(const QString &fileName) {
  // No is the default button, so pressing Enter keeps the existing file.
  return QMessageBox::question(
             &FForm, tr("画像を保存"),
             tr("%1 は既にあります。\n置き換えますか？").arg(QDir::toNativeSeparators(fileName)),
             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

bool TPictureMenu::SaveTo(const QString &fileName) {
  // Uses default options, not the remembered ones, so the result does not depend on earlier
  // dialogs.
  return SaveTo(fileName, TSaveOptions());
}

bool TPictureMenu::SaveTo(const QString &fileName, const TSaveOptions &options) {
  if (!FForm.Image()) return false;
  // Written whole beside the target and renamed into place, only over a
  // regular file: a failure leaves whatever had the name as it was.
  TSafeFile file = TSafeFile::FromName(fileName);
  // Stands when the file opens but its name has none of the three extensions; the other failures
  // overwrite it.
  QString error = tr("ファイル名の拡張子は .png、.svg、.pdf のいずれかにしてください。");
  if (!file.Open()) {
    error = SaveFailureText(file);
  } else if (const std::optional<TPictureFormat> format = PictureFormatOf(fileName)) {
    // SpendSurface keeps its default of false, because the window goes on showing this surface.
    TPictureFileChoice choice{*format, BackgroundColour(options.Background)};
    if (options.Paper) {
      choice.Paper = TPaperChoice{*options.Paper, options.Landscape};
      // The caption is a line under the picture on paper, so without a paper it stays empty.
      if (options.Caption) choice.Caption = PictureCaption(FForm);
    }
    const TPictureSaveResult saved = SavePicture(FForm.Scene(), choice, file);
    if (saved) return true;
    // A storing failure is explained by the file itself; for an encoding failure the reason comes
    // from the writer.
    error = saved.Step == TPictureSaveResult::NotStored
                ? SaveFailureText(file)
                : tr("画像を作れませんでした（%1）。").arg(saved.Reason);
  }
  QMessageBox::warning(&FForm, tr("画像を保存"),
                       tr("画像を保存できませんでした。\n%1\n\n詳細: %2")
                           .arg(QDir::toNativeSeparators(fileName), error));
  return false;
}

void TPictureMenu::SaveVideo() {
  if (!FForm.Image()) return;
  const QString suggested = QDir(LastFolder()).filePath(WindowCaption() + QStringLiteral(".mp4"));
  QFileDialog dialog(&FForm, tr("動画を保存"), suggested, Filters(VideoFileTypes()));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString fileName = WithExtension(dialog.selectedFiles().constFirst(),
                                         dialog.selectedNameFilter(), VideoFileTypes());
  // Unlike Save, this remembers the folder before writing, so a stopped or failed video still
  // moves the next suggestion.
  RememberFolder(fileName);
  TTurn turn;
  // The turn begins at the longitude now on screen.
  turn.Start = FForm.TrackBarKdo->Position();
  SaveVideoTo(fileName, turn);
}

bool TPictureMenu::SaveVideoTo(const QString &fileName, const TTurn &turn) {
  if (!FForm.Image()) return false;
  TSafeFile file = TSafeFile::FromName(fileName);
  const std::optional<TVideoFormat> format = VideoFormatOf(fileName);
  QString error = tr("ファイル名の拡張子は .mp4、.webm、.gif のいずれかにしてください。");
  // The file is opened only for a known format, so a wrong extension goes straight to the message
  // below.
  if (format && !file.Open()) error = file.ErrorMessage();
  if (format && file.Error() == TSafeFile::NoError) {
    QProgressDialog progress(tr("動画を書き出しています…"), tr("中止"), 0, turn.FrameCount(),
                             &FForm);
    progress.setWindowTitle(tr("動画を保存"));
    // Keeps the user from moving the bar or starting another command while the turn is being
    // drawn.
    progress.setWindowModality(Qt::WindowModal);
    const int longitude = FForm.TrackBarKdo->Position();
    TVideoResult written;
    {
      // Declared first in this block, so it is destroyed last: the bar is back at its old
      // longitude before the screen may repaint, and no frame of the turn shows.
      const TFrozenScreen frozen{FForm.ImageView(), FForm.TrackBarKdo};
      TTurnFrames frames;
      // A frame is made by moving the bar and reading the surface straight afterwards, which
      // relies on the picture being redrawn by the time SetPosition returns.
      frames.Draw = [this](int at) {
        FForm.TrackBarKdo->SetPosition(at);
        return SharedImage(*FForm.Image());
      };
      frames.GoOn = [&progress](int frame) {
        // For a modal progress dialog setValue also processes events, which is how a click on the
        // cancel button gets noticed between frames.
        progress.setValue(frame);
        return !progress.wasCanceled();
      };
      const TBitmap &bitmap = FForm.Image()->Bitmap();
      written = WriteTurningVideo(turn, *format, QSize(bitmap.Width(), bitmap.Height()),
                                  std::nullopt, frames, file);
      FForm.TrackBarKdo->SetPosition(longitude);
    }
    // Stopping is the user's own wish, so it returns false without the warning that a failure
    // gets.
    if (written || written.Step == TVideoResult::Interrupted) return bool(written);
    error = written.Reason;
  }
  QMessageBox::warning(&FForm, tr("動画を保存"),
                       tr("動画を保存できませんでした。\n%1\n\n詳細: %2")
                           .arg(QDir::toNativeSeparators(fileName), error));
  return false;
}

void TPictureMenu::Print() {
  if (!FForm.Image()) return;
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, &FForm);
  dialog.setWindowTitle(tr("印刷"));
  TPrintOptions options;
  dialog.setOptionTabs({NewPrintOptionsTab(options)});
  if (dialog.exec() != QDialog::Accepted) return;
  if (!PrintTo(printer, options)) {
    QMessageBox::warning(&FForm, tr("印刷"), tr("印刷できませんでした。"));
  }
}

bool TPictureMenu::PrintTo(QPrinter &printer) {
  // The window's own background and no caption, whereas Print passes on what its tab offers.
  return PrintTo(printer, {TBackgroundChoice::Window, false});
}

bool TPictureMenu::PrintTo(QPrinter &printer, const TPrintOptions &options) {
  TVectorStyle style;
  style.Title = WindowCaption();
  style.Background = BackgroundColour(options.Background);
  // The print job carries the same name as the picture's title.
  printer.setDocName(style.Title);
  const QString caption = options.Caption ? PictureCaption(FForm) : QString();
  return PrintPicture(FForm.RecordScene(), style, caption, printer);
}

void TPictureMenu::OpenNet() {
  // The QPointer turns null when the window is destroyed, so the next call makes a new one;
  // otherwise the existing window is reused.
  if (!FNetWindow) FNetWindow = new TNetWindow(FForm);
  FNetWindow->show();
  // show() does nothing for a window already visible, so bringing it to the front takes these two
  // calls.
  FNetWindow->raise();
  FNetWindow->activateWindow();
}

TNetWindow *TPictureMenu::NetWindow() const {
  return FNetWindow;
}

void TPictureMenu::RememberFolder(const QString &fileName) {
  // Without settings the folder is simply not remembered.
  if (const std::unique_ptr<QSettings> settings = ProgramSettings())
    settings->setValue(LastFolderKey, QFileInfo(fileName).absolutePath());
}

QString TPictureMenu::LastFolder() {
  const std::unique_ptr<QSettings> settings = ProgramSettings();
  const QString folder = settings ? settings->value(LastFolderKey).toString() : QString();
  // A remembered folder may have been deleted or unplugged since, in which case the home folder is
  // used.
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
  return QDir::homePath();
}
