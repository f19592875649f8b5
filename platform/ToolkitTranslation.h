#pragma once

class QLocale;

// Puts the toolkit's own texts (the file, print and message dialogs'
// buttons and labels) into the locale's language, in place of the language
// put there before, whatever the user's own locale. Returns whether Qt's
// translation for it was found; without one the dialogs speak English.
bool UseToolkitLanguage(const QLocale &locale);
