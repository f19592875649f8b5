#include "tools/RenderOptions.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace {

struct TNamedValue {
  const char *Name;
  int Value;
};

const TNamedValue SolidNames[] = {
    {"tetrahedron", 1}, {"hexahedron", 2},   {"cube", 2},
    {"octahedron", 3},  {"dodecahedron", 4}, {"icosahedron", 5},
};

const TNamedValue OptionNames[] = {
    {"body", fgBody},
    {"dual", fgDual},
    {"midpoint", fgMidpoints},
    {"truncated", fgTruncated},
};

const QString OutputSuffix = QStringLiteral(".png");

// One option as written on the command line: its name and, when it came as
// --name=value, the value after the sign.
struct TArgument {
  QString Name;
  std::optional<QString> AttachedValue;
};

TArgument SplitArgument(const QString &argument) {
  const qsizetype sign = argument.indexOf(QLatin1Char('='));
  if (!argument.startsWith(QLatin1String("--")) || sign < 0) return {argument, std::nullopt};
  return {argument.left(sign), argument.mid(sign + 1)};
}

// Only plain decimal integers: no blanks, no fractions, no base prefixes.
bool IsDecimal(const QString &text) {
  static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
  return decimal.match(text).hasMatch();
}

// A decimal integer; none when it does not fit an int.
std::optional<int> ParseInteger(const QString &text) {
  bool ok = false;
  const int value = text.toInt(&ok, 10);
  if (!ok) return std::nullopt;
  return value;
}

bool InRange(const std::optional<int> &value, int lo, int hi) {
  return value && *value >= lo && *value <= hi;
}

QString Quoted(const QString &text) {
  return QLatin1Char('\'') + text + QLatin1Char('\'');
}

QString RangeText(int lo, int hi) {
  return QStringLiteral("%1..%2").arg(lo).arg(hi);
}

// A whole number within lo..hi, or a name from the table when one is given.
template <std::size_t N>
std::optional<QString> ReadChoice(const QString &option, const QString &text, int lo, int hi,
                                  const TNamedValue (&names)[N], int &value) {
  for (const TNamedValue &named : names) {
    if (text.compare(QLatin1String(named.Name), Qt::CaseInsensitive) == 0) {
      value = named.Value;
      return std::nullopt;
    }
  }
  const std::optional<int> number = IsDecimal(text) ? ParseInteger(text) : std::nullopt;
  if (!InRange(number, lo, hi))
    return QStringLiteral("%1: %2 is not a number in %3 nor one of its names")
        .arg(option, Quoted(text), RangeText(lo, hi));
  value = *number;
  return std::nullopt;
}

std::optional<QString> ReadDegrees(const QString &option, const QString &text, int lo, int hi,
                                   int &value) {
  if (!IsDecimal(text))
    return QStringLiteral("%1: %2 is not a whole number").arg(option, Quoted(text));
  const std::optional<int> number = ParseInteger(text);
  if (!InRange(number, lo, hi))
    return QStringLiteral("%1: %2 is outside %3").arg(option, text, RangeText(lo, hi));
  value = *number;
  return std::nullopt;
}

std::optional<QString> ReadSize(const QString &option, const QString &text, QSize &size) {
  static const QRegularExpression widthByHeight(QStringLiteral("^([0-9]+)x([0-9]+)$"));
  const QRegularExpressionMatch match = widthByHeight.match(text);
  if (!match.hasMatch())
    return QStringLiteral("%1: %2 is not a size written WIDTHxHEIGHT, such as %3x%4")
        .arg(option, Quoted(text))
        .arg(StoredSurfaceBounds.width())
        .arg(StoredSurfaceBounds.height());
  const std::optional<int> width = ParseInteger(match.captured(1));
  const std::optional<int> height = ParseInteger(match.captured(2));
  if (!InRange(width, MinSurfaceSide, MaxSurfaceSide) ||
      !InRange(height, MinSurfaceSide, MaxSurfaceSide))
    return QStringLiteral("%1: %2 is outside %3 pixels on a side")
        .arg(option, text, RangeText(MinSurfaceSide, MaxSurfaceSide));
  size = QSize(*width, *height);
  return std::nullopt;
}

std::optional<QString> ReadOutput(const QString &option, const QString &text, QString &output) {
  if (text.isEmpty()) return QStringLiteral("%1: the file name is empty").arg(option);
  if (!text.endsWith(OutputSuffix, Qt::CaseInsensitive) || text.size() == OutputSuffix.size())
    return QStringLiteral("%1: %2 does not name a .png file").arg(option, Quoted(text));
  output = text;
  return std::nullopt;
}

bool TakesValue(const QString &name) {
  static const QStringList valued = {
      QStringLiteral("--solid"),     QStringLiteral("--option"), QStringLiteral("--latitude"),
      QStringLiteral("--longitude"), QStringLiteral("--size"),   QStringLiteral("-o"),
      QStringLiteral("--output"),
  };
  return valued.contains(name);
}

// Stores one option's value in options; returns what is wrong with it, if anything.
std::optional<QString> ReadValue(const QString &name, const QString &value,
                                 TRenderOptions &options) {
  if (name == QLatin1String("--solid"))
    return ReadChoice(name, value, MinSolid, MaxSolid, SolidNames, options.Solid);
  if (name == QLatin1String("--option"))
    return ReadChoice(name, value, MinOption, MaxOption, OptionNames, options.Option);
  if (name == QLatin1String("--latitude"))
    return ReadDegrees(name, value, MinLatitude, MaxLatitude, options.Latitude);
  if (name == QLatin1String("--longitude"))
    return ReadDegrees(name, value, MinLongitude, MaxLongitude, options.Longitude);
  if (name == QLatin1String("--size")) return ReadSize(name, value, options.Size);
  return ReadOutput(name, value, options.Output);
}

// Sets a flag in options; false when name is no flag.
bool ReadFlag(const QString &name, TRenderOptions &options) {
  if (name == QLatin1String("--body-edges")) {
    options.BodyEdges = true;
    return true;
  }
  if (name == QLatin1String("--no-paint-common")) {
    options.PaintCommon = false;
    return true;
  }
  return false;
}

bool IsHelp(const QString &argument) {
  return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

TParsedArguments Failure(const QString &message) {
  TParsedArguments result;
  result.Kind = TParsedArguments::Error;
  result.ErrorMessage = message;
  return result;
}

}  // namespace

TParsedArguments ParseRenderArguments(const QStringList &arguments) {
  // Asking for help wins over every other argument, even a wrong one.
  if (std::any_of(arguments.begin(), arguments.end(), IsHelp)) {
    TParsedArguments result;
    result.Kind = TParsedArguments::Help;
    return result;
  }

  TRenderOptions options;
  bool hasOutput = false;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const TArgument argument = SplitArgument(arguments[i]);
    if (TakesValue(argument.Name)) {
      QString value;
      if (argument.AttachedValue) {
        value = *argument.AttachedValue;
      } else if (i + 1 < arguments.size()) {
        value = arguments[++i];
      } else {
        return Failure(QStringLiteral("%1 needs a value").arg(argument.Name));
      }
      if (const std::optional<QString> error = ReadValue(argument.Name, value, options))
        return Failure(*error);
      hasOutput = hasOutput || argument.Name == QLatin1String("-o") ||
                  argument.Name == QLatin1String("--output");
    } else if (ReadFlag(argument.Name, options)) {
      if (argument.AttachedValue)
        return Failure(QStringLiteral("%1 takes no value").arg(argument.Name));
    } else if (argument.Name.startsWith(QLatin1Char('-'))) {
      return Failure(QStringLiteral("unknown option %1").arg(Quoted(argument.Name)));
    } else {
      return Failure(QStringLiteral("unexpected argument %1").arg(Quoted(arguments[i])));
    }
  }
  if (!hasOutput) return Failure(QStringLiteral("no output file: give -o FILE.png"));

  TParsedArguments result;
  result.Kind = TParsedArguments::Render;
  result.Options = options;
  return result;
}

QString RenderUsage() {
  const TRenderOptions defaults;
  return QStringLiteral(
             "Usage: vorlane-render [OPTION]... -o FILE.png\n"
             "Draws the picture that the viewer's window shows for one view state and\n"
             "writes it as a PNG (24-bit RGB, the surface's exact pixels). Needs no display.\n"
             "\n"
             "  --solid N         solid, %1..%2 or its name: 1 tetrahedron, 2 hexahedron (cube),\n"
             "                    3 octahedron, 4 dodecahedron, 5 icosahedron (default 5)\n"
             "  --option N        figure, %3..%4 or its name: 0 body (the body only), 1 dual,\n"
             "                    2 midpoint, 3 truncated (default 3); 0 also draws the\n"
             "                    body's edges, as the window does\n"
             "  --body-edges      draw the body's edges in red too (\"本体の辺も描く\")\n"
             "  --no-paint-common do not hatch the faces a figure shares with the body\n"
             "                    (\"本体と共通の面を塗る\", on by default)\n"
             "  --latitude DEG    latitude bar, %5..%6 (default %11). As in the window, a\n"
             "                    negative value raises the eye: -15 puts it 15 degrees above\n"
             "                    the equator, -90 looks straight down, 90 straight up\n"
             "  --longitude DEG   longitude bar, %7..%8 (default %12)\n"
             "  --size WxH        size of the picture in pixels, %9..%10 on a side\n"
             "                    (default %13x%14, the window's own); the figure keeps its\n"
             "                    pixel size and stays centred\n"
             "  -o, --output FILE the PNG to write; replaced only once complete\n"
             "  -h, --help        print this text and exit\n"
             "\n"
             "Exit status: 0 written, 1 the picture could not be drawn, 2 bad arguments or\n"
             "a file that cannot be written (nothing is written then).\n"
             "\n"
             "Example: vorlane-render --solid cube --option dual --body-edges -o cube.png\n")
      .arg(MinSolid)
      .arg(MaxSolid)
      .arg(MinOption)
      .arg(MaxOption)
      .arg(MinLatitude)
      .arg(MaxLatitude)
      .arg(MinLongitude)
      .arg(MaxLongitude)
      .arg(MinSurfaceSide)
      .arg(MaxSurfaceSide)
      .arg(defaults.Latitude)
      .arg(defaults.Longitude)
      .arg(defaults.Size.width())
      .arg(defaults.Size.height());
}
