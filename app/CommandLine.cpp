#include "app/CommandLine.h"

#include <QCommandLineParser>

#include "app/ProgramIdentity.h"
#include "platform/ToolkitOptions.h"

namespace {

const QString HelpName = QStringLiteral("help");
const QString VersionName = QStringLiteral("version");

constexpr qsizetype HelpWidth = 79;

// The toolkit's options as the help lists them, "-platform name[:options], …",
// in lines that fit the help's width.
QString ToolkitOptionList() {
  QString list;
  qsizetype lineStart = 0;
  for (const QCommandLineOption &option : ToolkitOptions()) {
    QString item = u'-' + option.names().constFirst();
    if (!option.valueName().isEmpty()) item += u' ' + option.valueName();
    if (!list.isEmpty()) list += u',';
    if (list.size() - lineStart + 1 + item.size() + 1 > HelpWidth) {
      list += u'\n';
      lineStart = list.size();
    } else if (!list.isEmpty()) {
      list += u' ';
    }
    list += item;
  }
  return list;
}

QString HelpText() {
  return QStringLiteral(
             "Usage: %1 [OPTION]...\n"
             "正多面体: a viewer of the five regular polyhedra, with their duals and their\n"
             "semi-regular figures. Choose a solid and a figure on the right of the window;\n"
             "turn the view with the two bars, or by dragging the picture.\n"
             "\n"
             "  -h, --help     print this text and exit\n"
             "  -v, --version  print the version and exit\n"
             "\n"
             "The toolkit's own options are accepted too:\n"
             "%2.\n"
             "\n"
             "The window needs a display; without one, run the viewer under a virtual one:\n"
             "xvfb-run -a %1\n"
             "\n"
             "Exit status: 0 the window was closed, 1 no display could be opened, 2 bad\n"
             "arguments.\n")
      .arg(ProgramName(), ToolkitOptionList());
}

}  // namespace

// Single-dash words are long options, as the toolkit reads its own.
TCommandLine ParseCommandLine(const QStringList &arguments) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOption({{QStringLiteral("h"), HelpName}, QString()});
  parser.addOption({{QStringLiteral("v"), VersionName}, QString()});
  parser.addOptions(ToolkitOptions());

  if (!parser.parse(arguments)) return {TCommandLine::Refuse, parser.errorText()};
  if (parser.isSet(HelpName)) return {TCommandLine::ShowHelp, HelpText()};
  if (parser.isSet(VersionName))
    return {TCommandLine::ShowVersion, ProgramName() + u' ' + ProgramVersion() + u'\n'};
  if (!parser.positionalArguments().isEmpty())
    return {
        TCommandLine::Refuse,
        QStringLiteral("unexpected argument '%1'.").arg(parser.positionalArguments().constFirst())};
  return {};
}
