#include "app/NetWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "app/NetExport.h"
#include "app/NetView.h"
#include "app/PictureMenu.h"
#include "app/VorlaneU.h"
#include "net/NetSearch.h"
#include "platform/Application.h"
#include "platform/SafeFile.h"

namespace {

const QString SaveTitle = QStringLiteral("画像を保存");
const QString PrintTitle = QStringLiteral("印刷");
// The clipboard's picture: fine enough to paste into a worksheet.
constexpr int ClipboardDpi = 150;
constexpr int LargestEdgeBox = 1000;
// The window's first size, about a page's proportions.
constexpr QSize FirstSize(560, 720);

QString Millimetres(double edge) {
  return QString::number(std::floor(edge * 100) / 100, 'f', 2)
      .remove(QRegularExpression("\\.?0+$"));
}

}  // namespace

TNetWindow::TNetWindow(TFormMain &form) : QWidget(&form, Qt::Window), FForm(form) {
  CreateControls();
  CreateMenu();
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
  OrientationBox->addItems({QStringLiteral("縦"), QStringLiteral("横")});
  TabsBox = new QCheckBox(QStringLiteral("のりしろ"), this);
  TabsBox->setChecked(true);
  FitLabel = new QLabel(this);
  FitLabel->setStyleSheet(QStringLiteral("color: #c00000"));
  View = new TNetView(this);

  auto *edgeLabel = new QLabel(QStringLiteral("辺の長さ"), this);
  edgeLabel->setBuddy(EdgeBox);
  auto *paperLabel = new QLabel(QStringLiteral("用紙"), this);
  paperLabel->setBuddy(PaperBox);
  auto *row = new QHBoxLayout;
  for (QWidget *widget : {static_cast<QWidget *>(edgeLabel), static_cast<QWidget *>(EdgeBox),
                          static_cast<QWidget *>(paperLabel), static_cast<QWidget *>(PaperBox),
                          static_cast<QWidget *>(OrientationBox), static_cast<QWidget *>(TabsBox)})
    row->addWidget(widget);
  row->addStretch();
  auto *column = new QVBoxLayout(this);
  column->addLayout(row);
  column->addWidget(FitLabel);
  column->addWidget(View, 1);

  connect(EdgeBox, &QSpinBox::valueChanged, this, &TNetWindow::LaySheetAgain);
  connect(PaperBox, &QComboBox::currentIndexChanged, this, &TNetWindow::ResetEdge);
  connect(OrientationBox, &QComboBox::currentIndexChanged, this, &TNetWindow::ResetEdge);
  connect(TabsBox, &QCheckBox::toggled, this, &TNetWindow::ResetEdge);
}

void TNetWindow::CreateMenu() {
  FMenu = new QMenu(this);
  CopyAction = AddAction(QStringLiteral("コピー"), QKeySequence::Copy, &TNetWindow::Copy);
  SaveAction = AddAction(QStringLiteral("画像を保存…"), QKeySequence::Save, &TNetWindow::Save);
  PrintAction = AddAction(QStringLiteral("印刷…"), QKeySequence::Print, &TNetWindow::Print);
  View->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(View, &QWidget::customContextMenuRequested, this,
          [this](QPoint place) { FMenu->popup(View->mapToGlobal(place)); });
  auto *menuKey = new QAction(this);
  menuKey->setShortcut(QKeySequence(Qt::Key_Menu));
  addAction(menuKey);
  connect(menuKey, &QAction::triggered, this,
          [this] { FMenu->popup(View->mapToGlobal(View->rect().center())); });
}

QAction *TNetWindow::AddAction(const QString &text, const QKeySequence &keys,
                               void (TNetWindow::*run)()) {
  auto *action = new QAction(text, this);
  action->setShortcut(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  addAction(action);
  FMenu->addAction(action);
  connect(action, &QAction::triggered, this, [this, run] { RunHandler([&] { (this->*run)(); }); });
  return action;
}

QString TNetWindow::Title() const {
  return QStringLiteral("展開図 — ") +
         QString::fromUtf8(FigureName(FFigure.first, static_cast<TFigure>(FFigure.second)));
}

TSheetOptions TNetWindow::Options() const {
  TSheetOptions options;
  options.Paper = static_cast<std::size_t>(std::max(0, PaperBox->currentIndex()));
  options.Landscape = OrientationBox->currentIndex() == 1;
  options.Tabs = TabsBox->isChecked();
  options.PaintCommon = FPaintCommon;
  options.Edge = EdgeBox->value();
  return options;
}

void TNetWindow::Follow() {
  const std::pair figure{FForm.Scene().Solid(), static_cast<int>(FigureOf(FForm.Scene().Mode()))};
  const bool paintCommon = FForm.Scene().PaintCommon();
  if (FNet && figure == FFigure && paintCommon == FPaintCommon) return;
  FPaintCommon = paintCommon;
  if (!FNet || figure != FFigure) {
    FFigure = figure;
    auto found = FNets.find(figure);
    if (found == FNets.end())
      found =
          FNets.emplace(figure, MakeDefaultNet(figure.first, static_cast<TFigure>(figure.second)))
              .first;
    FNet = &found->second;
    setWindowTitle(Title());
    ResetEdge();
    return;
  }
  LaySheetAgain();
}

void TNetWindow::ResetEdge() {
  if (!FNet) return;
  const QSignalBlocker quiet(EdgeBox);
  EdgeBox->setValue(static_cast<int>(DefaultEdge(*FNet, Options())));
  LaySheetAgain();
}

void TNetWindow::LaySheetAgain() {
  if (!FNet) return;
  FSheet = LaySheet(*FNet, Options());
  View->SetSheet(FSheet, Title());
  FitLabel->setVisible(!FSheet.Fits);
  if (!FSheet.Fits)
    FitLabel->setText(
        QStringLiteral("辺の長さ %1 mm "
                       "では展開図が用紙（%2）に収まりません。収まる最大の辺の長さは %3 mm です。")
            .arg(EdgeBox->value())
            .arg(PaperBox->currentText() + QStringLiteral("・") + OrientationBox->currentText())
            .arg(Millimetres(FSheet.LargestEdge)));
}

void TNetWindow::Copy() {
  auto *data = new QMimeData;
  data->setImageData(NetImage(FSheet, Title(), ClipboardDpi));
  data->setData(QStringLiteral("image/svg+xml"), NetSvgDocument(FSheet, Title()));
  QGuiApplication::clipboard()->setMimeData(data);
}

void TNetWindow::Save() {
  const QString suggested =
      QDir(TPictureMenu::LastFolder()).filePath(Title() + QStringLiteral(".pdf"));
  QString filter = PictureFileTypes()[2].Filter;
  const QString chosen =
      QFileDialog::getSaveFileName(this, SaveTitle, suggested, PictureFilters(), &filter);
  if (chosen.isEmpty()) return;
  const QString fileName = WithPictureExtension(chosen, filter);
  TPictureMenu::RememberFolder(fileName);
  SaveTo(fileName);
}

bool TNetWindow::SaveTo(const QString &fileName) {
  TSafeFile file = TSafeFile::FromName(fileName);
  QString error =
      QStringLiteral("ファイル名の拡張子は .png、.svg、.pdf のいずれかにしてください。");
  if (!file.Open()) {
    error = file.ErrorMessage();
  } else if (const std::optional<TPictureFormat> format = PictureFormatOf(fileName)) {
    const TPictureSaveResult saved = SaveNet(FSheet, Title(), *format, DefaultNetDpi, file);
    if (saved) return true;
    error = saved.Reason;
  }
  QMessageBox::warning(this, SaveTitle,
                       QStringLiteral("画像を保存できませんでした。\n%1\n\n詳細: %2")
                           .arg(QDir::toNativeSeparators(fileName), error));
  return false;
}

void TNetWindow::Print() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(NetPageLayout(FSheet));
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(PrintTitle);
  if (dialog.exec() != QDialog::Accepted) return;
  if (!PrintTo(printer))
    QMessageBox::warning(this, PrintTitle, QStringLiteral("印刷できませんでした。"));
}

bool TNetWindow::PrintTo(QPrinter &printer) {
  printer.setDocName(Title());
  return PrintNet(FSheet, Title(), printer);
}
