/*
 * Turns a fixed table of option names into option objects for a command-line parser.
 * ToolkitOptions walks the table in order and builds one QCommandLineOption from each row, and the
 * row's value name decides whether that option takes a value. Declaring another option takes only
 * another row.
 */
#include "platform/ToolkitOptions.h"

#include <QStringList>

namespace {

struct TToolkitOption {
  // Without the leading dash, which QCommandLineOption refuses in a name.
  const char *Name;
  const char *ValueName;  // nullptr for a switch
  // Kept out of the help text, since each option is flagged hidden.
  const char *Description;
};

// Those of the application object, the widgets and the X11 platform.
constexpr TToolkitOption Options[] = {
    {"platform", "name[:options]", "The platform plugin, as QT_QPA_PLATFORM."},
    {"platformpluginpath", "path", "Where to look for platform plugins."},
    {"platformtheme", "theme", "The platform theme."},
    {"plugin", "plugin", "An additional plugin to load."},
    {"qwindowgeometry", "geometry", "The main window's geometry, as WxH+X+Y."},
    {"geometry", "geometry", "The same as -qwindowgeometry (X11)."},
    {"qwindowicon", "icon", "The main window's icon."},
    {"icon", "icon", "The same as -qwindowicon (X11)."},
    {"qwindowtitle", "title", "The main window's title."},
    {"title", "title", "The same as -qwindowtitle (X11)."},
    {"display", "display", "The X display, as DISPLAY (X11)."},
    {"name", "name", "The application's resource name (X11)."},
    {"visual", "id", "The X visual to use (X11)."},
    {"session", "session", "The session to restore."},
    {"style", "style", "The widget style."},
    {"stylesheet", "file", "The style sheet."},
    {"qmljsdebugger", "options", "The QML debugger's options."},
    {"reverse", nullptr, "Lays the window out right to left."},
    {"widgetcount", nullptr, "Prints the number of widgets left at the end."},
    {"nograb", nullptr, "Never grabs the mouse or the keyboard."},
    {"dograb", nullptr, "Grabs the mouse and the keyboard even under a debugger."},
    {"testability", nullptr, "Loads the testability plugin."},
};

}  // namespace

QList<QCommandLineOption> ToolkitOptions() {
  QList<QCommandLineOption> options;
  for (const TToolkitOption &option : Options) {
    QCommandLineOption declared(QString::fromLatin1(option.Name),
                                QString::fromLatin1(option.Description));
    // The value name is what makes the parser expect a value: -style takes the next word as its
    // own, while -reverse, left without one, does not.
    if (option.ValueName) declared.setValueName(QString::fromLatin1(option.ValueName));
    declared.setFlags(QCommandLineOption::HiddenFromHelp);
    options << declared;
  }
  return options;
}
