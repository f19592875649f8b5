#pragma once

#include <QString>
#include <QStringList>

// Whether the toolkit will find a display to open its windows on. Asked
// before the application object exists: the toolkit ends the process when it
// finds none, without a word the user can act on.
//
// The platform comes from the -platform argument, else from QT_QPA_PLATFORM,
// else it is X11 (or Wayland in a Wayland session). An X display, from the
// -display argument or DISPLAY, is reachable when a connection to it opens; a
// Wayland display when its socket accepts a connection. Platforms that need
// no display server (offscreen, minimal, VNC, frame buffers) always count as
// reachable.
struct TDisplayCheck {
  bool Reachable = true;
  // When not reachable: what is missing, in a few words ("DISPLAY is not set").
  QString Problem;
};

// arguments: the program's command line, its name first.
TDisplayCheck CheckDisplay(const QStringList &arguments);
