#pragma once

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QPrinter;
class QWidget;
class TFormMain;

// The picture's menu: copy the picture, save it to a file, print it. The
// actions sit on the window with their shortcuts, so the keys work wherever
// the focus is; the menu opens on a right click on the picture and with the
// menu key. None of them changes the view state or the picture.
class TPictureMenu : public QObject {
  Q_OBJECT

 public:
  explicit TPictureMenu(TFormMain &form);

  QAction *CopyAction = nullptr;   // "コピー", Ctrl+C
  QAction *SaveAction = nullptr;   // "画像を保存…", Ctrl+S
  QAction *PrintAction = nullptr;  // "印刷…", Ctrl+P
  QMenu *Menu() const { return FMenu; }

  // The picture's own surface, once it exists, opens the menu on a right
  // click.
  void AttachTo(QWidget *surface);
  // Opens the menu at the given place on the screen.
  void Popup(QPoint globalPosition);

  // Puts the surface's pixels on the clipboard as an image.
  void Copy();
  // Asks for a file and saves the picture there.
  void Save();
  // Writes the picture to the file, its format by the name's extension (PNG,
  // SVG or PDF); on failure shows why in a message box and leaves any file
  // of that name as it was. Returns whether the file was written.
  bool SaveTo(const QString &fileName);
  // Asks for a printer and its page, and prints the picture on it.
  void Print();
  // Prints the picture centred on the printer's page.
  bool PrintTo(QPrinter &printer);

  // The folder the save dialog opens in: where the last picture saved went.
  static QString LastFolder();

 private:
  QAction *AddAction(const QString &text, const QKeySequence &shortcut,
                     void (TPictureMenu::*run)());
  // Asks whether to replace the file; true for yes.
  bool ConfirmReplace(const QString &fileName);

  TFormMain &FForm;
  QMenu *FMenu = nullptr;
  QWidget *FSurface = nullptr;
};
