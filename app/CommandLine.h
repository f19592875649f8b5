#pragma once

#include <QString>
#include <QStringList>

// What the viewer's command line asks for. The viewer takes no arguments of
// its own besides --help and --version; the toolkit's own options (-platform,
// -style …) are left to the application object.
struct TCommandLine {
  enum TRequest { OpenWindow, ShowHelp, ShowVersion, Refuse };
  TRequest Request = OpenWindow;
  // The help, the version line, or for Refuse one line that says what is wrong.
  QString Text;
};

// arguments: the whole command line, the program's name first.
TCommandLine ParseCommandLine(const QStringList &arguments);
