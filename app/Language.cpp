#include "app/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include "app/ProgramIdentity.h"

namespace {

const QString LanguageKey = QStringLiteral("interface/language");
// Where the build puts the English translation among the program's resources.
const QString ProgramTranslations = QStringLiteral(":/i18n");

struct TInstalled {
  TLanguage Language = TLanguage::Japanese;
  // Owned by the application object, so they live as long as the texts they serve.
  QPointer<QTranslator> Program;
  QPointer<QTranslator> Toolkit;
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

// A translator of the file prefix_locale.qm in folder, installed; none when
// there is no such file.
QPointer<QTranslator> Install(const QLocale &locale, const QString &prefix, const QString &folder) {
  auto *translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(locale, prefix, QStringLiteral("_"), folder) &&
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
  return LanguageNamed(ProgramSettings().value(LanguageKey).toString())
      .value_or(TLanguage::Japanese);
}

void RememberLanguage(TLanguage language) {
  ProgramSettings().setValue(LanguageKey, LanguageCode(language));
}

// The program's source texts are Japanese: Japanese needs no translator of
// its own, only the toolkit's. Installing and removing translators sends the
// LanguageChange event to every window.
void UseLanguage(TLanguage language) {
  TInstalled &installed = Installed();
  Remove(installed.Program);
  Remove(installed.Toolkit);
  installed.Language = language;
  const QLocale locale = LocaleOf(language);
  installed.Toolkit =
      Install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (language == TLanguage::English)
    installed.Program = Install(locale, QStringLiteral("vorlane"), ProgramTranslations);
}

TLanguage CurrentLanguage() {
  return Installed().Language;
}
