#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "app/HandoutOptions.h"
#include "app/TurningVideo.h"

class QAction;
class QMenu;
class QPrinter;
class QWidget;
class TFormMain;
class TLanguageMenu;
class TNetWindow;

// The picture's menu: copy the picture, save it to a file, print it. The
// actions sit on the window with their shortcuts, so the keys work wherever
// the focus is; the menu opens on a right click on the picture and with the
// menu key. None of them changes the view state or the picture. It also
// holds the submenu 言語, which the window puts last in the menu.
class TPictureMenu : public QObject {
  Q_OBJECT

 public:
  explicit TPictureMenu(TFormMain &form);

  QAction *CopyAction = nullptr;          // "コピー", Ctrl+C
  QAction *SaveAction = nullptr;          // "画像を保存…", Ctrl+S
  QAction *PrintAction = nullptr;         // "印刷…", Ctrl+P
  QAction *VideoAction = nullptr;         // "動画を保存…"
  QAction *NetAction = nullptr;           // "展開図…", Ctrl+E
  TLanguageMenu *LanguageMenu = nullptr;  // "言語": 日本語, English
  QMenu *Menu() const { return FMenu; }

  // The picture's own surface, once it exists, opens the menu on a right
  // click.
  void AttachTo(QWidget *surface);
  // Opens the menu at the given place on the screen.
  void Popup(QPoint globalPosition);
  // Names the actions in the language in use.
  void Retranslate();

  // Puts the surface's pixels on the clipboard as an image, and the same
  // picture as a vector one (image/svg+xml) beside it.
  void Copy();
  // Asks for a file and saves the picture there.
  void Save();
  // Writes the picture to the file, its format by the name's extension (PNG,
  // SVG or PDF); on failure shows why in a message box and leaves any file
  // of that name as it was. Returns whether the file was written.
  bool SaveTo(const QString &fileName);
  // The same with the save dialog's choices: the background, and for a PDF
  // the paper and the caption.
  bool SaveTo(const QString &fileName, const TSaveOptions &options);
  // Asks for a file and saves a video of one whole turn there.
  void SaveVideo();
  // Writes one whole turn of the longitude from the view on screen, its
  // format by the name's extension (MP4, WebM or GIF), while a progress
  // dialog offers to stop it; the picture on screen stays as it was, and a
  // failed or stopped video leaves no file. Returns whether it was written.
  bool SaveVideoTo(const QString &fileName, const TTurn &turn);

  // Asks for a printer and its page, and prints the picture on it, on white
  // unless the dialog's 図 tab asks for the window's pale cyan.
  void Print();
  // Prints the picture centred on the printer's page, as the window shows it.
  bool PrintTo(QPrinter &printer);
  bool PrintTo(QPrinter &printer, const TPrintOptions &options);

  // Opens the net window, or brings it to the front.
  void OpenNet();
  // The net window once opened, until it is gone; else null.
  TNetWindow *NetWindow() const;

  // The folder the save dialog opens in: where the last picture saved went.
  static QString LastFolder();
  static void RememberFolder(const QString &fileName);

 private:
  QAction *AddAction(const QKeySequence &shortcut, void (TPictureMenu::*run)());
  // Tells the picture that the mouse goes to the menu or to a dialog.
  void TakeMouse();
  // Asks whether to replace the file; true for yes.
  bool ConfirmReplace(const QString &fileName);

  TFormMain &FForm;
  QMenu *FMenu = nullptr;
  QWidget *FSurface = nullptr;
  QPointer<TNetWindow> FNetWindow;
};
