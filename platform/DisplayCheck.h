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
// Wayland display when its socket accepts a connection. An X server that
// accepts the connection but does not answer within a second or two (one
// stopped, or anything else listening on its port) is not reachable.
// Platforms that need no display server (offscreen, minimal, VNC, frame
// buffers) always count as reachable; a platform this Qt has no plugin for
// never does, since the toolkit would end the process on it.
struct TDisplayCheck {
  bool Reachable = true;
  // Whether the toolkit has a plugin for one of the platforms asked for.
  bool PlatformKnown = true;
  // When not reachable: what is missing, in a few words ("DISPLAY is not set").
  QString Problem;
};

// arguments: the program's command line, its name first.
TDisplayCheck CheckDisplay(const QStringList &arguments);
