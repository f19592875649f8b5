/*
 * Offers the picture's choices in the save and print dialogs and keeps those of saving in the
 * program's settings. The widgets are set from an options object before their signals are
 * connected; from then on each change is written straight into that object through a reference, so
 * the object must outlive the widgets. Remembered and Remember share the same keys, and without a
 * settings store the defaults stand. Nothing is stored until Remember is called.
 */
#include "app/HandoutOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QSettings>

#include "app/PaperSheet.h"
#include "app/ProgramIdentity.h"

namespace {

// Remembered reads and Remember writes under these names; renaming one forgets the choice stored
// there.
const QString BackgroundKey = QStringLiteral("save/background");
const QString PaperKey = QStringLiteral("save/paper");
const QString LandscapeKey = QStringLiteral("save/landscape");
const QString CaptionKey = QStringLiteral("save/caption");

// The dialogs' texts, in the language in use.
QString Tr(const char *text) {
  return QCoreApplication::translate("HandoutOptions", text);
}

QString CaptionText() {
  return Tr(QT_TRANSLATE_NOOP("HandoutOptions", "図の名前と角度を下に書く"));
}

QString BackgroundLabel() {
  return Tr(QT_TRANSLATE_NOOP("HandoutOptions", "背景:"));
}

struct TBackgroundItem {
  TBackgroundChoice Choice;
  const char *Text;
};

// Also the list of values Remembered accepts, so a choice left out here would not be read back
// from the settings.
const TBackgroundItem BackgroundItems[] = {
    {TBackgroundChoice::Window, QT_TRANSLATE_NOOP("HandoutOptions", "水色")},
    {TBackgroundChoice::White, QT_TRANSLATE_NOOP("HandoutOptions", "白")},
    {TBackgroundChoice::Transparent, QT_TRANSLATE_NOOP("HandoutOptions", "透明")},
};

// Each item carries its choice as data, so ChoiceOf does not depend on an item's place, even when
// the transparent item is left out.
QComboBox *NewBackgroundBox(TBackgroundChoice current, bool withTransparent) {
  auto *box = new QComboBox;
  box->setObjectName(QStringLiteral("background"));
  for (const TBackgroundItem &item : BackgroundItems) {
    if (item.Choice == TBackgroundChoice::Transparent && !withTransparent) continue;
    box->addItem(Tr(item.Text), static_cast<int>(item.Choice));
  }
  // findData gives -1 for a choice that is not offered, such as Transparent in a print; the first
  // item is shown then.
  box->setCurrentIndex(std::max(0, box->findData(static_cast<int>(current))));
  return box;
}

TBackgroundChoice ChoiceOf(const QComboBox &box) {
  return static_cast<TBackgroundChoice>(box.currentData().toInt());
}

}  // namespace

std::optional<QColor> BackgroundColour(TBackgroundChoice choice) {
  switch (choice) {
    case TBackgroundChoice::Window:
      break;
    case TBackgroundChoice::White:
      return QColor(Qt::white);
    case TBackgroundChoice::Transparent:
      return QColor(Qt::transparent);
  }
  return std::nullopt;
}

// A settings file holds text: anything it holds that is not one of the
// choices is the default.
TSaveOptions TSaveOptions::Remembered() {
  TSaveOptions options;
  const std::unique_ptr<QSettings> stored = ProgramSettings();
  if (!stored) return options;
  const QSettings &settings = *stored;
  // A missing or unreadable value converts to 0, which is Window's number. A number that matches
  // no item, such as 7, leaves the default in place.
  const int background = settings.value(BackgroundKey).toInt();
  for (const TBackgroundItem &item : BackgroundItems) {
    if (static_cast<int>(item.Choice) == background) options.Background = item.Choice;
  }
  options.Paper = PaperNamed(settings.value(PaperKey).toString().toStdString());
  options.Landscape = settings.value(LandscapeKey).toBool();
  options.Caption = settings.value(CaptionKey).toBool();
  return options;
}

void TSaveOptions::Remember() const {
  const std::unique_ptr<QSettings> settings = ProgramSettings();
  if (!settings) return;
  settings->setValue(BackgroundKey, static_cast<int>(Background));
  // Stored by name, not index, so a change in the order of Papers does not turn one paper into
  // another.
  settings->setValue(PaperKey, Paper ? QString::fromUtf8(Papers[*Paper].Name) : QString());
  settings->setValue(LandscapeKey, Landscape);
  settings->setValue(CaptionKey, Caption);
}

// Qt's own file dialog lays its rows out in a grid: the choices go below,
// label and control in its two columns, as its own rows are.
void AddSaveOptionRows(QFileDialog &dialog, TSaveOptions &options) {
  // Only Qt's own dialog has a grid to add rows to, so this comes before the layout is asked for.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  auto *grid = qobject_cast<QGridLayout *>(dialog.layout());
  if (!grid) return;

  QComboBox *background = NewBackgroundBox(options.Background, true);
  QObject::connect(background, &QComboBox::currentIndexChanged, &dialog,
                   [&options, background] { options.Background = ChoiceOf(*background); });

  auto *paper = new QComboBox;
  paper->setObjectName(QStringLiteral("paper"));
  paper->addItem(Tr(QT_TRANSLATE_NOOP("HandoutOptions", "図の大きさ")));
  for (const TPaper &sheet : Papers) paper->addItem(QString::fromUtf8(sheet.Name));
  // The first item is the picture's own size, so a paper's item is one past its index.
  if (options.Paper) paper->setCurrentIndex(static_cast<int>(*options.Paper) + 1);
  auto *landscape = new QCheckBox(Tr(QT_TRANSLATE_NOOP("HandoutOptions", "横向き")));
  landscape->setObjectName(QStringLiteral("landscape"));
  landscape->setChecked(options.Landscape);
  auto *caption = new QCheckBox(CaptionText());
  caption->setObjectName(QStringLiteral("caption"));
  caption->setChecked(options.Caption);
  const auto paperChanged = [&options, paper, landscape, caption] {
    const int item = paper->currentIndex();
    // Item 0 gives no paper, and item 3 gives Papers[2].
    options.Paper = item > 0 ? std::optional(static_cast<std::size_t>(item - 1)) : std::nullopt;
    landscape->setEnabled(options.Paper.has_value());
    caption->setEnabled(options.Paper.has_value());
  };
  // Run once by hand, since the index set above reached no handler: landscape and caption start
  // enabled only with a paper. Disabling them leaves their marks and their values in options as
  // they are.
  paperChanged();
  QObject::connect(paper, &QComboBox::currentIndexChanged, &dialog, paperChanged);
  QObject::connect(landscape, &QCheckBox::toggled, &dialog,
                   [&options](bool on) { options.Landscape = on; });
  QObject::connect(caption, &QCheckBox::toggled, &dialog,
                   [&options](bool on) { options.Caption = on; });

  // rowCount is the first row below the dialog's own. A label shares its control's row, so row
  // moves on only after the control.
  int row = grid->rowCount();
  grid->addWidget(new QLabel(BackgroundLabel()), row, 0);
  grid->addWidget(background, row++, 1);
  grid->addWidget(new QLabel(Tr(QT_TRANSLATE_NOOP("HandoutOptions", "PDF の用紙:"))), row, 0);
  grid->addWidget(paper, row++, 1);
  grid->addWidget(landscape, row++, 1);
  grid->addWidget(caption, row, 1);
}

// The window title serves as the tab's name in the print dialog. The tab has no parent yet, so the
// caller must hand it to one or delete it.
QWidget *NewPrintOptionsTab(TPrintOptions &options) {
  auto *tab = new QWidget;
  tab->setWindowTitle(Tr(QT_TRANSLATE_NOOP("HandoutOptions", "図")));
  auto *form = new QFormLayout(tab);
  QComboBox *background = NewBackgroundBox(options.Background, false);
  QObject::connect(background, &QComboBox::currentIndexChanged, tab,
                   [&options, background] { options.Background = ChoiceOf(*background); });
  auto *caption = new QCheckBox(CaptionText());
  caption->setObjectName(QStringLiteral("caption"));
  caption->setChecked(options.Caption);
  QObject::connect(caption, &QCheckBox::toggled, tab,
                   [&options](bool on) { options.Caption = on; });
  form->addRow(BackgroundLabel(), background);
  form->addRow(caption);
  return tab;
}
