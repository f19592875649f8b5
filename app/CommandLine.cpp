/*
 * Turns the program's arguments into one TCommandLine, where the first check that applies decides
 * the answer. Toolkit options written with '=' are refused first, then whatever the parser
 * rejects; after that come help, version, stray arguments and the language. So --help wins over a
 * stray argument or a bad --lang value, but not over an unknown option. Nothing is printed here:
 * the text goes back to the caller.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <optional>

#include "app/ProgramIdentity.h"
#include "platform/QuotedText.h"
#include "platform/ToolkitOptions.h"

namespace {

const QString HelpName = QStringLiteral("help");
const QString VersionName = QStringLiteral("version");
const QString LanguageName = QStringLiteral("lang");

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
    // The first 1 is the space before the item, the second the comma or full stop after it. With
    // 60 characters on the line, an item of 17 makes 79 and stays; one of 18 starts a new line.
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
  // Both texts go into one arg call, so a percent sign in the program's name is not taken for a
  // place marker, and each %1 gets the name.
  return QStringLiteral(
             "Usage: %1 [OPTION]...\n"
             "正多面体: a viewer of the five regular polyhedra, with their duals and their\n"
             "semi-regular figures. Choose a solid and a figure on the right of the window;\n"
             "turn the view with the two bars, or by dragging the picture.\n"
             "\n"
             "Dragging the picture with the left button turns the view, about one degree\n"
             "for every three pixels; the wheel over a bar moves it one degree a notch; a\n"
             "bar with the focus takes the arrows (one degree), Page Up and Page Down\n"
             "(three) and Home and End (its ends).\n"
             "\n"
             "The picture's menu (right click on the picture, or the menu key); its keys\n"
             "work anywhere in the window:\n"
             "  コピー       Ctrl+C  the picture to the clipboard, as an image and as SVG\n"
             "  画像を保存…  Ctrl+S  save it as PNG, SVG or PDF, on 水色, 白 or 透明, a PDF\n"
             "                       on A4, A3, B4, B5 or Letter if wished\n"
             "  印刷…        Ctrl+P  print it, on white unless asked otherwise\n"
             "  動画を保存…          save one whole turn of the view as MP4, WebM or GIF\n"
             "\n"
             "  -h, --help       print this text and exit\n"
             "  -v, --version    print the version and exit\n"
             "  --lang LANG      the window's language for this run: ja (Japanese, the\n"
             "                   default whatever the locale) or en (English); the\n"
             "                   picture's menu 言語 / Language chooses it for good\n"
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

TCommandLine Answer(TCommandLine::TRequest request, const QString &text) {
  TCommandLine answer;
  answer.Request = request;
  answer.Text = text;
  return answer;
}

// A toolkit option written with '=' (--platform=offscreen), which the
// toolkit itself would pass over without a word: it takes its value only as
// the next argument.
std::optional<QString> ToolkitOptionWithEquals(const QStringList &arguments) {
  // Starts at 1 to pass over the program's name, which may itself hold a '='.
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString &argument = arguments[i];
    const qsizetype sign = argument.indexOf(u'=');
    if (!argument.startsWith(u'-') || sign < 0) continue;
    QString name = argument.left(sign);
    // Option names are kept without dashes, so --platform and -platform both become platform
    // before the lookup.
    name.remove(0, name.startsWith(QStringLiteral("--")) ? 2 : 1);
    for (const QCommandLineOption &option : ToolkitOptions()) {
      // An option that takes no value is left to the parser, since the advice below would not fit
      // it.
      if (option.valueName().isEmpty() || !option.names().contains(name)) continue;
      return QStringLiteral(
                 "%1: the toolkit's options take their value as the next argument, "
                 "as in -%2 %3")
          .arg(Quoted(argument), name, Escaped(argument.mid(sign + 1)));
    }
  }
  return std::nullopt;
}

}  // namespace

// Single-dash words are long options, as the toolkit reads its own.
TCommandLine ParseCommandLine(const QStringList &arguments) {
  QCommandLineParser parser;
  // By default the parser would read -platform as a cluster of one-letter options, -p, -l and so
  // on.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOption({{QStringLiteral("h"), HelpName}, QString()});
  parser.addOption({{QStringLiteral("v"), VersionName}, QString()});
  parser.addOption({LanguageName, QString(), QStringLiteral("LANG")});
  // The parser must know these too, or it would refuse -platform as unknown and count its value as
  // a stray argument.
  parser.addOptions(ToolkitOptions());

  // Has to be asked separately, because the parser itself accepts name=value and would report no
  // error.
  if (const std::optional<QString> problem = ToolkitOptionWithEquals(arguments))
    return Answer(TCommandLine::Refuse, *problem);
  // parse only reports failure, whereas process would print the message and end the program
  // itself.
  if (!parser.parse(arguments)) return Answer(TCommandLine::Refuse, Escaped(parser.errorText()));
  if (parser.isSet(HelpName)) return Answer(TCommandLine::ShowHelp, HelpText());
  if (parser.isSet(VersionName))
    return Answer(TCommandLine::ShowVersion, ProgramName() + u' ' + ProgramVersion() + u'\n');
  if (!parser.positionalArguments().isEmpty())
    return Answer(TCommandLine::Refuse,
                  QStringLiteral("unexpected argument %1.")
                      .arg(Quoted(parser.positionalArguments().constFirst())));
  TCommandLine request;
  if (parser.isSet(LanguageName)) {
    // If --lang is given more than once, the last value counts.
    const QString code = parser.value(LanguageName);
    request.Language = LanguageNamed(code);
    if (!request.Language)
      return Answer(TCommandLine::Refuse,
                    QStringLiteral("--lang: %1 is not a language of the viewer; use ja or en.")
                        .arg(Quoted(code)));
  }
  // Request is still OpenWindow here, and Language stays empty unless --lang named one.
  return request;
}
