#pragma once

#include <QCommandLineOption>
#include <QList>

// The toolkit's own command-line options (-platform, -style, -reverse …),
// which the application object takes from the command line. A program that
// reads its arguments before the application object exists declares them,
// so that they are not refused as unknown; they are hidden from its help.
// They are meant for a parser that reads single-dash words as long options,
// as the toolkit does.
QList<QCommandLineOption> ToolkitOptions();
