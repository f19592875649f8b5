#pragma once

class QCoreApplication;

// Makes the toolkit's own texts (the file, print and message dialogs'
// buttons and labels) Japanese, as every text of the program is, whatever
// the user's locale. Returns whether Qt's Japanese translation was found; the
// dialogs stay in English without it.
bool LoadToolkitJapanese(QCoreApplication &application);
