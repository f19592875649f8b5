#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "app/CommandLine.h"
#include "app/FigureBlock.h"
#include "app/HandoutOptions.h"
#include "app/Language.h"
#include "app/LanguageMenu.h"
#include "app/NetWindow.h"
#include "app/PictureMenu.h"
#include "app/VorlaneU.h"
#include "drawing/MyImage.h"
#include "harness/FirstPicture.h"
#include "harness/ViewChoice.h"
#include "platform/CheckListBox.h"
#include "platform/ImageView.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"
#include "platform/TrackBar.h"
#include "support/ModalAnswer.h"

// The interface in Japanese and in English: --lang, the menu 言語 that
// switches the live windows, and every text the user can meet, walked widget
// by widget and read back from the dialogs as they open.
namespace {

constexpr int ProcessTimeoutMs = 60000;
const QString RenderProgram = QStringLiteral(VORLANE_RENDER_PATH);
const QString TranslationFile = QStringLiteral(VORLANE_TRANSLATION_FILE);

// Kana, ideographs, and the full-width forms and punctuation of Japanese text.
bool IsJapanese(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 0x3000 && u <= 0x30ff) || (u >= 0x3400 && u <= 0x9fff) ||
         (u >= 0xff00 && u <= 0xffef);
}

bool HasJapanese(const QString &text) {
  return std::any_of(text.begin(), text.end(), IsJapanese);
}

// The words in Latin letters that are not names both languages write alike:
// the formats, the papers, the unit, the language's own name and the panel's
// stored caption.
QStringList EnglishWords(const QString &text) {
  static const QSet<QString> names = {
      QStringLiteral("PNG"),     QStringLiteral("SVG"),     QStringLiteral("PDF"),
      QStringLiteral("MP4"),     QStringLiteral("WebM"),    QStringLiteral("GIF"),
      QStringLiteral("png"),     QStringLiteral("svg"),     QStringLiteral("pdf"),
      QStringLiteral("mp4"),     QStringLiteral("webm"),    QStringLiteral("gif"),
      QStringLiteral("A3"),      QStringLiteral("A4"),      QStringLiteral("B4"),
      QStringLiteral("B5"),      QStringLiteral("Letter"),  QStringLiteral("mm"),
      QStringLiteral("English"), QStringLiteral("PanelIdo")};
  // The keys' names, as their caps print them on a Japanese keyboard too.
  static const QSet<QString> keys = {QStringLiteral("PgDown"), QStringLiteral("PgUp")};
  static const QRegularExpression word(QStringLiteral("[A-Za-z][A-Za-z0-9]*"));
  QStringList words;
  for (const QRegularExpressionMatch &match : word.globalMatch(text)) {
    if (!names.contains(match.captured()) && !keys.contains(match.captured()))
      words << match.captured();
  }
  return words;
}

void AddActionTexts(const QAction *action, QStringList &texts) {
  texts << action->text() << action->toolTip() << action->statusTip();
  if (const QMenu *menu = action->menu()) {
    texts << menu->title();
    for (const QAction *item : menu->actions()) AddActionTexts(item, texts);
  }
}

// Every text a widget shows or speaks: its caption, title, items, tooltip
// and its actions' texts.
void AddWidgetTexts(const QWidget *widget, QStringList &texts) {
  texts << widget->windowTitle() << widget->toolTip() << widget->accessibleName();
  if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) texts << button->text();
  if (const auto *label = qobject_cast<const QLabel *>(widget)) texts << label->text();
  if (const auto *group = qobject_cast<const QGroupBox *>(widget)) texts << group->title();
  if (const auto *panel = qobject_cast<const TPanel *>(widget)) texts << panel->Caption();
  if (const auto *menu = qobject_cast<const QMenu *>(widget)) texts << menu->title();
  if (const auto *box = qobject_cast<const QComboBox *>(widget)) {
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
  }
  if (const auto *list = qobject_cast<const QListWidget *>(widget)) {
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  }
  if (const auto *spin = qobject_cast<const QSpinBox *>(widget))
    texts << spin->prefix() << spin->suffix();
  for (const QAction *action : widget->actions()) AddActionTexts(action, texts);
}

QStringList TextsOf(const QList<QWidget *> &widgets) {
  QStringList texts;
  for (const QWidget *widget : widgets) AddWidgetTexts(widget, texts);
  texts.removeAll(QString());
  return texts;
}

// A window and every widget in it, its menus and the net window included.
QStringList TextsOf(QWidget &window) {
  QList<QWidget *> widgets = window.findChildren<QWidget *>();
  widgets.prepend(&window);
  return TextsOf(widgets);
}

// The languages' own names stay as they are in both.
const QString JapaneseName = QStringLiteral("日本語");

void ExpectEnglish(const QStringList &texts, const char *where) {
  for (const QString &text : texts) {
    if (text == JapaneseName) continue;
    EXPECT_FALSE(HasJapanese(text)) << where << ": \"" << text.toStdString() << "\"";
  }
}

void ExpectJapanese(const QStringList &texts, const char *where) {
  for (const QString &text : texts) {
    EXPECT_TRUE(EnglishWords(text).isEmpty()) << where << ": \"" << text.toStdString() << "\" has "
                                              << EnglishWords(text).join(u' ').toStdString();
  }
}

void Expect(TLanguage language, const QStringList &texts, const char *where) {
  ASSERT_FALSE(texts.isEmpty()) << where;
  if (language == TLanguage::English)
    ExpectEnglish(texts, where);
  else
    ExpectJapanese(texts, where);
}

// The windows set their texts on the toolkit's LanguageChange event, which
// it posts.
void Settle() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

struct TParseCase {
  const char *Name;
  QStringList Arguments;
  TCommandLine::TRequest Request;
  std::optional<TLanguage> Language;
};

class LanguageOption : public testing::TestWithParam<TParseCase> {};

TEST_P(LanguageOption, ParsesAsTheTableSays) {
  const TParseCase &row = GetParam();
  const TCommandLine parsed =
      ParseCommandLine(QStringList{QStringLiteral("vorlane")} + row.Arguments);
  EXPECT_EQ(parsed.Request, row.Request) << parsed.Text.toStdString();
  EXPECT_EQ(parsed.Language, row.Language);
  if (row.Request == TCommandLine::Refuse) {
    EXPECT_FALSE(parsed.Text.contains(u'\n')) << "one line";
    EXPECT_TRUE(parsed.Text.contains(QStringLiteral("lang"))) << parsed.Text.toStdString();
  }
}

const QString Lang = QStringLiteral("--lang");

INSTANTIATE_TEST_SUITE_P(
    Table, LanguageOption,
    testing::Values(
        TParseCase{"None", {}, TCommandLine::OpenWindow, std::nullopt},
        TParseCase{
            "English", {Lang, QStringLiteral("en")}, TCommandLine::OpenWindow, TLanguage::English},
        TParseCase{"Japanese",
                   {Lang, QStringLiteral("ja")},
                   TCommandLine::OpenWindow,
                   TLanguage::Japanese},
        TParseCase{"WithEquals",
                   {QStringLiteral("--lang=en")},
                   TCommandLine::OpenWindow,
                   TLanguage::English},
        TParseCase{"SingleDash",
                   {QStringLiteral("-lang"), QStringLiteral("en")},
                   TCommandLine::OpenWindow,
                   TLanguage::English},
        TParseCase{"BesideAToolkitOption",
                   {QStringLiteral("-style"), QStringLiteral("fusion"), Lang, QStringLiteral("en")},
                   TCommandLine::OpenWindow,
                   TLanguage::English},
        TParseCase{"Unknown", {Lang, QStringLiteral("fr")}, TCommandLine::Refuse, std::nullopt},
        TParseCase{"Capitals", {Lang, QStringLiteral("EN")}, TCommandLine::Refuse, std::nullopt},
        TParseCase{"Locale", {Lang, QStringLiteral("en_US")}, TCommandLine::Refuse, std::nullopt},
        TParseCase{"Empty", {QStringLiteral("--lang=")}, TCommandLine::Refuse, std::nullopt},
        TParseCase{"Missing", {Lang}, TCommandLine::Refuse, std::nullopt},
        TParseCase{
            "Markup", {Lang, QStringLiteral("<b>en</b>")}, TCommandLine::Refuse, std::nullopt},
        TParseCase{"HelpFirst",
                   {QStringLiteral("--help"), Lang, QStringLiteral("en")},
                   TCommandLine::ShowHelp,
                   std::nullopt}),
    [](const testing::TestParamInfo<TParseCase> &info) { return info.param.Name; });

// Every text of the translation file is translated, into English, keeping
// its places for numbers and names, and the program's built-in translation
// gives exactly those texts.
TEST(Translation, EveryTextIsEnglishInTheBuiltInTranslation) {
  QFile file(TranslationFile);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << TranslationFile.toStdString();
  UseLanguage(TLanguage::English);
  QXmlStreamReader xml(&file);
  QString context, source;
  int messages = 0;
  const QRegularExpression places(QStringLiteral("%\\d"));
  const auto placesOf = [&](const QString &text) {
    QStringList found;
    for (const QRegularExpressionMatch &match : places.globalMatch(text)) found << match.captured();
    found.sort();
    return found;
  };
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("source")) {
      source = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation")) {
      const QString type = xml.attributes().value(QLatin1String("type")).toString();
      const QString translation = xml.readElementText();
      if (type == QLatin1String("vanished") || type == QLatin1String("obsolete")) continue;
      ++messages;
      SCOPED_TRACE(context.toStdString() + ": " + source.toStdString());
      EXPECT_TRUE(type.isEmpty()) << "unfinished";
      EXPECT_FALSE(translation.isEmpty());
      EXPECT_FALSE(HasJapanese(translation)) << translation.toStdString();
      EXPECT_EQ(placesOf(translation), placesOf(source));
      EXPECT_EQ(
          QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData()),
          translation);
    }
  }
  UseLanguage(TLanguage::Japanese);
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_GT(messages, 0);
}

class LanguageWindow : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FFolder.isValid());
    // The remembered language goes to a settings file of the test's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(FFolder.filePath(QStringLiteral("config"))));
    UseLanguage(TLanguage::Japanese);
    FForm = harness::OpenViewer();
    harness::ChooseView(*FForm, {3, 2, true, true, 30, -135});
    // The harness sets the controls without their click signals, which the
    // figure block follows.
    FForm->FigureBlock()->Update();
    FMenu = FForm->PictureMenu();
    FMenu->OpenNet();
  }
  void TearDown() override {
    FForm.reset();
    UseLanguage(TLanguage::Japanese);
  }

  void Choose(TLanguage language) {
    QAction *item = language == TLanguage::English ? FMenu->LanguageMenu->EnglishAction
                                                   : FMenu->LanguageMenu->JapaneseAction;
    item->trigger();
    Settle();
  }

  // The state the controls hold and the picture they show.
  struct TShown {
    TControlChoices Choices;
    QImage Picture;
    bool operator==(const TShown &) const = default;
  };
  TShown Shown() const {
    return {{FForm->RadioGroupN->ItemIndex(), FForm->RadioGroupOption->ItemIndex(),
             FForm->CheckListBoxDraw->Checked(0), FForm->CheckListBoxDraw->Checked(1),
             FForm->TrackBarIdo->Position(), FForm->TrackBarKdo->Position()},
            SharedImage(*FForm->Image()).copy()};
  }

  QTemporaryDir FFolder;
  std::unique_ptr<TFormMain> FForm;
  TPictureMenu *FMenu = nullptr;
};

// The menu's choice takes effect at once in both windows, keeps the view
// and the picture, is remembered, and going back gives every Japanese text
// exactly as it was.
TEST_F(LanguageWindow, MenuSwitchesTheLiveWindowsAndBack) {
  const QStringList japanese = TextsOf(*FForm);
  Expect(TLanguage::Japanese, japanese, "the Japanese window");
  EXPECT_TRUE(japanese.contains(QStringLiteral("正多面体")));
  EXPECT_TRUE(FMenu->LanguageMenu->JapaneseAction->isChecked());
  const TShown before = Shown();

  Choose(TLanguage::English);
  EXPECT_EQ(CurrentLanguage(), TLanguage::English);
  EXPECT_EQ(RememberedLanguage(), TLanguage::English);
  const QStringList english = TextsOf(*FForm);
  Expect(TLanguage::English, english, "the English window");
  EXPECT_EQ(FForm->windowTitle(), QStringLiteral("Regular Polyhedra"));
  EXPECT_EQ(FMenu->NetWindow()->windowTitle(), QStringLiteral("Net — Icosidodecahedron"));
  EXPECT_EQ(FMenu->LanguageMenu->title(), QStringLiteral("Language"));
  EXPECT_TRUE(FMenu->LanguageMenu->EnglishAction->isChecked());
  EXPECT_FALSE(FMenu->LanguageMenu->JapaneseAction->isChecked());
  EXPECT_TRUE(Shown() == before) << "the language changed the view or the picture";

  Choose(TLanguage::Japanese);
  EXPECT_EQ(RememberedLanguage(), TLanguage::Japanese);
  EXPECT_EQ(TextsOf(*FForm), japanese);
  EXPECT_TRUE(Shown() == before);
}

// What the check list says follows the language; a later change of the
// figure shows its name in the language in use.
TEST_F(LanguageWindow, TextsMadeAfterTheSwitchAreInTheLanguageToo) {
  Choose(TLanguage::English);
  harness::ChooseView(*FForm, {0, 3, false, true, -15, 75});
  EXPECT_EQ(FMenu->NetWindow()->windowTitle(), QStringLiteral("Net — Truncated tetrahedron"));
  // An edge too long for the paper: the net window says so in red.
  FMenu->NetWindow()->EdgeBox->setValue(900);
  ASSERT_TRUE(FMenu->NetWindow()->FitLabel->isVisibleTo(FMenu->NetWindow()));
  ExpectEnglish({FMenu->NetWindow()->FitLabel->text()}, "the net's fit");
  Expect(TLanguage::English, TextsOf(*FForm), "the English window");
}

// The save dialog's own rows and the print dialog's tab.
TEST_F(LanguageWindow, DialogRowsAndPrintTabFollowTheLanguage) {
  for (const TLanguage language : {TLanguage::English, TLanguage::Japanese}) {
    Choose(language);
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QList<QWidget *> qtOwn = dialog.findChildren<QWidget *>();
    TSaveOptions saveOptions;
    AddSaveOptionRows(dialog, saveOptions);
    QList<QWidget *> ours = dialog.findChildren<QWidget *>();
    ours.removeIf([&](QWidget *widget) { return qtOwn.contains(widget); });
    EXPECT_EQ(ours.size(), 6);
    Expect(language, TextsOf(ours), "the save dialog's rows");

    TPrintOptions printOptions;
    std::unique_ptr<QWidget> tab(NewPrintOptionsTab(printOptions));
    Expect(language, TextsOf(*tab), "the print tab");
  }
}

// A message box and the video's progress dialog, read as they open.
TEST_F(LanguageWindow, MessageAndProgressFollowTheLanguage) {
  for (const TLanguage language : {TLanguage::English, TLanguage::Japanese}) {
    Choose(language);
    // The file's name is the user's, in any letters.
    const QString wrongName = FFolder.filePath(QStringLiteral("picture.txt"));
    QStringList message;
    support::AnswerModal<QMessageBox>(
        [&] { EXPECT_FALSE(FMenu->SaveTo(wrongName)); },
        [&](QMessageBox *box) {
          message << box->windowTitle() << box->text().remove(QDir::toNativeSeparators(wrongName));
          box->close();
        });
    Expect(language, message, "the save's message box");

    // Read while the frames are drawn, each through the longitude bar.
    QStringList progress;
    const QMetaObject::Connection reading =
        QObject::connect(FForm->TrackBarKdo, &TTrackBar::valueChanged, [&] {
          QProgressDialog *dialog = FForm->findChild<QProgressDialog *>();
          if (!dialog || !progress.isEmpty()) return;
          progress << TextsOf(*dialog) << dialog->labelText();
        });
    TTurn turn;
    turn.Step = 30;
    EXPECT_TRUE(FMenu->SaveVideoTo(FFolder.filePath(QStringLiteral("turn.gif")), turn));
    QObject::disconnect(reading);
    Expect(language, progress, "the video's progress");
  }
}

// The figure block keeps its place: where the Japanese block shows, at the
// stored size, so does the English one, for every figure with the body
// beside it, its longest.
TEST_F(LanguageWindow, FigureBlockFitsInEitherLanguage) {
  for (const TLanguage language : {TLanguage::Japanese, TLanguage::English}) {
    Choose(language);
    for (int solid = 0; solid < 5; ++solid) {
      for (int option = 0; option < 4; ++option) {
        harness::ChooseView(*FForm, {solid, option, true, true, -15, 75});
        FForm->FigureBlock()->Update();
        EXPECT_TRUE(FForm->FigureBlock()->isVisibleTo(FForm.get()))
            << LanguageCode(language).toStdString() << " " << solid << " " << option << ": "
            << FForm->FigureBlock()->text().toStdString();
      }
    }
  }
}

// Language never changes a pixel: the English window draws vorlane-render's
// pictures.
TEST_F(LanguageWindow, EnglishWindowDrawsVorlaneRendersPictures) {
  Choose(TLanguage::English);
  struct TView {
    TControlChoices Choice;
    const char *Arguments;
  };
  for (const TView &view : {TView{{4, 3, false, true, -15, 75}, ""},
                            TView{{1, 1, true, true, -90, 0},
                                  "--solid 2 --option 1 --body-edges --latitude -90 "
                                  "--longitude 0"}}) {
    harness::ChooseView(*FForm, view.Choice);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("out.png"));
    QProcess render;
    render.start(RenderProgram, QString::fromLatin1(view.Arguments).split(u' ', Qt::SkipEmptyParts)
                                    << QStringLiteral("-o") << file);
    ASSERT_TRUE(render.waitForFinished(ProcessTimeoutMs));
    ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    EXPECT_TRUE(QImage(file).convertToFormat(QImage::Format_RGB32) ==
                SharedImage(*FForm->Image()).convertToFormat(QImage::Format_RGB32))
        << view.Arguments;
  }
}

}  // namespace
