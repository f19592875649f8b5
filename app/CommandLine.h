#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "app/Language.h"

// What the viewer's command line asks for. The viewer's own options are
// --help, --version and --lang; the toolkit's own options (-platform,
// -style …) are left to the application object.
struct TCommandLine {
  enum TRequest { OpenWindow, ShowHelp, ShowVersion, Refuse };
  TRequest Request = OpenWindow;
  // The help, the version line, or for Refuse one line that says what is wrong.
  QString Text;
  // The interface's language for this run, when --lang names one; else the
  // one the menu chose last.
  std::optional<TLanguage> Language;
};

// arguments: the whole command line, the program's name first.
TCommandLine ParseCommandLine(const QStringList &arguments);
