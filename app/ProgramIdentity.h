#pragma once

#include <QIcon>
#include <QSettings>
#include <QString>
#include <memory>

// How the viewer names itself: its command, its version (the project's) and
// the name of its desktop entry without ".desktop", which ties its window to
// the entry in the desktop's menu and task bar.
QString ProgramName();
QString ProgramVersion();
QString ProgramDesktopId();
// The main window's caption in the language in use, which also titles every
// file of its picture.
QString WindowCaption();

// The viewer's icon: the icon theme's, as installed, or else the one built
// into the program.
QIcon ProgramIcon();

// The file the viewer remembers its settings in:
// ~/.config/vorlane/vorlane.conf; none when it is too large to be ours or
// cannot be read, and then the defaults hold and the file is left alone.
std::unique_ptr<QSettings> ProgramSettings();
