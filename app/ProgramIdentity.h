#pragma once

#include <QString>

// How the viewer names itself: its command, its version (the project's) and
// the name of its desktop entry without ".desktop", which ties its window to
// the entry in the desktop's menu and task bar.
QString ProgramName();
QString ProgramVersion();
QString ProgramDesktopId();
