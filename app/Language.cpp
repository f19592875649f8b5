#include "app/Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include "app/ProgramIdentity.h"
#include "platform/ToolkitTranslation.h"

namespace {

const QString LanguageKey = QStringLiteral("interface/language");
// Where the build puts the English translation among the program's resources.
const QString ProgramTranslations = QStringLiteral(":/i18n");

struct TInstalled {
  TLanguage Language = TLanguage::Japanese;
  // Owned by the application object, so it lives as long as the texts it serves.
  QPointer<QTranslator> Program;
};

TInstalled &Installed() {
  static TInstalled installed;
  return installed;
}

void Remove(QPointer<QTranslator> &translator) {
  if (!translator) return;
  QCoreApplication::removeTranslator(translator);
  delete translator;
}

// The program's translation for the locale, installed; none when the
// program has none.
QPointer<QTranslator> InstallProgramTranslation(const QLocale &locale) {
  auto *translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(locale, QStringLiteral("vorlane"), QStringLiteral("_"),
                       ProgramTranslations) &&
      QCoreApplication::installTranslator(translator))
    return translator;
  delete translator;
  return nullptr;
}

QLocale LocaleOf(TLanguage language) {
  return language == TLanguage::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                        : QLocale(QLocale::Japanese, QLocale::Japan);
}

}  // namespace

std::optional<TLanguage> LanguageNamed(const QString &code) {
  if (code == QLatin1String("ja")) return TLanguage::Japanese;
  if (code == QLatin1String("en")) return TLanguage::English;
  return std::nullopt;
}

QString LanguageCode(TLanguage language) {
  return language == TLanguage::English ? QStringLiteral("en") : QStringLiteral("ja");
}

TLanguage RememberedLanguage() {
  const std::unique_ptr<QSettings> settings = ProgramSettings();
  if (!settings) return TLanguage::Japanese;
  return LanguageNamed(settings->value(LanguageKey).toString()).value_or(TLanguage::Japanese);
}

void RememberLanguage(TLanguage language) {
  if (const std::unique_ptr<QSettings> settings = ProgramSettings())
    settings->setValue(LanguageKey, LanguageCode(language));
}

// The program's source texts are Japanese: Japanese needs no translator of
// its own, only the toolkit's. Installing and removing translators sends the
// LanguageChange event to every window.
bool UseLanguage(TLanguage language) {
  TInstalled &installed = Installed();
  Remove(installed.Program);
  installed.Language = language;
  const QLocale locale = LocaleOf(language);
  if (language == TLanguage::English) installed.Program = InstallProgramTranslation(locale);
  return UseToolkitLanguage(locale);
}

TLanguage CurrentLanguage() {
  return Installed().Language;
}
