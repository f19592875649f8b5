// The picture's menu in the window: its texts and keys, copy, save in every
// format, a failed save, the save dialog's folder, and printing.
#include <gtest/gtest.h>

#include <sys/mount.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/Language.h"
#include "app/PictureMenu.h"
#include "app/VorlaneU.h"
#include "drawing/MyImage.h"
#include "harness/FirstPicture.h"
#include "harness/ViewChoice.h"
#include "platform/ImageView.h"
#include "support/ModalAnswer.h"
#include "support/VectorRaster.h"

namespace {

// What the window shows and holds: the state must not move under the menu.
struct TViewSnapshot {
  QImage Picture;
  int Solid;
  int Mode;
  bool PaintCommon;
  double Latitude;
  double Longitude;

  static TViewSnapshot Of(const TFormMain &form) {
    return {SharedImage(*form.Image()).copy(), form.Scene().Solid(),    form.Scene().Mode(),
            form.Scene().PaintCommon(),        form.Scene().Latitude(), form.Scene().Longitude()};
  }
  bool operator==(const TViewSnapshot &) const = default;
};

using support::AnswerModal;
using support::ChooseFile;

class PictureMenu : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FFolder.isValid());
    // The remembered folder goes to a settings file of the test's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(FFolder.filePath(QStringLiteral("config"))));
    FForm = harness::OpenViewer();
    harness::ChooseView(*FForm, {0, 3, true, true, 30, -135});
    FMenu = FForm->PictureMenu();
  }

  QString Path(const QString &name) const { return FFolder.filePath(name); }

  // Saves and returns the text of the message box the save showed, if any.
  QString SaveShowingMessage(const QString &fileName, bool &saved) {
    QString message;
    AnswerModal<QMessageBox>([&] { saved = FMenu->SaveTo(fileName); },
                             [&](QMessageBox *box) {
                               message = box->text();
                               box->close();
                             });
    return message;
  }

  QTemporaryDir FFolder;
  std::unique_ptr<TFormMain> FForm;
  TPictureMenu *FMenu = nullptr;
};

TEST_F(PictureMenu, ActionsHaveTheirTextsAndKeysOnTheWindowAndInTheMenu) {
  struct TCase {
    QAction *Action;
    QString Text;
    QKeySequence Keys;
  };
  for (const TCase &item :
       {TCase{FMenu->CopyAction, QStringLiteral("コピー"), QKeySequence(Qt::CTRL | Qt::Key_C)},
        TCase{FMenu->SaveAction, QStringLiteral("画像を保存…"), QKeySequence(Qt::CTRL | Qt::Key_S)},
        TCase{FMenu->PrintAction, QStringLiteral("印刷…"), QKeySequence(Qt::CTRL | Qt::Key_P)},
        TCase{FMenu->VideoAction, QStringLiteral("動画を保存…"), QKeySequence()}}) {
    EXPECT_EQ(item.Action->text(), item.Text);
    EXPECT_EQ(item.Action->shortcut(), item.Keys) << item.Text.toStdString();
    EXPECT_EQ(item.Action->shortcutContext(), Qt::WindowShortcut);
    EXPECT_TRUE(item.Action->isEnabled());
    EXPECT_TRUE(FForm->actions().contains(item.Action));
    EXPECT_TRUE(FMenu->Menu()->actions().contains(item.Action));
  }
  // Then, after a separator, 展開図…, which the net window's test takes up,
  // and after another what is not about the picture's file.
  EXPECT_EQ(FMenu->Menu()->actions().indexOf(FMenu->PrintAction), 2);
  EXPECT_EQ(FMenu->Menu()->actions().indexOf(FMenu->VideoAction), 3);
  EXPECT_TRUE(FMenu->Menu()->actions()[4]->isSeparator());
  EXPECT_EQ(FMenu->Menu()->actions()[5], FMenu->NetAction);
  EXPECT_EQ(FForm->ImageView()->contextMenuPolicy(), Qt::CustomContextMenu);
}

// A right click on the picture and the menu key both open the menu.
TEST_F(PictureMenu, RightClickAndMenuKeyOpenTheMenu) {
  // What a right click (or the platform's menu gesture) sends the picture.
  const QPoint place(50, 50);
  QContextMenuEvent event(QContextMenuEvent::Mouse, place, FForm->ImageView()->mapToGlobal(place));
  QApplication::sendEvent(FForm->ImageView(), &event);
  EXPECT_TRUE(QTest::qWaitFor([&] { return FMenu->Menu()->isVisible(); }));
  FMenu->Menu()->hide();
  QTest::keyClick(FForm.get(), Qt::Key_Menu);
  EXPECT_TRUE(QTest::qWaitFor([&] { return FMenu->Menu()->isVisible(); }));
  FMenu->Menu()->hide();
}

TEST_F(PictureMenu, CopyPutsTheSurfacesPixelsOnTheClipboard) {
  const TViewSnapshot before = TViewSnapshot::Of(*FForm);
  FMenu->CopyAction->trigger();
  const QImage copied = QApplication::clipboard()->image();
  EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), before.Picture);
  EXPECT_TRUE(TViewSnapshot::Of(*FForm) == before);
}

TEST_F(PictureMenu, SavesEachFormatByItsExtensionLeavingTheViewAlone) {
  const TViewSnapshot before = TViewSnapshot::Of(*FForm);
  struct TCase {
    QString Name;
    QByteArray Start;
  };
  for (const TCase &format : {TCase{QStringLiteral("picture.png"), QByteArray("\x89PNG")},
                              TCase{QStringLiteral("picture.SVG"), QByteArray("<?xml")},
                              TCase{QStringLiteral("picture.pdf"), QByteArray("%PDF")}}) {
    ASSERT_TRUE(FMenu->SaveTo(Path(format.Name))) << format.Name.toStdString();
    QFile file(Path(format.Name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith(format.Start)) << format.Name.toStdString();
  }
  const QImage png(Path(QStringLiteral("picture.png")));
  EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), before.Picture);
  QString error;
  const QImage svg = vector_raster::RasteriseSvg(Path(QStringLiteral("picture.SVG")), error);
  ASSERT_FALSE(svg.isNull()) << error.toStdString();
  EXPECT_EQ(svg.size(), before.Picture.size());
  EXPECT_TRUE(TViewSnapshot::Of(*FForm) == before);
}

// The folder is gone: a message box says so in Japanese with the reason,
// and nothing is written.
TEST_F(PictureMenu, AFailedSaveShowsWhyAndWritesNothing) {
  const QString vanished = Path(QStringLiteral("gone/picture.png"));
  bool saved = true;
  const QString message = SaveShowingMessage(vanished, saved);
  EXPECT_FALSE(saved);
  EXPECT_TRUE(message.startsWith(QStringLiteral("画像を保存できませんでした。")))
      << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("詳細: フォルダーが見つかりません。")))
      << message.toStdString();
  EXPECT_FALSE(QFile::exists(vanished));

  // A name without one of the three extensions is refused the same way.
  const QString unknown = Path(QStringLiteral("picture.jpg"));
  EXPECT_TRUE(SaveShowingMessage(unknown, saved).contains(QStringLiteral(".png")));
  EXPECT_FALSE(saved);
  EXPECT_FALSE(QFile::exists(unknown));
}

// A full disk: the old file keeps its contents, and the box says why in
// Japanese. Needs a small tmpfs of the test's own, which only a privileged
// test can mount. The disk is filled to the last byte, so that no picture
// fits, however small.
TEST_F(PictureMenu, AFullDiskLeavesTheOldFileAsItWas) {
  const QString disk = Path(QStringLiteral("small-disk"));
  ASSERT_TRUE(QDir().mkpath(disk));
  const QByteArray diskPath = QFile::encodeName(disk);
  if (::mount("tmpfs", diskPath.constData(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "cannot mount a small tmpfs here (needs privileges)";
  const auto unmount = qScopeGuard([&] { ::umount(diskPath.constData()); });
  const QString target = disk + QStringLiteral("/picture.pdf");
  QFile old(target);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("the old picture");
  old.close();
  QFile filler(disk + QStringLiteral("/filler"));
  ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
  while (filler.write(QByteArray(4096, 'x')) > 0 && filler.flush()) {
  }
  filler.close();

  bool saved = true;
  const QString message = SaveShowingMessage(target, saved);
  EXPECT_FALSE(saved);
  EXPECT_TRUE(message.contains(QStringLiteral("詳細: ディスクの空き容量が足りません。")))
      << message.toStdString();
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("the old picture"));
  EXPECT_EQ(QDir(disk).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// A file on a read-only disk is refused before anything is drawn, with the
// reason in Japanese, and left as it was.
TEST_F(PictureMenu, AFileThatCannotBeWrittenIsRefusedInJapanese) {
  const QString disk = Path(QStringLiteral("read-only"));
  ASSERT_TRUE(QDir().mkpath(disk));
  const QByteArray diskPath = QFile::encodeName(disk);
  if (::mount("tmpfs", diskPath.constData(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "cannot mount a small tmpfs here (needs privileges)";
  const auto unmount = qScopeGuard([&] { ::umount(diskPath.constData()); });
  const QString target = disk + QStringLiteral("/picture.png");
  QFile old(target);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("the old picture");
  old.close();
  ASSERT_EQ(::mount("tmpfs", diskPath.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0);

  bool saved = true;
  const QString message = SaveShowingMessage(target, saved);
  EXPECT_FALSE(saved);
  EXPECT_TRUE(message.contains(QStringLiteral("詳細: 読み取り専用のファイルシステムです。")))
      << message.toStdString();
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("the old picture"));
}

// The dialog: a name without an extension takes the chosen filter's, and the
// next dialog opens in the folder the last picture went to.
TEST_F(PictureMenu, SaveDialogAddsTheFiltersExtensionAndRemembersTheFolder) {
  const QString folder = Path(QStringLiteral("pictures"));
  ASSERT_TRUE(QDir().mkpath(folder));
  AnswerModal<QFileDialog>([&] { FMenu->SaveAction->trigger(); },
                           [&](QFileDialog *dialog) {
                             EXPECT_EQ(dialog->windowTitle(), QStringLiteral("画像を保存"));
                             EXPECT_EQ(dialog->nameFilters().size(), 3);
                             dialog->selectNameFilter(dialog->nameFilters().at(1));
                             ChooseFile(dialog, folder + QStringLiteral("/cube"));
                             QMetaObject::invokeMethod(dialog, "accept");
                           });
  EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/cube.svg")));
  EXPECT_EQ(TPictureMenu::LastFolder(), folder);
  AnswerModal<QFileDialog>([&] { FMenu->SaveAction->trigger(); },
                           [&](QFileDialog *dialog) {
                             EXPECT_EQ(dialog->directory().absolutePath(), folder);
                             dialog->reject();
                           });
}

// The dialog's background and paper: 白 and A4 on its side with the caption
// make a PDF sheet of A4 landscape; the next dialog shows them again.
TEST_F(PictureMenu, SaveDialogsBackgroundAndPaperAreUsedAndRemembered) {
  const QString pdf = Path(QStringLiteral("sheet.pdf"));
  const auto choose = [](QFileDialog *dialog, const QString &name, const QString &text) {
    auto *box = dialog->findChild<QComboBox *>(name);
    ASSERT_TRUE(box) << name.toStdString();
    box->setCurrentIndex(box->findText(text));
  };
  AnswerModal<QFileDialog>(
      [&] { FMenu->SaveAction->trigger(); },
      [&](QFileDialog *dialog) {
        choose(dialog, QStringLiteral("background"), QStringLiteral("白"));
        choose(dialog, QStringLiteral("paper"), QStringLiteral("A4"));
        dialog->findChild<QCheckBox *>(QStringLiteral("landscape"))->setChecked(true);
        dialog->findChild<QCheckBox *>(QStringLiteral("caption"))->setChecked(true);
        dialog->selectNameFilter(dialog->nameFilters().at(2));
        ChooseFile(dialog, pdf);
        QMetaObject::invokeMethod(dialog, "accept");
      });
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {pdf});
  ASSERT_TRUE(info.waitForFinished());
  EXPECT_TRUE(info.readAllStandardOutput().contains("842 x 595 pts (A4)"));
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  ASSERT_TRUE(text.waitForFinished());
  EXPECT_TRUE(
      QString::fromUtf8(text.readAllStandardOutput()).contains(QStringLiteral("経度 -135°")));

  AnswerModal<QFileDialog>(
      [&] { FMenu->SaveAction->trigger(); },
      [&](QFileDialog *dialog) {
        EXPECT_EQ(dialog->findChild<QComboBox *>(QStringLiteral("background"))->currentText(),
                  QStringLiteral("白"));
        EXPECT_EQ(dialog->findChild<QComboBox *>(QStringLiteral("paper"))->currentText(),
                  QStringLiteral("A4"));
        EXPECT_TRUE(dialog->findChild<QCheckBox *>(QStringLiteral("landscape"))->isChecked());
        dialog->reject();
      });
}

// 透明 for a PNG: the background's pixels clear, every other one as drawn.
TEST_F(PictureMenu, TransparentBackgroundLeavesOnlyTheFigure) {
  TSaveOptions options;
  options.Background = TBackgroundChoice::Transparent;
  const QString png = Path(QStringLiteral("clear.png"));
  ASSERT_TRUE(FMenu->SaveTo(png, options));
  const QImage saved = QImage(png).convertToFormat(QImage::Format_ARGB32);
  const QImage shown = SharedImage(*FForm->Image()).convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(saved.size(), shown.size());
  int clear = 0;
  int wrong = 0;
  for (int y = 0; y < saved.height(); ++y) {
    for (int x = 0; x < saved.width(); ++x) {
      const bool background = shown.pixel(x, y) == qRgb(192, 255, 255);
      const bool right =
          background ? qAlpha(saved.pixel(x, y)) == 0 : saved.pixel(x, y) == shown.pixel(x, y);
      wrong += !right;
      clear += background;
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(clear, saved.width() * saved.height() / 2);
}

// コピー offers the SVG beside the image: the vector picture of the same size.
TEST_F(PictureMenu, CopyOffersTheSvgBesideTheImage) {
  FMenu->CopyAction->trigger();
  const QMimeData *data = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(data);
  EXPECT_TRUE(data->hasImage());
  const QByteArray svg = data->data(QStringLiteral("image/svg+xml"));
  EXPECT_TRUE(svg.contains("<svg width=\"681\" height=\"509\""));
  EXPECT_FALSE(svg.contains("<image"));
}

// 動画を保存: one whole turn from the view on screen, which stays as it was.
TEST_F(PictureMenu, SavesTheTurnAsAVideoLeavingTheViewAlone) {
  const TViewSnapshot before = TViewSnapshot::Of(*FForm);
  const QString gif = Path(QStringLiteral("turn.gif"));
  TTurn turn;
  turn.Start = -135;
  turn.Step = 30;
  ASSERT_TRUE(FMenu->SaveVideoTo(gif, turn));
  EXPECT_TRUE(TViewSnapshot::Of(*FForm) == before);
  QProcess probe;
  probe.start(
      QStringLiteral("ffprobe"),
      {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
       QStringLiteral("-show_entries"), QStringLiteral("stream=nb_read_frames,width,height"),
       QStringLiteral("-of"), QStringLiteral("csv=p=0"), gif});
  ASSERT_TRUE(probe.waitForFinished());
  EXPECT_EQ(probe.readAllStandardOutput().trimmed(), QByteArray("681,509,12"));

  // A name that is no video: a message box, and no file.
  const QString wrong = Path(QStringLiteral("turn.avi"));
  QString message;
  AnswerModal<QMessageBox>([&] { EXPECT_FALSE(FMenu->SaveVideoTo(wrong, turn)); },
                           [&](QMessageBox *box) {
                             message = box->text();
                             box->close();
                           });
  EXPECT_TRUE(message.contains(QStringLiteral(".mp4")));
  EXPECT_FALSE(QFile::exists(wrong));
  EXPECT_TRUE(TViewSnapshot::Of(*FForm) == before);
}

// The program loads Qt's own Japanese texts at start, whatever the locale:
// the save dialog's buttons and labels are then Japanese.
TEST_F(PictureMenu, SaveDialogSpeaksJapaneseInAnyLocale) {
  QLocale::setDefault(QLocale::c());
  ASSERT_TRUE(UseLanguage(TLanguage::Japanese));
  QStringList buttons;
  QString fileNameLabel;
  AnswerModal<QFileDialog>([&] { FMenu->SaveAction->trigger(); },
                           [&](QFileDialog *dialog) {
                             for (const QPushButton *button : dialog->findChildren<QPushButton *>())
                               buttons << button->text().remove(QLatin1Char('&'));
                             fileNameLabel = dialog->labelText(QFileDialog::FileName);
                             dialog->reject();
                           });
  EXPECT_TRUE(buttons.contains(QStringLiteral("保存"))) << buttons.join(u' ').toStdString();
  EXPECT_TRUE(buttons.contains(QStringLiteral("キャンセル"))) << buttons.join(u' ').toStdString();
  EXPECT_FALSE(buttons.contains(QStringLiteral("Cancel")));
  EXPECT_NE(fileNameLabel, QStringLiteral("File &name:"));
}

// A name typed without an extension, while the name with the filter's
// extension exists: the dialog asks about that file, and answered no, it
// stays as it was.
TEST_F(PictureMenu, SaveDialogAsksBeforeReplacingTheNameWithTheFiltersExtension) {
  const QString existing = Path(QStringLiteral("picture.png"));
  QFile old(existing);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("the old picture");
  old.close();
  QString question;
  AnswerModal<QFileDialog>([&] { FMenu->SaveAction->trigger(); },
                           [&](QFileDialog *dialog) {
                             dialog->selectNameFilter(dialog->nameFilters().at(0));
                             ChooseFile(dialog, Path(QStringLiteral("picture")));
                             AnswerModal<QMessageBox>(
                                 [&] { QMetaObject::invokeMethod(dialog, "accept"); },
                                 [&](QMessageBox *box) {
                                   question = box->text();
                                   box->done(QMessageBox::No);
                                 });
                             if (dialog->isVisible()) dialog->reject();
                           });
  EXPECT_TRUE(question.contains(QStringLiteral("picture.png"))) << question.toStdString();
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("the old picture"));
}

// A save that failed leaves the remembered folder as it was.
TEST_F(PictureMenu, OnlyASuccessfulSaveIsRemembered) {
  const QString folder = Path(QStringLiteral("pictures"));
  ASSERT_TRUE(QDir().mkpath(folder));
  // A link that leads nowhere: the dialog takes the name, the save refuses it.
  ASSERT_TRUE(
      QFile::link(QStringLiteral("gone/picture.png"), folder + QStringLiteral("/taken.png")));
  const QString before = TPictureMenu::LastFolder();
  ASSERT_NE(before, folder);
  QString message;
  AnswerModal<QFileDialog>(
      [&] {
        AnswerModal<QMessageBox>([&] { FMenu->SaveAction->trigger(); },
                                 [&](QMessageBox *box) {
                                   message = box->text();
                                   box->close();
                                 });
      },
      [&](QFileDialog *dialog) {
        ChooseFile(dialog, folder + QStringLiteral("/taken.png"));
        QMetaObject::invokeMethod(dialog, "accept");
      });
  EXPECT_TRUE(message.startsWith(QStringLiteral("画像を保存できませんでした。")))
      << message.toStdString();
  EXPECT_EQ(TPictureMenu::LastFolder(), before);
}

// A settings file far larger than any this program writes is neither read
// nor rewritten: the stored defaults hold, and the file stays as it was.
TEST_F(PictureMenu, AnOversizedSettingsFileIsLeftAlone) {
  const QString folder = Path(QStringLiteral("pictures"));
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString config = Path(QStringLiteral("config/vorlane"));
  ASSERT_TRUE(QDir().mkpath(config));
  QFile settings(config + QStringLiteral("/vorlane.conf"));
  ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
  settings.write("[save]\nlastFolder=" + QFile::encodeName(folder) + "\n[garbage]\n");
  for (int line = 0; line < 20000; ++line) settings.write("x" + QByteArray::number(line) + "=y\n");
  settings.close();
  const QByteArray before = [&] {
    settings.open(QIODevice::ReadOnly);
    return settings.readAll();
  }();
  settings.close();

  EXPECT_EQ(TPictureMenu::LastFolder(), QDir::homePath());
  AnswerModal<QFileDialog>([&] { FMenu->SaveAction->trigger(); },
                           [&](QFileDialog *dialog) {
                             ChooseFile(dialog, folder + QStringLiteral("/cube.png"));
                             QMetaObject::invokeMethod(dialog, "accept");
                           });
  EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/cube.png")));
  ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
  EXPECT_EQ(settings.readAll(), before);
}

// Printed to a PDF file, the picture sits in the middle of the sheet, as
// wide as the printable area allows.
TEST_F(PictureMenu, PrintsTheVectorPictureCentredOnThePage) {
  const TViewSnapshot before = TViewSnapshot::Of(*FForm);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(Path(QStringLiteral("printed.pdf")));
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageMargins(QMarginsF(10, 20, 30, 15), QPageLayout::Millimeter);
  ASSERT_TRUE(FMenu->PrintTo(printer));
  EXPECT_TRUE(TViewSnapshot::Of(*FForm) == before);
  // The print dialog's own default, white, spends no ink on the background.
  QPrinter white(QPrinter::HighResolution);
  white.setOutputFormat(QPrinter::PdfFormat);
  white.setOutputFileName(Path(QStringLiteral("white.pdf")));
  ASSERT_TRUE(FMenu->PrintTo(white, TPrintOptions()));

  constexpr int DotsPerInch = 50;
  QString error;
  const QImage page =
      vector_raster::RasterisePdf(Path(QStringLiteral("printed.pdf")), DotsPerInch, error);
  ASSERT_FALSE(page.isNull()) << error.toStdString();
  // The picture's pale cyan background marks where it lies.
  QRect picture;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if (page.pixel(x, y) != qRgb(255, 255, 255)) picture |= QRect(x, y, 1, 1);
    }
  }
  ASSERT_FALSE(picture.isEmpty());
  constexpr int Slack = 2;  // pixels at 50 per inch
  EXPECT_NEAR(picture.center().x(), page.width() / 2.0, Slack);
  EXPECT_NEAR(picture.center().y(), page.height() / 2.0, Slack);
  // The widest side margin, 30 mm, on both sides: 150 mm of 210.
  const double mmPerPixel = 25.4 / DotsPerInch;
  EXPECT_NEAR(picture.width() * mmPerPixel, 210 - 2 * 30, 2 * Slack * mmPerPixel);
  EXPECT_NEAR(static_cast<double>(picture.width()) / picture.height(),
              static_cast<double>(before.Picture.width()) / before.Picture.height(), 0.02);

  const QImage whitePage =
      vector_raster::RasterisePdf(Path(QStringLiteral("white.pdf")), DotsPerInch, error);
  ASSERT_FALSE(whitePage.isNull()) << error.toStdString();
  // The pale cyan as the first page shows it, just inside the picture's corner.
  const QRgb paleCyan = page.pixel(picture.left() + 1, picture.top() + 1);
  int cyan = 0;
  int inked = 0;
  for (int y = 0; y < whitePage.height(); ++y) {
    for (int x = 0; x < whitePage.width(); ++x) {
      cyan += whitePage.pixel(x, y) == paleCyan;
      inked += whitePage.pixel(x, y) != qRgb(255, 255, 255);
    }
  }
  EXPECT_EQ(cyan, 0);
  EXPECT_GT(inked, 0);
}

}  // namespace
