// The net window: opened from the picture's menu, following the main
// window's choices, its edge, paper and tabs, the message when the net does
// not fit, stepping through a figure's nets (each saved as vorlane-render
// --net-index writes it), and its copy, save and print at true scale (read
// back with pdfinfo and pdftocairo).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <memory>

#include "app/DragTurn.h"
#include "app/FoldView.h"
#include "app/NetExport.h"
#include "app/NetView.h"
#include "app/NetWindow.h"
#include "app/PictureMenu.h"
#include "app/VorlaneU.h"
#include "drawing/MyImage.h"
#include "harness/FirstPicture.h"
#include "harness/ViewChoice.h"
#include "platform/ImageView.h"
#include "platform/RadioGroup.h"
#include "platform/TrackBar.h"
#include "support/UserActions.h"

namespace {

constexpr double MillimetresPerPoint = 25.4 / 72;
const QString RenderProgram = QStringLiteral(VORLANE_RENDER_PATH);

QString OutputOf(const QString &program, const QStringList &arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The lengths in millimetres of the dashed lines (the folds) of a PDF, as
// pdftocairo draws them into an SVG.
std::vector<double> FoldLengths(const QString &pdf, const QString &svg) {
  OutputOf(QStringLiteral("pdftocairo"), {QStringLiteral("-svg"), pdf, svg});
  QFile file(svg);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString text = QString::fromUtf8(file.readAll());
  static const QRegularExpression dashed(QStringLiteral(
      R"(<path style="[^"]*stroke-dasharray[^"]*" d="M ([-\d.]+) ([-\d.]+) L ([-\d.]+) ([-\d.]+) "(?: transform="matrix\(([\d.]+))?)"));
  std::vector<double> lengths;
  for (auto match = dashed.globalMatch(text); match.hasNext();) {
    const QRegularExpressionMatch m = match.next();
    const double scale = m.captured(5).isEmpty() ? 1 : m.captured(5).toDouble();
    const double dx = m.captured(3).toDouble() - m.captured(1).toDouble();
    const double dy = m.captured(4).toDouble() - m.captured(2).toDouble();
    lengths.push_back(std::hypot(dx, dy) * scale * MillimetresPerPoint);
  }
  return lengths;
}

class NetWindow : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FFolder.isValid());
    FForm = harness::OpenViewer();
    FForm->PictureMenu()->NetAction->trigger();
    FNet = FForm->PictureMenu()->NetWindow();
    ASSERT_NE(FNet, nullptr);
  }
  QString Path(const QString &name) const { return FFolder.filePath(name); }

  QTemporaryDir FFolder;
  std::unique_ptr<TFormMain> FForm;
  TNetWindow *FNet = nullptr;
};

TEST_F(NetWindow, OpensFromThePictureMenuAtTheLargestWholeEdge) {
  QAction *action = FForm->PictureMenu()->NetAction;
  EXPECT_EQ(action->text(), QStringLiteral("展開図…"));
  EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
  EXPECT_TRUE(FForm->PictureMenu()->Menu()->actions().contains(action));
  EXPECT_TRUE(FNet->isVisible());
  EXPECT_EQ(FNet->windowTitle(), QStringLiteral("展開図 — 切頂二十面体"));
  EXPECT_EQ(FNet->EdgeBox->value(), 19);
  EXPECT_EQ(FNet->PaperBox->currentText(), QStringLiteral("A4"));
  EXPECT_TRUE(FNet->TabsBox->isChecked());
  EXPECT_TRUE(FNet->Sheet().Fits);
  EXPECT_TRUE(FNet->FitLabel->isHidden());
  // Fitted to the view: the paper fills it one way.
  const QRectF paper = FNet->View->PaperRect();
  EXPECT_TRUE(QRectF(FNet->View->rect()).contains(paper));
  EXPECT_TRUE(std::abs(paper.width() - (FNet->View->width() - 16)) < 1 ||
              std::abs(paper.height() - (FNet->View->height() - 16)) < 1);
  // Closed and opened again by the key, the same window comes back.
  FNet->hide();
  QTest::keyClick(FForm.get(), Qt::Key_E, Qt::ControlModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return FNet->isVisible(); }));
}

TEST_F(NetWindow, FollowsTheMainWindowsSolidOptionAndHatch) {
  struct TCase {
    int SolidItem;
    int OptionItem;
    bool PaintCommon;
    QString Name;
    int Edge;
    bool Hatched;
  };
  for (const TCase &c : {TCase{1, 0, true, QStringLiteral("正六面体"), 67, false},
                         TCase{1, 2, true, QStringLiteral("立方八面体"), 52, true},
                         TCase{1, 2, false, QStringLiteral("立方八面体"), 52, false},
                         TCase{0, 2, true, QStringLiteral("正八面体"), 86, true},
                         TCase{3, 1, true, QStringLiteral("正二十面体"), 55, false},
                         TCase{0, 3, true, QStringLiteral("切頂四面体"), 46, true}}) {
    harness::TViewChoice choice;
    choice.SolidItem = c.SolidItem;
    choice.OptionItem = c.OptionItem;
    choice.PaintCommon = c.PaintCommon;
    harness::ChooseView(*FForm, choice);
    EXPECT_EQ(FNet->windowTitle(), QStringLiteral("展開図 — ") + c.Name);
    EXPECT_EQ(FNet->EdgeBox->value(), c.Edge) << c.Name.toStdString();
    EXPECT_EQ(!FNet->Sheet().Hatch.empty(), c.Hatched) << c.Name.toStdString();
  }
}

// A real click on the solid group, through the control's own signal.
TEST_F(NetWindow, FollowsAClickOnTheSolidGroup) {
  user_actions::ClickRadioItem(*FForm->RadioGroupN, 1);
  EXPECT_EQ(FNet->windowTitle(), QStringLiteral("展開図 — 切頂六面体"));
  EXPECT_EQ(FNet->EdgeBox->value(), 29);
}

TEST_F(NetWindow, AnEdgeThatDoesNotFitIsSaidAndKept) {
  FNet->EdgeBox->setValue(25);
  EXPECT_FALSE(FNet->FitLabel->isHidden());
  EXPECT_TRUE(FNet->FitLabel->text().contains(QStringLiteral("収まりません")));
  EXPECT_TRUE(FNet->FitLabel->text().contains(QStringLiteral("19.13 mm")))
      << FNet->FitLabel->text().toStdString();
  EXPECT_EQ(FNet->Sheet().Edge, 25);
  FNet->EdgeBox->setValue(19);
  EXPECT_TRUE(FNet->FitLabel->isHidden());
  // Another paper and the other way round start at their own largest edge.
  FNet->PaperBox->setCurrentText(QStringLiteral("A3"));
  EXPECT_EQ(FNet->EdgeBox->value(), 27);
  FNet->OrientationBox->setCurrentIndex(1);
  EXPECT_EQ(FNet->Sheet().Width, 420);
  EXPECT_EQ(FNet->Sheet().Height, 297);
  FNet->TabsBox->setChecked(false);
  EXPECT_TRUE(FNet->Sheet().Tabs.empty());
  EXPECT_TRUE(FNet->Sheet().Labels.empty());
}

TEST_F(NetWindow, PrintsAtTrueScaleCentredOnThePaper) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(Path(QStringLiteral("printed.pdf")));
  printer.setPageLayout(NetPageLayout(FNet->Sheet()));
  ASSERT_TRUE(FNet->PrintTo(printer));
  const QString info = OutputOf(QStringLiteral("pdfinfo"), {Path(QStringLiteral("printed.pdf"))});
  EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
  const std::vector<double> lengths =
      FoldLengths(Path(QStringLiteral("printed.pdf")), Path(QStringLiteral("back.svg")));
  ASSERT_FALSE(lengths.empty());
  for (double length : lengths) EXPECT_NEAR(length, 19, 0.2);
}

TEST_F(NetWindow, CopyPutsAPngAndAnSvgOnTheClipboard) {
  FNet->CopyAction->trigger();
  const QMimeData *data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  const QImage image = qvariant_cast<QImage>(data->imageData());
  EXPECT_EQ(image.size(), QSize(1240, 1754));  // A4 at 150 dots per inch
  const QByteArray svg = data->data(QStringLiteral("image/svg+xml"));
  EXPECT_TRUE(svg.startsWith("<?xml"));
  EXPECT_TRUE(svg.contains("width=\"210mm\" height=\"297mm\""));
}

TEST_F(NetWindow, SavesEachFormat) {
  ASSERT_TRUE(FNet->SaveTo(Path(QStringLiteral("net.svg"))));
  ASSERT_TRUE(FNet->SaveTo(Path(QStringLiteral("net.png"))));
  ASSERT_TRUE(FNet->SaveTo(Path(QStringLiteral("net.pdf"))));
  QFile svg(Path(QStringLiteral("net.svg")));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  EXPECT_EQ(svg.readAll(), NetSvgDocument(FNet->Sheet(), FNet->Title()));
  EXPECT_EQ(QImage(Path(QStringLiteral("net.png"))).size(), QSize(2480, 3508));
  const std::vector<double> lengths =
      FoldLengths(Path(QStringLiteral("net.pdf")), Path(QStringLiteral("back.svg")));
  ASSERT_FALSE(lengths.empty());
  for (double length : lengths) EXPECT_NEAR(length, 19, 0.2);
}

// ほかの展開図 and PgDown step forward, PgUp back, round from the last to
// the first; "k / n" follows, each net at its own default edge, and a new
// figure starts at 1 / n.
TEST_F(NetWindow, StepsThroughTheFiguresNets) {
  harness::TViewChoice choice;
  choice.SolidItem = 1;  // the cube
  choice.OptionItem = 0;
  harness::ChooseView(*FForm, choice);
  QPushButton *button = FNet->OtherNetButton;
  EXPECT_EQ(button->text(), QStringLiteral("ほかの展開図"));
  EXPECT_TRUE(button->isEnabled());
  EXPECT_TRUE(
      button->toolTip().contains(QKeySequence(Qt::Key_PageDown).toString(QKeySequence::NativeText)))
      << button->toolTip().toStdString();
  EXPECT_TRUE(button->toolTip().contains(QStringLiteral("PgUp")));
  const auto label = [&] { return FNet->NetNumberLabel->text(); };
  EXPECT_EQ(label(), QStringLiteral("1 / 11"));
  EXPECT_EQ(FNet->EdgeBox->value(), 67);

  // The keys work even where the edge box, which would take them, has the
  // focus.
  FNet->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == FNet; }));
  FNet->EdgeBox->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), FNet->EdgeBox);
  struct TStep {
    const char *How;
    QString Label;
  };
  for (const TStep &step :
       {TStep{"button", QStringLiteral("2 / 11")}, TStep{"PgDown", QStringLiteral("3 / 11")},
        TStep{"PgUp", QStringLiteral("2 / 11")}, TStep{"PgUp", QStringLiteral("1 / 11")},
        TStep{"PgUp", QStringLiteral("11 / 11")}, TStep{"PgDown", QStringLiteral("1 / 11")}}) {
    const QString how = QString::fromLatin1(step.How);
    if (how == QStringLiteral("button"))
      QTest::mouseClick(button, Qt::LeftButton);
    else
      QTest::keyClick(QApplication::focusWidget(),
                      how == QStringLiteral("PgDown") ? Qt::Key_PageDown : Qt::Key_PageUp);
    EXPECT_EQ(label(), step.Label) << step.How;
  }

  // Net 4, saved, is vorlane-render's net 4, byte for byte.
  for (int k = 1; k < 4; ++k) FNet->NextNet();
  ASSERT_EQ(label(), QStringLiteral("4 / 11"));
  ASSERT_TRUE(FNet->SaveTo(Path(QStringLiteral("net4.svg"))));
  const QString rendered = Path(QStringLiteral("rendered4.svg"));
  QProcess render;
  render.start(RenderProgram,
               QStringLiteral("--net --solid 2 --option 0 --net-index 4 -o").split(u' ') +
                   QStringList{rendered});
  ASSERT_TRUE(render.waitForFinished(60000));
  ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
  QFile saved(Path(QStringLiteral("net4.svg"))), expected(rendered);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly) && expected.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), expected.readAll());

  // Another figure starts at its first net; one with a single net cannot step.
  choice.SolidItem = 0;  // the tetrahedron
  harness::ChooseView(*FForm, choice);
  EXPECT_EQ(label(), QStringLiteral("1 / 2"));
  choice.SolidItem = 3;  // the dodecahedron
  harness::ChooseView(*FForm, choice);
  EXPECT_EQ(label(), QStringLiteral("1 / 1"));
  EXPECT_FALSE(button->isEnabled());
  FNet->EdgeBox->setValue(30);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
  EXPECT_EQ(label(), QStringLiteral("1 / 1"));
  EXPECT_EQ(FNet->EdgeBox->value(), 30) << "nothing to step to, the edge chosen stays";
}

// The fold: the sheet while the net lies flat, the folding picture once the
// slider leaves 0; closed, that picture is the main window's own.
TEST_F(NetWindow, FoldSliderClosesTheNetIntoTheMainPicture) {
  EXPECT_EQ(FNet->FoldSlider->value(), 0);
  EXPECT_TRUE(FNet->View->isVisible());
  EXPECT_FALSE(FNet->Fold->isVisible());
  QImage previous;
  for (const int percent : {10, 50, 90}) {
    FNet->FoldSlider->setValue(percent);
    EXPECT_FALSE(FNet->View->isVisible()) << percent;
    EXPECT_TRUE(FNet->Fold->isVisible()) << percent;
    const QImage stage = SharedImage(*FNet->Fold->Scene().Image()).copy();
    EXPECT_NE(stage, previous) << percent;
    previous = stage;
  }
  FNet->FoldSlider->setValue(100);
  const QImage closed = SharedImage(*FNet->Fold->Scene().Image());
  const QImage picture = SharedImage(*FForm->Image());
  ASSERT_EQ(closed.size(), picture.size());
  EXPECT_TRUE(closed == picture);
  FNet->FoldSlider->setValue(0);
  EXPECT_TRUE(FNet->View->isVisible());
  EXPECT_FALSE(FNet->Fold->isVisible());
}

// ▶ folds from flat to closed in about three seconds, a step at each tick of
// its timer (driven here), and from closed opens the net again; pressed while
// it plays, it stops.
TEST_F(NetWindow, PlayFoldsAndOpensInAboutThreeSeconds) {
  QTest::mouseClick(FNet->PlayButton, Qt::LeftButton);
  ASSERT_TRUE(FNet->FoldTimer->isActive());
  EXPECT_TRUE(FNet->Fold->isVisible());
  int ticks = 0;
  while (FNet->FoldTimer->isActive() && ticks < 1000) {
    FNet->PlayStep();
    ++ticks;
  }
  EXPECT_EQ(FNet->FoldSlider->value(), 100);
  const int milliseconds = ticks * FNet->FoldTimer->interval();
  EXPECT_GE(milliseconds, 2500);
  EXPECT_LE(milliseconds, 3500);

  QTest::mouseClick(FNet->PlayButton, Qt::LeftButton);
  for (int i = 0; i < 10; ++i) FNet->PlayStep();
  EXPECT_EQ(FNet->FoldSlider->value(), 90);
  QTest::mouseClick(FNet->PlayButton, Qt::LeftButton);
  EXPECT_FALSE(FNet->FoldTimer->isActive());
  EXPECT_EQ(FNet->FoldSlider->value(), 90);
  // Played on from partly closed, it closes again; from closed it opens.
  QTest::mouseClick(FNet->PlayButton, Qt::LeftButton);
  while (FNet->FoldTimer->isActive()) FNet->PlayStep();
  EXPECT_EQ(FNet->FoldSlider->value(), 100);
  QTest::mouseClick(FNet->PlayButton, Qt::LeftButton);
  while (FNet->FoldTimer->isActive()) FNet->PlayStep();
  EXPECT_EQ(FNet->FoldSlider->value(), 0);
  EXPECT_TRUE(FNet->View->isVisible());
}

// Dragging the folding picture turns its view as a drag turns the main
// window's, and leaves the main window's view as it was.
TEST_F(NetWindow, DraggingTheFoldTurnsItsView) {
  FNet->FoldSlider->setValue(60);
  const TControlChoices before = FNet->Fold->View();
  const int mainLongitude = FForm->TrackBarKdo->Position();
  TImageView *surface = FNet->Fold->ImageView();
  const QPoint from(100, 100);
  const QPoint to = from + QPoint(10 * TDragTurn::PixelsPerDegree, -4 * TDragTurn::PixelsPerDegree);
  const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button,
                        Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(surface->mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(surface, &event);
  };
  const QImage still = SharedImage(*FNet->Fold->Scene().Image()).copy();
  send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(FNet->Fold->View().Longitude, before.Longitude + 10);
  // Upward raises the latitude bar's thumb, toward its smaller positions.
  EXPECT_EQ(FNet->Fold->View().Latitude, before.Latitude - 4);
  EXPECT_NE(SharedImage(*FNet->Fold->Scene().Image()), still);
  EXPECT_EQ(FForm->TrackBarKdo->Position(), mainLongitude);
  EXPECT_DOUBLE_EQ(FNet->Fold->Fraction(), 0.6);
}

// The fold folds the net shown: another net folds its own way and closes
// into the same picture.
TEST_F(NetWindow, FoldFollowsTheNetShown) {
  harness::TViewChoice choice;
  choice.SolidItem = 1;  // the cube
  choice.OptionItem = 0;
  harness::ChooseView(*FForm, choice);
  FNet->FoldSlider->setValue(50);
  const QImage first = SharedImage(*FNet->Fold->Scene().Image()).copy();
  FNet->OtherNetButton->click();
  EXPECT_EQ(FNet->NetIndex(), 1);
  EXPECT_NE(SharedImage(*FNet->Fold->Scene().Image()), first);
  FNet->FoldSlider->setValue(100);
  EXPECT_TRUE(SharedImage(*FNet->Fold->Scene().Image()) == SharedImage(*FForm->Image()));
}

}  // namespace
