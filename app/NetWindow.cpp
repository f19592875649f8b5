/*
 * Reads the main window's figure, takes one of its nets, lays it on the chosen paper and gives
 * that one laid sheet to the screen, clipboard, file and printer. A change runs down one path:
 * Follow notices a new figure, ShowNet selects a net, ResetEdge picks an edge, and LaySheetAgain
 * builds FSheet from FNet and Options. The sheet's controls enter that path at the step they
 * affect. Beside it, the slider and its timer drive a folding picture that trades places with the
 * flat sheet. FNet is null until the first Follow, so steps that can run earlier check it.
 */
#include "app/NetWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "app/FoldView.h"
#include "app/NetExport.h"
#include "app/NetView.h"
#include "app/PictureMenu.h"
#include "app/SaveFailure.h"
#include "app/StoredSettings.h"
#include "app/VorlaneU.h"
#include "drawing/MyImage.h"
#include "net/NetSearch.h"
#include "platform/Application.h"
#include "platform/SafeFile.h"
#include "platform/TrackBar.h"

namespace {

// The clipboard's picture: fine enough to paste into a worksheet.
constexpr int ClipboardDpi = 150;
constexpr int LargestEdgeBox = 1000;
// The window's first size, about a page's proportions.
constexpr QSize FirstSize(560, 720);
// The play folds the net in about three seconds: a hundred steps of one per
// cent.
constexpr int FoldSteps = 100;
constexpr int PlayStepMs = 30;

// Rounds down, because the text names the largest edge that fits and a rounded-up figure would not
// fit: 57.689 becomes 57.68. Trailing zeros go, and the point with them when nothing follows it:
// 57.50 becomes 57.5, 60.00 becomes 60.
QString Millimetres(double edge) {
  return QString::number(std::floor(edge * 100) / 100, 'f', 2)
      .remove(QRegularExpression("\\.?0+$"));
}

}  // namespace

// The order matters: the fold controls go into the column that CreateControls lays out, the menu
// hangs on View, and Retranslate touches controls and actions from all three. With FNet still
// null, Retranslate sets only the texts; the closing Follow brings the first net, title and sheet.
TNetWindow::TNetWindow(TFormMain &form) : QWidget(&form, Qt::Window), FForm(form) {
  CreateControls();
  CreateFoldControls();
  CreateMenu();
  Retranslate();
  resize(FirstSize);
  connect(&form, &TFormMain::FigureChanged, this, [this] { RunHandler([this] { Follow(); }); });
  Follow();
}

void TNetWindow::CreateControls() {
  EdgeBox = new QSpinBox(this);
  EdgeBox->setRange(1, LargestEdgeBox);
  EdgeBox->setSuffix(QStringLiteral(" mm"));
  PaperBox = new QComboBox(this);
  for (const TPaper &paper : Papers) PaperBox->addItem(QString::fromUtf8(paper.Name));
  OrientationBox = new QComboBox(this);
  // Upright, across: named in Retranslate.
  OrientationBox->addItems({QString(), QString()});
  TabsBox = new QCheckBox(this);
  TabsBox->setChecked(true);
  OtherNetButton = new QPushButton(this);
  NextNetAction = new QAction(this);
  NextNetAction->setShortcut(QKeySequence(Qt::Key_PageDown));
  PreviousNetAction = new QAction(this);
  PreviousNetAction->setShortcut(QKeySequence(Qt::Key_PageUp));
  // A shortcut works only once its action belongs to a widget, and these two are in no menu.
  addActions({NextNetAction, PreviousNetAction});
  NetNumberLabel = new QLabel(this);
  // The edge box would take PgUp and PgDown for steps of ten: they step
  // through the nets wherever the focus is, as the tooltip says.
  EdgeBox->installEventFilter(this);
  FitLabel = new QLabel(this);
  FitLabel->setStyleSheet(QStringLiteral("color: #c00000"));
  View = new TNetView(this);

  FEdgeLabel = new QLabel(this);
  FEdgeLabel->setBuddy(EdgeBox);
  FPaperLabel = new QLabel(this);
  FPaperLabel->setBuddy(PaperBox);
  auto *row = new QHBoxLayout;
  for (QWidget *widget : {static_cast<QWidget *>(FEdgeLabel), static_cast<QWidget *>(EdgeBox),
                          static_cast<QWidget *>(FPaperLabel), static_cast<QWidget *>(PaperBox),
                          static_cast<QWidget *>(OrientationBox), static_cast<QWidget *>(TabsBox)})
    row->addWidget(widget);
  row->addStretch();
  auto *netRow = new QHBoxLayout;
  netRow->addWidget(OtherNetButton);
  netRow->addWidget(NetNumberLabel);
  netRow->addStretch();
  auto *column = new QVBoxLayout(this);
  column->addLayout(row);
  column->addLayout(netRow);
  column->addWidget(FitLabel);
  column->addWidget(View, 1);

  // A new edge only lays the sheet again, so the user's number stands. Paper, orientation and tabs
  // go through ResetEdge instead, which replaces that number with the default for the new choice.
  connect(EdgeBox, &QSpinBox::valueChanged, this, &TNetWindow::LaySheetAgain);
  connect(PaperBox, &QComboBox::currentIndexChanged, this, &TNetWindow::ResetEdge);
  connect(OrientationBox, &QComboBox::currentIndexChanged, this, &TNetWindow::ResetEdge);
  connect(TabsBox, &QCheckBox::toggled, this, &TNetWindow::ResetEdge);
  connect(OtherNetButton, &QPushButton::clicked, this,
          [this] { RunHandler([this] { NextNet(); }); });
  connect(NextNetAction, &QAction::triggered, this, [this] { RunHandler([this] { NextNet(); }); });
  connect(PreviousNetAction, &QAction::triggered, this,
          [this] { RunHandler([this] { PreviousNet(); }); });
}

// The fold's row under the sheet's: the slider, the play button, and the
// folding picture in the sheet's place once the net leaves the flat.
void TNetWindow::CreateFoldControls() {
  FFoldLabel = new QLabel(this);
  FoldSlider = new QSlider(Qt::Horizontal, this);
  FoldSlider->setRange(0, FoldSteps);
  FFoldLabel->setBuddy(FoldSlider);
  PlayButton = new QPushButton(QStringLiteral("▶"), this);
  FoldTimer = new QTimer(this);
  FoldTimer->setInterval(PlayStepMs);
  // Takes the main window's picture size, or the stored bounds' size while that window has no
  // image.
  const QSize picture = FForm.Image() ? QSize(FForm.Image()->Width(), FForm.Image()->Height())
                                      : StoredSurfaceBounds.size();
  Fold = new TFoldView(picture, this);
  Fold->hide();
  auto *row = new QHBoxLayout;
  row->addWidget(FFoldLabel);
  row->addWidget(FoldSlider, 1);
  row->addWidget(PlayButton);
  // Relies on CreateControls having set a QVBoxLayout. Place 1 is between the sheet's row and the
  // net's row. Fold gets the same stretch as View, and as only one of them shows at a time, it
  // fills the same room.
  auto *column = static_cast<QVBoxLayout *>(layout());
  column->insertLayout(1, row);
  column->addWidget(Fold, 1);
  connect(FoldSlider, &QSlider::valueChanged, this,
          [this] { RunHandler([this] { ShowFoldStage(); }); });
  connect(PlayButton, &QPushButton::clicked, this, [this] { RunHandler([this] { Play(); }); });
  connect(FoldTimer, &QTimer::timeout, this, [this] { RunHandler([this] { PlayStep(); }); });
}

// The flat sheet shows only at 0 with the timer at rest, so a play starting from 0 changes to the
// folding picture at once. The slider's 25 becomes a fraction of 0.25.
void TNetWindow::ShowFoldStage() {
  const bool flat = FoldSlider->value() == 0 && !FoldTimer->isActive();
  Fold->SetFraction(static_cast<double>(FoldSlider->value()) / FoldSteps);
  View->setVisible(flat);
  Fold->setVisible(!flat);
}

// From closed the play opens the net; from anywhere else it closes it.
void TNetWindow::Play() {
  if (FoldTimer->isActive()) {
    // Stopping at 0 changes no slider value and so sends no signal; the explicit call brings the
    // flat sheet back.
    FoldTimer->stop();
    ShowFoldStage();
    return;
  }
  FPlayStep = FoldSlider->value() == FoldSteps ? -1 : 1;
  // The timer starts before the stage is shown, since ShowFoldStage asks whether it is active.
  FoldTimer->start();
  ShowFoldStage();
}

void TNetWindow::PlayStep() {
  // The slider's range clamps the value, so dragging it to an end during a play cannot carry it
  // past. A changed value runs ShowFoldStage through the signal while the timer is still active,
  // which is why reaching 0 needs a second call after the stop. A play from 40 closes in 60 steps.
  FoldSlider->setValue(FoldSlider->value() + FPlayStep);
  const int value = FoldSlider->value();
  if (value == 0 || value == FoldSteps) {
    FoldTimer->stop();
    ShowFoldStage();
  }
}

void TNetWindow::CreateMenu() {
  FMenu = new QMenu(this);
  CopyAction = AddAction(QKeySequence::Copy, &TNetWindow::Copy);
  SaveAction = AddAction(QKeySequence::Save, &TNetWindow::Save);
  PrintAction = AddAction(QKeySequence::Print, &TNetWindow::Print);
  View->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(View, &QWidget::customContextMenuRequested, this,
          [this](QPoint place) { FMenu->popup(View->mapToGlobal(place)); });
  auto *menuKey = new QAction(this);
  menuKey->setShortcut(QKeySequence(Qt::Key_Menu));
  addAction(menuKey);
  connect(menuKey, &QAction::triggered, this,
          [this] { FMenu->popup(View->mapToGlobal(View->rect().center())); });
}

// Puts the action in two places: on the window, so that its shortcut works with the menu closed,
// and in FMenu, which must therefore exist already. The menu lists the actions in the order of the
// calls.
QAction *TNetWindow::AddAction(const QKeySequence &keys, void (TNetWindow::*run)()) {
  auto *action = new QAction(this);
  action->setShortcut(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  addAction(action);
  FMenu->addAction(action);
  connect(action, &QAction::triggered, this, [this, run] { RunHandler([&] { (this->*run)(); }); });
  return action;
}

// Every text of the window in the language in use: set once the controls
// exist and again whenever the language changes.
void TNetWindow::Retranslate() {
  FEdgeLabel->setText(tr("辺の長さ"));
  FPaperLabel->setText(tr("用紙"));
  OrientationBox->setItemText(0, tr("縦"));
  OrientationBox->setItemText(1, tr("横"));
  TabsBox->setText(tr("のりしろ"));
  OtherNetButton->setText(tr("ほかの展開図"));
  OtherNetButton->setToolTip(
      tr("次の展開図（%1）、前の展開図（%2）")
          .arg(NextNetAction->shortcut().toString(QKeySequence::NativeText),
               PreviousNetAction->shortcut().toString(QKeySequence::NativeText)));
  CopyAction->setText(tr("コピー"));
  SaveAction->setText(tr("画像を保存…"));
  PrintAction->setText(tr("印刷…"));
  FFoldLabel->setText(tr("折る"));
  PlayButton->setToolTip(tr("折って閉じる（閉じていれば開く）"));
  // The title, the SVG's title and the message about the fit all hold translated words, so a shown
  // net is laid again, at the edge already in the box.
  if (!FNet) return;
  setWindowTitle(Title());
  LaySheetAgain();
}

void TNetWindow::changeEvent(QEvent *event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) Retranslate();
}

// Qt first offers a shortcut's key to the focused widget as a ShortcutOverride, and a widget that
// accepts it keeps the key. Swallowing the offer unaccepted leaves PgUp and PgDown to the window's
// actions.
bool TNetWindow::eventFilter(QObject *watched, QEvent *event) {
  if (watched == EdgeBox && event->type() == QEvent::ShortcutOverride) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) return true;
  }
  return QWidget::eventFilter(watched, event);
}

QString TNetWindow::Title() const {
  const std::string name(FigureName(FFigure.first, static_cast<TFigure>(FFigure.second)));
  return tr("展開図 — %1").arg(QCoreApplication::translate("FigureFacts", name.c_str()));
}

TSheetOptions TNetWindow::Options() const {
  TSheetOptions options;
  // The box was filled in the order of Papers, so its index serves as the paper's. A box with no
  // current item gives -1, which becomes 0.
  options.Paper = static_cast<std::size_t>(std::max(0, PaperBox->currentIndex()));
  options.Landscape = OrientationBox->currentIndex() == 1;
  options.Tabs = TabsBox->isChecked();
  options.PaintCommon = FPaintCommon;
  options.Edge = EdgeBox->value();
  return options;
}

// The sheet comes first: it sets FNet, FFigure and FPaintCommon, and FollowFold dereferences FNet
// without a check.
void TNetWindow::Follow() {
  FollowSheet();
  FollowFold();
}

// The fold folds the net shown, turning from the main window's view angles.
void TNetWindow::FollowFold() {
  Fold->Follow({.SolidItem = FFigure.first - 1,
                .OptionItem = FFigure.second,
                .BodyEdges = false,
                .PaintCommon = FPaintCommon,
                .Latitude = FForm.TrackBarIdo->Position(),
                .Longitude = FForm.TrackBarKdo->Position()},
               *FNet);
}

// There are three outcomes. Nothing new returns early and keeps the user's net and edge; a new
// figure starts at net 0; a change of PaintCommon alone lays the same net again at the same edge.
// The fields are set before the calls, because Title, ShowNet and Options read them.
void TNetWindow::FollowSheet() {
  const std::pair figure{FForm.Scene().Solid(), static_cast<int>(FigureOf(FForm.Scene().Mode()))};
  const bool paintCommon = FForm.Scene().PaintCommon();
  if (FNet && figure == FFigure && paintCommon == FPaintCommon) return;
  FPaintCommon = paintCommon;
  if (!FNet || figure != FFigure) {
    FFigure = figure;
    setWindowTitle(Title());
    ShowNet(0);
    return;
  }
  LaySheetAgain();
}

// Stepping where there is no other net keeps the edge the user chose.
void TNetWindow::NextNet() {
  if (FNetCount <= 1) return;
  ShowNet((FNetIndex + 1) % FNetCount);
  // ShowNet renews only the sheet, so the fold has to be given the new net here.
  FollowFold();
}

void TNetWindow::PreviousNet() {
  if (FNetCount <= 1) return;
  // FNetCount is added because % keeps the sign in C++: with 11 nets, index 0 goes to 10 % 11 =
  // 10, where -1 % 11 would stay -1 and be no index.
  ShowNet((FNetIndex + FNetCount - 1) % FNetCount);
  FollowFold();
}

void TNetWindow::ShowNet(int index) {
  const std::vector<TNet> &nets = FNets.Of(FFigure.first, static_cast<TFigure>(FFigure.second));
  FNetIndex = index;
  // Points into the vector that Of returns, so that vector must stay in place while FNet is used.
  // The index must lie below its size, hence a figure needs at least one net.
  FNet = &nets[static_cast<std::size_t>(index)];
  FNetCount = static_cast<int>(nets.size());
  OtherNetButton->setEnabled(FNetCount > 1);
  NetNumberLabel->setText(tr("%1 / %2").arg(index + 1).arg(FNetCount));
  ResetEdge();
}

void TNetWindow::ResetEdge() {
  if (!FNet) return;
  // Without the blocker a changed value would lay the sheet through valueChanged and then again
  // below. The explicit call also covers a default equal to the old value. The cast drops the
  // fraction, 57.9 to 57, and the box holds the result within 1 to LargestEdgeBox.
  const QSignalBlocker quiet(EdgeBox);
  EdgeBox->setValue(static_cast<int>(DefaultEdge(*FNet, Options())));
  LaySheetAgain();
}

// The one place that sets FSheet, which Copy, SaveTo and PrintTo then use as it stands. A net that
// does not fit is still shown, with the largest fitting edge named above it.
void TNetWindow::LaySheetAgain() {
  if (!FNet) return;
  FSheet = LaySheet(*FNet, Options());
  View->SetSheet(FSheet, Title());
  FitLabel->setVisible(!FSheet.Fits);
  if (!FSheet.Fits)
    FitLabel->setText(
        tr("辺の長さ %1 mm "
           "では展開図が用紙（%2・%3）に収まりません。収まる最大の辺の長さは %4 mm です。")
            .arg(QString::number(EdgeBox->value()), PaperBox->currentText(),
                 OrientationBox->currentText(), Millimetres(FSheet.LargestEdge)));
}

void TNetWindow::Copy() {
  auto *data = new QMimeData;
  // Offers the sheet both as pixels and as SVG, so that the program pasting takes the form it can
  // read. The clipboard takes ownership of data.
  data->setImageData(NetImage(FSheet, Title(), ClipboardDpi));
  data->setData(QStringLiteral("image/svg+xml"), NetSvgDocument(FSheet, Title()));
  QGuiApplication::clipboard()->setMimeData(data);
}

void TNetWindow::Save() {
  const QString suggested =
      QDir(TPictureMenu::LastFolder()).filePath(Title() + QStringLiteral(".pdf"));
  // Entry 2 is the PDF type, matching the suggested name. The dialog writes the user's choice back
  // into filter, from which WithPictureExtension then works.
  QString filter = PictureFileTypes()[2].Filter;
  const QString chosen =
      QFileDialog::getSaveFileName(this, tr("画像を保存"), suggested, PictureFilters(), &filter);
  if (chosen.isEmpty()) return;
  const QString fileName = WithPictureExtension(chosen, filter);
  TPictureMenu::RememberFolder(fileName);
  SaveTo(fileName);
}

bool TNetWindow::SaveTo(const QString &fileName) {
  TSafeFile file = TSafeFile::FromName(fileName);
  // This text survives only if the file opens but its extension names no format; the other
  // failures overwrite it. Each failure ends in the one warning below and returns false.
  QString error = tr("ファイル名の拡張子は .png、.svg、.pdf のいずれかにしてください。");
  if (!file.Open()) {
    error = SaveFailureText(file);
  } else if (const std::optional<TPictureFormat> format = PictureFormatOf(fileName)) {
    const TPictureSaveResult saved = SaveNet(FSheet, Title(), *format, DefaultNetDpi, file);
    if (saved) return true;
    error = saved.Step == TPictureSaveResult::NotStored
                ? SaveFailureText(file)
                : tr("展開図を作れませんでした（%1）。").arg(saved.Reason);
  }
  QMessageBox::warning(this, tr("画像を保存"),
                       tr("画像を保存できませんでした。\n%1\n\n詳細: %2")
                           .arg(QDir::toNativeSeparators(fileName), error));
  return false;
}

void TNetWindow::Print() {
  QPrinter printer(QPrinter::HighResolution);
  // Set before the dialog is made, so that it opens on the sheet's own paper and orientation.
  printer.setPageLayout(NetPageLayout(FSheet));
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(tr("印刷"));
  if (dialog.exec() != QDialog::Accepted) return;
  if (!PrintTo(printer)) QMessageBox::warning(this, tr("印刷"), tr("印刷できませんでした。"));
}

bool TNetWindow::PrintTo(QPrinter &printer) {
  printer.setDocName(Title());
  return PrintNet(FSheet, Title(), printer);
}
