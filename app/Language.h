#pragma once

#include <QString>
#include <optional>

// The languages the viewer speaks: Japanese, its own, whatever the locale,
// and English when asked for (vorlane --lang en, or the picture's menu).
enum class TLanguage { Japanese, English };

// "ja" or "en", as --lang and the settings file write them; anything else
// is none.
std::optional<TLanguage> LanguageNamed(const QString &code);
QString LanguageCode(TLanguage language);

// The language the menu chose last; Japanese when none was chosen or the
// settings file holds anything else.
TLanguage RememberedLanguage();
void RememberLanguage(TLanguage language);

// Puts the program's texts and the toolkit's own (its file, print and message
// dialogs) into the language. Every window then gets the toolkit's
// LanguageChange event and sets its texts again. Returns whether Qt's own
// translation was found; without it the toolkit's dialogs speak English.
bool UseLanguage(TLanguage language);
TLanguage CurrentLanguage();
