/*
 * Turns the command line into render options, a request for help or the version, or a one-line
 * error. ParseRenderArguments leads: a TOptionSet tells the parser what exists, combinations are
 * checked by which options are set, ReadValues converts the texts, and the rules that need
 * converted values come last. The reading and checking helpers return an optional message, where
 * none means success. RenderUsage prints its help from the same TOptionSet, and the help texts
 * take their ranges from the constants that the checks use.
 */
#include "tools/RenderOptions.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "app/PictureZoom.h"
#include "app/ProgramIdentity.h"
#include "app/SceneColors.h"
#include "platform/QuotedText.h"

namespace {

// One accepted name and the number it stands for. Several names may share a number, and ReadChoice
// takes the table's length from its type, so a table needs no end mark.
struct TNamedValue {
  const char *Name;
  int Value;
};

// These are the command line's numbers, not the item indexes: ReadValues takes MinSolid off again
// before it stores the choice.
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

// Only plain decimal integers: no blanks, no fractions, no base prefixes,
// nothing after them (not even a newline).
bool IsDecimal(const QString &text) {
  // The anchored pattern has to match the whole text: "-15" and "+7" pass, while "1.5", "0x10", "
  // 3" and an empty text do not. Being static, it is compiled once and shared by later calls.
  static const QRegularExpression decimal(
      QRegularExpression::anchoredPattern(QStringLiteral("[+-]?[0-9]+")));
  return decimal.match(text).hasMatch();
}

// A decimal integer; none when it does not fit an int.
std::optional<int> ParseInteger(const QString &text) {
  bool ok = false;
  const int value = text.toInt(&ok, 10);
  if (!ok) return std::nullopt;
  return value;
}

// Both ends belong to the range. A missing number counts as outside it, so a caller handles an
// overflow and an excess in one test, and may read *value once this has returned true.
bool InRange(const std::optional<int> &value, int lo, int hi) {
  return value && *value >= lo && *value <= hi;
}

QString RangeText(int lo, int hi) {
  return QStringLiteral("%1..%2").arg(lo).arg(hi);
}

// A whole number within lo..hi, or a name from the table when one is given.
template <std::size_t N>
std::optional<QString> ReadChoice(const QString &option, const QString &text, int lo, int hi,
                                  const TNamedValue (&names)[N], int &value) {
  // Names are tried before numbers and without regard to case, so "Cube" gives 2 just as "2" does.
  // On an error value keeps what it held, which ReadValues relies on for the solid.
  for (const TNamedValue &named : names) {
    if (text.compare(QLatin1String(named.Name), Qt::CaseInsensitive) == 0) {
      value = named.Value;
      return std::nullopt;
    }
  }
  // A text that is no integer and an integer too large for an int both become none here, so one
  // message covers them and a number out of range.
  const std::optional<int> number = IsDecimal(text) ? ParseInteger(text) : std::nullopt;
  if (!InRange(number, lo, hi))
    return QStringLiteral("%1: %2 is not a number in %3 nor one of its names")
        .arg(option, Quoted(text), RangeText(lo, hi));
  value = *number;
  return std::nullopt;
}

std::optional<QString> ReadWhole(const QString &option, const QString &text, int lo, int hi,
                                 int &value) {
  // The two tests give different messages: "1e3" is not a whole number, whereas 99999999999 is one
  // that no int holds, and is therefore reported as outside the range.
  if (!IsDecimal(text))
    return QStringLiteral("%1: %2 is not a whole number").arg(option, Quoted(text));
  const std::optional<int> number = ParseInteger(text);
  if (!InRange(number, lo, hi))
    return QStringLiteral("%1: %2 is outside %3").arg(option, Quoted(text), RangeText(lo, hi));
  value = *number;
  return std::nullopt;
}

std::optional<QString> ReadSize(const QString &option, const QString &text, QSize &size) {
  // "1600x1200" is captured as "1600" and "1200". The x must be lower case, and signs or blanks
  // are refused, so "1600X1200" and "1600 x 1200" get the message about the form.
  static const QRegularExpression widthByHeight(
      QRegularExpression::anchoredPattern(QStringLiteral("([0-9]+)x([0-9]+)")));
  const QRegularExpressionMatch match = widthByHeight.match(text);
  if (!match.hasMatch())
    return QStringLiteral("%1: %2 is not a size written WIDTHxHEIGHT, such as %3x%4")
        .arg(option, Quoted(text))
        .arg(StoredSurfaceBounds.width())
        .arg(StoredSurfaceBounds.height());
  // The pattern sets no limit on the digits, so a side may still overflow; it then becomes none
  // and InRange refuses it along with sides that are too small or too large.
  const std::optional<int> width = ParseInteger(match.captured(1));
  const std::optional<int> height = ParseInteger(match.captured(2));
  if (!InRange(width, MinSurfaceSide, MaxSurfaceSide) ||
      !InRange(height, MinSurfaceSide, MaxSurfaceSide))
    return QStringLiteral("%1: %2 is outside %3 pixels on a side")
        .arg(option, Quoted(text), RangeText(MinSurfaceSide, MaxSurfaceSide));
  size = QSize(*width, *height);
  return std::nullopt;
}

// The file name chooses the format, and its kind has to agree with --turntable. Only a turntable
// run sets options.Video, so later code tells a video from a picture by it; Format is then left at
// its default. Nothing in options changes when the name is refused.
std::optional<QString> ReadOutput(const QString &option, const QString &text, bool turntable,
                                  TRenderOptions &options) {
  if (text.isEmpty()) return QStringLiteral("%1: the file name is empty").arg(option);
  const std::optional<TVideoFormat> video = VideoFormatOf(text);
  if (turntable) {
    if (!video)
      return QStringLiteral(
                 "%1: %2 does not name a .mp4, .webm or .gif file, as --turntable "
                 "writes a video")
          .arg(option, Quoted(text));
    options.Output = text;
    options.Video = video;
    return std::nullopt;
  }
  if (video)
    return QStringLiteral("%1: %2 names a video: add --turntable").arg(option, Quoted(text));
  const std::optional<TPictureFormat> format = PictureFormatOf(text);
  if (!format)
    return QStringLiteral("%1: %2 does not name a .png, .svg or .pdf file")
        .arg(option, Quoted(text));
  options.Output = text;
  options.Format = *format;
  return std::nullopt;
}

// Joins the names from the Papers table, for the help text and for ReadPaper's error alike, so a
// paper added to the table shows up in both.
QString PaperList() {
  QStringList names;
  for (const TPaper &paper : Papers) names << QString::fromUtf8(paper.Name);
  return names.join(QStringLiteral(", "));
}

// The orientation is stored together with the sheet. When no --paper is given this does not run,
// so ParseRenderArguments has to deal with --landscape itself: it applies it to a net's default
// sheet and refuses it elsewhere.
std::optional<QString> ReadPaper(const QString &option, const QString &text, bool landscape,
                                 std::optional<TPaperChoice> &paper) {
  const std::optional<std::size_t> found = PaperNamed(text.toStdString());
  if (!found) return QStringLiteral("%1: %2 is none of %3").arg(option, Quoted(text), PaperList());
  paper = TPaperChoice{*found, landscape};
  return std::nullopt;
}

std::optional<QString> ReadStep(const QString &option, const QString &text, int &step) {
  if (const std::optional<QString> error = ReadWhole(option, text, 1, TTurn::MaxStep, step))
    return error;
  // Frames are a whole step apart, so the step must divide the turn: 7 would reach only 357
  // degrees after 51 steps. ReadWhole has already stored the number by now, so after an error the
  // caller must not use step.
  if (!TTurn::IsWholeTurnStep(step))
    return QStringLiteral("%1: %2 does not divide the whole turn of %3 degrees")
        .arg(option, text)
        .arg(TTurn::FullTurn);
  return std::nullopt;
}

// A real number written in the C locale, within lo..hi (in unit, such as
// " mm", when it has one).
std::optional<QString> ReadReal(const QString &option, const QString &text, double lo, double hi,
                                const QString &unit, double &result) {
  bool ok = text == text.trimmed();
  const double value = ok ? QLocale::c().toDouble(text, &ok) : 0;
  // The C locale also reads "inf" and "nan". A NaN would slip through the range test below, since
  // both of its comparisons are false for it, so it has to be stopped here.
  if (!ok || !std::isfinite(value))
    return QStringLiteral("%1: %2 is not a number").arg(option, Quoted(text));
  if (value < lo || value > hi)
    return QStringLiteral("%1: %2 is outside %3..%4%5")
        .arg(option, Quoted(text))
        .arg(lo)
        .arg(hi)
        .arg(unit);
  result = value;
  return std::nullopt;
}

// A colour name or #rrggbb as QColor reads it, or none.
std::optional<QString> ReadBackground(const QString &option, const QString &text,
                                      QColor &background) {
  // "none" is this program's own word and is handled before QColor sees it. It gives alpha 0,
  // which ParseRenderArguments later looks at when the output is a video.
  if (text.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0) {
    background = QColor(Qt::transparent);
    return std::nullopt;
  }
  // QColor also reads #aarrggbb, where the first pair is the alpha, so a background may come out
  // translucent and not just opaque or fully transparent.
  const QColor colour(text);
  if (!colour.isValid())
    return QStringLiteral("%1: %2 is neither a colour name, #rrggbb nor none")
        .arg(option, Quoted(text));
  background = colour;
  return std::nullopt;
}

// The options, each as QCommandLineParser knows it.
QString SolidHelp() {
  // The default comes from a fresh TRenderOptions, so the text follows a change there. SolidItem
  // counts from 0 and the command line from MinSolid, hence the sum: with MinSolid 1, item 1 is
  // printed as 2.
  return QStringLiteral(
             "solid, %1..%2 or its name: 1 tetrahedron, 2 hexahedron (cube), 3 octahedron, "
             "4 dodecahedron, 5 icosahedron (default %3)")
      .arg(MinSolid)
      .arg(MaxSolid)
      .arg(TRenderOptions().View.SolidItem + MinSolid);
}

QString OptionHelp() {
  return QStringLiteral(
             "figure, %1..%2 or its name: 0 body (the body only), 1 dual, 2 midpoint, "
             "3 truncated (default %3); 0 also draws the body's edges, as the window does")
      .arg(MinOption)
      .arg(MaxOption)
      .arg(TRenderOptions().View.OptionItem);
}

QString LatitudeHelp() {
  return QStringLiteral(
             "latitude bar, %1..%2 (default %3). As in the window, a negative value raises "
             "the eye: -15 puts it 15 degrees above the equator, -90 looks straight down, "
             "90 straight up")
      .arg(MinLatitude)
      .arg(MaxLatitude)
      .arg(TRenderOptions().View.Latitude);
}

QString LongitudeHelp() {
  return QStringLiteral("longitude bar, %1..%2 (default %3)")
      .arg(MinLongitude)
      .arg(MaxLongitude)
      .arg(TRenderOptions().View.Longitude);
}

QString ZoomHelp() {
  const QSize stored = StoredSurfaceBounds.size();
  return QStringLiteral(
             "draw Z times as large, %1..%2: the scale, the pens and the hatch grow with Z "
             "(default 1); without --size the picture is the window's %3x%4 times Z, as the "
             "window shows it on a screen of device pixel ratio Z")
      .arg(MinZoom)
      .arg(MaxZoom)
      .arg(stored.width())
      .arg(stored.height());
}

QString SizeHelp() {
  return QStringLiteral(
             "size of the picture in pixels, %1..%2 on a side; the figure stays centred "
             "(default: the window's, times Z)")
      .arg(MinSurfaceSide)
      .arg(MaxSurfaceSide);
}

QString PaperHelp() {
  return QStringLiteral(
             "the sheet of paper: %1 (B4 and B5 as JIS); a PDF's picture is fitted within %2 "
             "mm margins and centred (without it the page is the picture's own size)")
      .arg(PaperList())
      .arg(SheetMargin);
}

QString StepHelp() {
  return QStringLiteral(
             "the turn's step between frames, a divisor of 360 up to %1 (default %2): "
             "360/DEG frames")
      .arg(TTurn::MaxStep)
      .arg(TTurn::DefaultStep);
}

QString FpsHelp() {
  return QStringLiteral("frames per second, %1..%2 (default %3)")
      .arg(TTurn::MinFrameRate)
      .arg(TTurn::MaxFrameRate)
      .arg(TTurn::DefaultFrameRate);
}

QString EdgeHelp() {
  return QStringLiteral(
             "the net's edge in millimetres, %1..%2 (default: the largest whole millimetre at "
             "which it fits inside %3 mm margins)")
      .arg(MinEdgeMm)
      .arg(MaxEdgeMm)
      .arg(SheetMargin);
}

QString DpiHelp() {
  return QStringLiteral("a net PNG's dots per inch, %1..%2 (default %3)")
      .arg(MinNetDpi)
      .arg(MaxNetDpi)
      .arg(DefaultNetDpi);
}

QString NetIndexHelp() {
  // How many nets a figure has is only described here. ReadValues holds the number to
  // MinNetIndex..MaxNetIndex and does not compare it with the chosen figure.
  return QStringLiteral(
      "which of the figure's nets (ほかの展開図), from 1, the default: a tetrahedron has 2, a "
      "cube or an octahedron 11, whichever option shows it, every other figure 1");
}

QString FoldHelp() {
  return QStringLiteral(
             "with --net: instead of the sheet, the picture of the net (--net-index's) folded "
             "%1..%2 per cent of the way into the figure (\"折る\"), with the picture's "
             "options; at %2 it is the picture of the figure without the body's edges")
      .arg(MinFoldPercent)
      .arg(MaxFoldPercent);
}

// Without a value name QCommandLineOption takes no value. ParseFailure goes by that empty name to
// tell a flag from an option that needs a value.
QCommandLineOption Flag(const char *name, const QString &description) {
  return QCommandLineOption(QString::fromLatin1(name), description);
}

QCommandLineOption Valued(const char *name, const char *valueName, const QString &description) {
  return QCommandLineOption(QString::fromLatin1(name), description, QString::fromLatin1(valueName));
}

// Every option, with the description that --help prints for it.
struct TOptionSet {
  // Each member builds its option, help text included, whenever a set is created. A new option
  // needs a member here and a place in Groups, and if it takes a value, a step in ReadValues.
  QCommandLineOption Solid = Valued("solid", "N", SolidHelp());
  QCommandLineOption Option = Valued("option", "N", OptionHelp());
  QCommandLineOption BodyEdges =
      Flag("body-edges", QStringLiteral("draw the body's edges in red too (\"本体の辺も描く\")"));
  QCommandLineOption NoPaintCommon =
      Flag("no-paint-common", QStringLiteral("do not hatch the faces a figure shares with the "
                                             "body (\"本体と共通の面を塗る\", on by default)"));
  QCommandLineOption Latitude = Valued("latitude", "DEG", LatitudeHelp());
  QCommandLineOption Longitude = Valued("longitude", "DEG", LongitudeHelp());
  QCommandLineOption Zoom = Valued("zoom", "Z", ZoomHelp());
  QCommandLineOption Size = Valued("size", "WxH", SizeHelp());
  QCommandLineOption Fit = Flag("fit", QStringLiteral("choose the zoom so that the window's "
                                                      "whole picture fills --size, keeping its "
                                                      "proportions"));
  QCommandLineOption Background =
      Valued("background", "C",
             QStringLiteral("the background: a colour name or #rrggbb, or none for a "
                            "transparent one (default the window's pale cyan)"));
  QCommandLineOption Paper = Valued("paper", "NAME", PaperHelp());
  QCommandLineOption Landscape = Flag("landscape", QStringLiteral("lay the paper on its side"));
  QCommandLineOption Caption =
      Flag("caption", QStringLiteral("print the figure's name and the view's angles under the "
                                     "picture on the paper"));
  QCommandLineOption Turntable = Flag(
      "turntable", QStringLiteral("write a video of one whole turn of the longitude instead, "
                                  "from --longitude on: MP4 (H.264), WebM (VP9) or GIF, by the "
                                  "output's extension; a transparent background only in a GIF"));
  QCommandLineOption Step = Valued("step", "DEG", StepHelp());
  QCommandLineOption Fps = Valued("fps", "N", FpsHelp());
  QCommandLineOption Net =
      Flag("net", QStringLiteral("write the figure's net (展開図) instead of the picture, at "
                                 "true scale on a sheet of paper (default upright A4), for "
                                 "--solid, --option and --no-paint-common; an SVG and a PDF "
                                 "page are the paper's size"));
  QCommandLineOption EdgeMm = Valued("edge-mm", "MM", EdgeHelp());
  QCommandLineOption NetIndex = Valued("net-index", "K", NetIndexHelp());
  QCommandLineOption NoTabs = Flag("no-tabs", QStringLiteral("no glue tabs and no numbers"));
  QCommandLineOption Dpi = Valued("dpi", "N", DpiHelp());
  QCommandLineOption Fold = Valued("fold", "P", FoldHelp());
  // The short name comes first and the long one last. Messages that take names().last() therefore
  // say --output, while ReadValues passes "-o" to ReadOutput itself.
  QCommandLineOption Output{
      {QStringLiteral("o"), QStringLiteral("output")},
      QStringLiteral("the file to write, .png, .svg or .pdf (.mp4, .webm or .gif with "
                     "--turntable); a regular file is replaced only once complete, anything "
                     "else is refused"),
      QStringLiteral("FILE")};
  QCommandLineOption Help{{QStringLiteral("h"), QStringLiteral("help")},
                          QStringLiteral("print this text and exit")};
  QCommandLineOption Version = Flag("version", QStringLiteral("print the version and exit"));

  // In the order --help lists them: the picture's, the net's, the file's.
  using TGroup = std::vector<const QCommandLineOption *>;
  // This list is what makes an option exist: one left out would be neither registered with the
  // parser, checked for repetition nor shown by --help. The pointers lead into this very object,
  // so they must not outlive the set.
  std::array<TGroup, 3> Groups() const {
    return {TGroup{&Solid, &Option, &BodyEdges, &NoPaintCommon, &Latitude, &Longitude, &Zoom, &Size,
                   &Fit, &Background, &Paper, &Landscape, &Caption, &Turntable, &Step, &Fps},
            TGroup{&Net, &NetIndex, &EdgeMm, &NoTabs, &Dpi, &Fold},
            TGroup{&Output, &Help, &Version}};
  }

  TGroup All() const {
    TGroup all;
    for (const TGroup &group : Groups()) all.insert(all.end(), group.begin(), group.end());
    return all;
  }

  // The parser refuses an option whose name is already taken, so names and short forms have to be
  // unique across all three groups.
  void AddTo(QCommandLineParser &parser) const {
    for (const QCommandLineOption *option : All()) parser.addOption(*option);
  }
};

// A single letter gets one dash and a longer name two: "o" becomes "-o" and "output" becomes
// "--output".
QString DashedName(const QString &name) {
  return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// An option given twice would hide one of its values, perhaps a wrong one:
// refused rather than guessed at.
std::optional<QString> RepeatedOption(const QCommandLineParser &parser, const TOptionSet &set) {
  const QStringList given = parser.optionNames();
  for (const QCommandLineOption *option : set.All()) {
    // optionNames lists every occurrence under the name that was used, so the count has to cover
    // all names of an option: "-o a.png --output b.png" yields "o" and "output", which together
    // make two.
    const auto isThis = [&](const QString &name) { return option->names().contains(name); };
    if (std::count_if(given.begin(), given.end(), isThis) > 1)
      return QStringLiteral("%1 is given more than once").arg(DashedName(option->names().last()));
  }
  return std::nullopt;
}

// This looks at raw arguments, before any parsing. The word therefore counts wherever it stands,
// even where another option would take it as its value, as in "-o --help".
bool IsHelp(const QString &argument) {
  return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

// Options keeps its defaults in the result, as it does in Request, so a caller has to look at Kind
// before it uses them.
TParsedArguments Failure(const QString &message) {
  TParsedArguments result;
  result.Kind = TParsedArguments::Error;
  result.ErrorMessage = message;
  return result;
}

TParsedArguments Request(TParsedArguments::TKind kind) {
  TParsedArguments result;
  result.Kind = kind;
  return result;
}

// The option as written: its name and dashes, without a value after '='.
QString WrittenName(const QString &argument) {
  // "--size=800x600" gives "--size"; an argument without the sign comes back whole.
  const qsizetype sign = argument.indexOf(QLatin1Char('='));
  return sign < 0 ? argument : argument.left(sign);
}

// The parser's own message in our words, naming the option as written.
QString ParseFailure(const QCommandLineParser &parser, const QStringList &arguments,
                     const TOptionSet &options) {
  // Parsing can fail for three reasons, ruled out in turn: an unknown option, a flag that was
  // given a value, and an option whose value is missing. The last is what remains, so no test is
  // made for it.
  const QStringList unknown = parser.unknownOptionNames();
  if (!unknown.isEmpty()) {
    return QStringLiteral("unknown option %1").arg(Quoted(DashedName(unknown.first())));
  }
  for (const QString &argument : arguments) {
    const QString name = WrittenName(argument);
    // Drops the dashes so that the text can be compared with the option's names: "--fit=1" was cut
    // to "--fit" above and becomes "fit" here, while "-h" becomes "h".
    const QString bare = name.mid(name.startsWith(QLatin1String("--")) ? 2 : 1);
    const TOptionSet::TGroup all = options.All();
    const bool isFlag = std::any_of(all.begin(), all.end(), [&](const QCommandLineOption *option) {
      return option->valueName().isEmpty() && option->names().contains(bare);
    });
    if (isFlag && argument.contains(QLatin1Char('=')))
      return QStringLiteral("%1 takes no value").arg(Escaped(name));
  }
  // Only the last argument can lack its value.
  return QStringLiteral("%1 needs a value").arg(Escaped(WrittenName(arguments.last())));
}

// Reads every valued option that is set; the first problem ends the reading.
std::optional<QString> ReadValues(const QCommandLineParser &parser, const TOptionSet &set,
                                  TRenderOptions &options) {
  const auto value = [&](const QCommandLineOption &option) { return parser.value(option); };
  const auto name = [&](const QCommandLineOption &option) {
    return DashedName(option.names().last());
  };
  // Every step below runs only while this is empty. Of several wrong values the one reported is
  // therefore the first in the order of these steps, not in the order of the command line.
  std::optional<QString> error;
  TControlChoices &view = options.View;
  // The command line counts the solids from 1, as their names' order does.
  int solid = view.SolidItem + MinSolid;
  if (!error && parser.isSet(set.Solid))
    error = ReadChoice(name(set.Solid), value(set.Solid), MinSolid, MaxSolid, SolidNames, solid);
  // This runs whether or not --solid was given or readable. In both of those cases solid still
  // holds the default plus MinSolid, so the subtraction gives back the old item; for "cube" it
  // turns 2 into 1 when MinSolid is 1.
  view.SolidItem = solid - MinSolid;
  if (!error && parser.isSet(set.Option))
    error = ReadChoice(name(set.Option), value(set.Option), MinOption, MaxOption, OptionNames,
                       view.OptionItem);
  if (!error && parser.isSet(set.Latitude))
    error =
        ReadWhole(name(set.Latitude), value(set.Latitude), MinLatitude, MaxLatitude, view.Latitude);
  if (!error && parser.isSet(set.Longitude))
    error = ReadWhole(name(set.Longitude), value(set.Longitude), MinLongitude, MaxLongitude,
                      view.Longitude);
  if (!error && parser.isSet(set.Size))
    error = ReadSize(name(set.Size), value(set.Size), options.Size);
  if (!error && parser.isSet(set.Zoom))
    error = ReadReal(name(set.Zoom), value(set.Zoom), MinZoom, MaxZoom, QString(), options.Zoom);
  if (!error && parser.isSet(set.Background))
    error = ReadBackground(name(set.Background), value(set.Background), options.Background);
  if (!error && parser.isSet(set.Paper))
    error =
        ReadPaper(name(set.Paper), value(set.Paper), parser.isSet(set.Landscape), options.Paper);
  if (!error && parser.isSet(set.Step))
    error = ReadStep(name(set.Step), value(set.Step), options.Turn.Step);
  if (!error && parser.isSet(set.Fps))
    error = ReadWhole(name(set.Fps), value(set.Fps), TTurn::MinFrameRate, TTurn::MaxFrameRate,
                      options.Turn.FrameRate);
  if (!error && parser.isSet(set.EdgeMm))
    error = ReadReal(name(set.EdgeMm), value(set.EdgeMm), MinEdgeMm, MaxEdgeMm,
                     QStringLiteral(" mm"), options.EdgeMm);
  if (!error && parser.isSet(set.NetIndex))
    error = ReadWhole(name(set.NetIndex), value(set.NetIndex), MinNetIndex, MaxNetIndex,
                      options.NetIndex);
  if (!error && parser.isSet(set.Dpi))
    error = ReadWhole(name(set.Dpi), value(set.Dpi), MinNetDpi, MaxNetDpi, options.Dpi);
  double percent = 0;
  if (!error && parser.isSet(set.Fold))
    error = ReadReal(name(set.Fold), value(set.Fold), MinFoldPercent, MaxFoldPercent,
                     QStringLiteral(" per cent"), percent);
  // The options hold the fold as a fraction of the way: with a maximum of 100, --fold 50 becomes
  // 0.5. The range was checked in per cent, so an error message speaks in the user's unit.
  if (!error && parser.isSet(set.Fold)) options.Fold = percent / MaxFoldPercent;
  // Whether a video or a picture is expected depends on --turntable, so that is passed along with
  // the name.
  if (!error && parser.isSet(set.Output))
    error =
        ReadOutput(QStringLiteral("-o"), value(set.Output), parser.isSet(set.Turntable), options);
  return error;
}

// The options of a picture and those of a net's sheet, never together; a
// fold stage is a picture of the net.
std::optional<QString> MixedKinds(const QCommandLineParser &parser, const TOptionSet &set) {
  const bool fold = parser.isSet(set.Fold);
  if (fold && !parser.isSet(set.Net)) return QStringLiteral("--fold is for nets: add --net");
  // This branch returns before the tests for a flat sheet. That is how --latitude, --size,
  // --background and the other picture options stay allowed with --fold although --net is set as
  // well; only the options listed here are refused.
  if (fold) {
    for (const QCommandLineOption *option :
         {&set.BodyEdges, &set.Turntable, &set.EdgeMm, &set.NoTabs, &set.Dpi})
      if (parser.isSet(*option))
        return QStringLiteral("--%1 is not for --fold").arg(option->names().last());
    return std::nullopt;
  }
  const bool net = parser.isSet(set.Net);
  // Options in neither this list nor the next one, such as --solid, --option and
  // --no-paint-common, apply to pictures and nets alike. A new option that suits only one kind
  // belongs in the matching list, or it is accepted without a word.
  for (const QCommandLineOption *option :
       {&set.BodyEdges, &set.Latitude, &set.Longitude, &set.Size, &set.Zoom, &set.Fit,
        &set.Background, &set.Caption, &set.Turntable})
    if (net && parser.isSet(*option))
      return QStringLiteral("--%1 is for pictures, not for --net").arg(option->names().last());
  // --paper and --landscape serve both: a net's sheet, and a PDF picture's.
  for (const QCommandLineOption *option : {&set.NetIndex, &set.EdgeMm, &set.NoTabs, &set.Dpi})
    if (!net && parser.isSet(*option))
      return QStringLiteral("--%1 is for nets: add --net").arg(option->names().last());
  return std::nullopt;
}

// The picture's size and zoom: --fit makes the window's whole surface fill
// the picture, the smaller of the two ratios keeping its proportions; without
// --size the picture is the surface times the zoom, rounded (a half up), and
// holds to the same limit as a size given.
std::optional<QString> ChooseSizeAndZoom(bool fit, TRenderOptions &options) {
  const QSize stored = StoredSurfaceBounds.size();
  // ParseRenderArguments has refused --fit without --size, so options.Size is the user's here. For
  // a surface of 400x300 and a size of 1600x900 the ratios are 4 and 3; the zoom becomes 3 and the
  // figure leaves room at the sides.
  if (fit) {
    options.Zoom =
        FitZoom({options.Size.width(), options.Size.height()}, {stored.width(), stored.height()});
    return std::nullopt;
  }
  // A given size stays as it is, since ReadSize has checked it; the zoom then changes only how
  // large the figure is drawn within it.
  if (options.SizeGiven) return std::nullopt;
  // A side of 401 at zoom 1.5 comes to 601.5 and is rounded to 602. The limit is tested after the
  // rounding, on the size that the picture would really have.
  options.Size =
      QSize(ZoomedSide(stored.width(), options.Zoom), ZoomedSide(stored.height(), options.Zoom));
  if (options.Size.width() <= MaxSurfaceSide && options.Size.height() <= MaxSurfaceSide)
    return std::nullopt;
  return QStringLiteral(
             "--zoom %1 makes a picture of %2x%3 pixels, past %4 on a side; give a "
             "smaller --zoom, or --size")
      .arg(options.Zoom)
      .arg(options.Size.width())
      .arg(options.Size.height())
      .arg(MaxSurfaceSide);
}

}  // namespace

QColor TRenderOptions::StoredBackground() {
  // This is the pixel colour that WithBackground looks for in the drawn surface. fromRgb ignores
  // any alpha in the value, so the result is opaque and passes the test that videos make.
  return QColor::fromRgb(ColorToPixel(BackgroundColor));
}

// The first check that fails decides the answer, so the order matters. Questions of syntax come
// first, then those that only need to know which options are present, then the values, and finally
// the rules that combine values. A forbidden combination is thus reported even when one of its
// values is wrong too: "--step x" without --turntable asks for --turntable.
TParsedArguments ParseRenderArguments(const QStringList &arguments) {
  // Asking for help wins over every other argument, even a wrong one.
  if (std::any_of(arguments.begin(), arguments.end(), IsHelp))
    return Request(TParsedArguments::Help);

  const TOptionSet set;
  QCommandLineParser parser;
  set.AddTo(parser);
  // The parser takes the program's name first.
  if (!parser.parse(QStringList{QStringLiteral("vorlane-render")} + arguments))
    return Failure(ParseFailure(parser, arguments, set));
  // This comes after the parse but before the other checks: "--version" together with a repeated
  // option still prints the version, while an unknown option beside it is an error.
  if (parser.isSet(set.Version)) return Request(TParsedArguments::Version);
  // This must precede ReadValues, because parser.value returns just the last of several values and
  // gives no sign of the others.
  if (const std::optional<QString> repeated = RepeatedOption(parser, set))
    return Failure(*repeated);
  if (!parser.positionalArguments().isEmpty())
    return Failure(
        QStringLiteral("unexpected argument %1").arg(Quoted(parser.positionalArguments().first())));

  TRenderOptions options;
  options.View.BodyEdges = parser.isSet(set.BodyEdges);
  options.View.PaintCommon = !parser.isSet(set.NoPaintCommon);
  options.SizeGiven = parser.isSet(set.Size);
  const bool fit = parser.isSet(set.Fit);
  if (fit && parser.isSet(set.Zoom))
    return Failure(QStringLiteral("--fit chooses the zoom itself: give --fit or --zoom"));
  if (fit && !options.SizeGiven)
    return Failure(QStringLiteral("--fit needs --size: it fits the picture to that size"));
  const bool turntable = parser.isSet(set.Turntable);
  for (const QCommandLineOption *videoOnly : {&set.Step, &set.Fps}) {
    if (!turntable && parser.isSet(*videoOnly))
      return Failure(
          QStringLiteral("--%1 is for a video: add --turntable").arg(videoOnly->names().first()));
  }
  // From here on --net with --fold means a picture and --net without it a sheet, with no options
  // of the wrong kind left; the tests on paper below build on that.
  if (const std::optional<QString> error = MixedKinds(parser, set)) return Failure(*error);
  options.Net = parser.isSet(set.Net);
  options.Tabs = !parser.isSet(set.NoTabs);
  if (const std::optional<QString> error = ReadValues(parser, set, options)) return Failure(*error);
  if (!parser.isSet(set.Output))
    return Failure(turntable
                       ? QStringLiteral("no output file: give -o FILE.mp4, FILE.webm or FILE.gif")
                       : QStringLiteral("no output file: give -o FILE.png, FILE.svg or FILE.pdf"));
  // A net's sheet is always on paper: upright A4 unless told otherwise.
  if (options.Net && !options.Fold && !options.Paper)
    options.Paper = TPaperChoice{DefaultPaper, parser.isSet(set.Landscape)};
  // The default sheet for a net has been filled in by now, so "--net --landscape" passes without
  // --paper, whereas --landscape for a plain picture does not. --caption cannot reach this point
  // with a net's flat sheet, as MixedKinds has refused it.
  for (const QCommandLineOption *onPaper : {&set.Landscape, &set.Caption}) {
    if (!options.Paper && parser.isSet(*onPaper))
      return Failure(QStringLiteral("--%1 is for a sheet of paper: add --paper")
                         .arg(onPaper->names().first()));
  }
  // A flat net is left out of this test, because its sheet may be a PNG or an SVG too. A picture,
  // folded nets included, is laid on paper only in a PDF.
  if ((!options.Net || options.Fold) && options.Paper && options.Format != TPictureFormat::Pdf)
    return Failure(QStringLiteral("--paper is for a PDF: write a .pdf file"));
  options.Caption = parser.isSet(set.Caption);
  // Translucent colours are refused here as well as "none": any alpha below 255 needs a format
  // that keeps transparency.
  if (options.Video && !KeepsTransparency(*options.Video) && options.Background.alpha() != 255)
    return Failure(
        QStringLiteral("--background: an MP4 or WebM video cannot be transparent; "
                       "give a colour, or write a .gif"));
  // The turn starts at the longitude that was asked for, so this copy has to be made after
  // ReadValues has stored it.
  options.Turn.Start = options.View.Longitude;
  // This needs the final zoom, size and SizeGiven, and replaces whichever of zoom and size was
  // left open, so it comes after all reading.
  if (const std::optional<QString> error = ChooseSizeAndZoom(fit, options)) return Failure(*error);

  TParsedArguments result;
  result.Kind = TParsedArguments::Render;
  result.Options = options;
  return result;
}

QString RenderVersion() {
  return QStringLiteral("vorlane-render ") + ProgramVersion() + QLatin1Char('\n');
}

namespace {

// --help's layout: the option's names from the third column, its
// description from this column on, wrapped within the line.
constexpr qsizetype HelpColumn = 20;
// A line may be filled to exactly this many characters before OptionLines breaks it.
constexpr qsizetype HelpLineWidth = 80;

QString OptionLines(const QCommandLineOption &option) {
  QStringList names;
  for (const QString &name : option.names()) names << DashedName(name);
  QString head = QStringLiteral("  ") + names.join(QStringLiteral(", "));
  if (!option.valueName().isEmpty()) head += QLatin1Char(' ') + option.valueName();
  const QString indent(HelpColumn, QLatin1Char(' '));
  // A head of 19 characters, such as "  -o, --output FILE", is padded by one blank and shares its
  // line with the description. From 20 on no gap would be left, so the description starts on the
  // next line at the same column.
  QString text =
      head.size() < HelpColumn ? head.leftJustified(HelpColumn) : head + QLatin1Char('\n') + indent;
  qsizetype column = HelpColumn;
  bool lineStart = true;
  for (const QString &word : option.description().split(QLatin1Char(' '))) {
    // The 1 is the blank before the word: from column 70 a word of 9 characters ends at 80 and
    // stays, one of 10 moves down. At the start of a line the test is skipped, so a word wider
    // than the whole column is still printed and leaves no empty line before it.
    if (!lineStart && column + 1 + word.size() > HelpLineWidth) {
      text += QLatin1Char('\n') + indent;
      column = HelpColumn;
      lineStart = true;
    }
    if (!lineStart) {
      text += QLatin1Char(' ');
      ++column;
    }
    text += word;
    column += word.size();
    lineStart = false;
  }
  return text + QLatin1Char('\n');
}

}  // namespace

QString RenderUsage() {
  QString usage = QStringLiteral(
      "Usage: vorlane-render [OPTION]... -o FILE.png|FILE.svg|FILE.pdf\n"
      "       vorlane-render --turntable [OPTION]... -o FILE.mp4|FILE.webm|FILE.gif\n"
      "Draws the picture that the viewer's window shows for one view state and\n"
      "writes it to a file, at any size. Needs no display. A PNG holds the\n"
      "surface's exact pixels (24-bit RGB, or with alpha for a transparent or\n"
      "translucent background).\n");
  // Only the options' part is generated, one blank line ahead of each group. The text before and
  // after it is fixed, so a renamed option, a new format or another exit status has to be changed
  // there by hand.
  const TOptionSet set;
  for (const TOptionSet::TGroup &group : set.Groups()) {
    usage += QLatin1Char('\n');
    for (const QCommandLineOption *option : group) usage += OptionLines(*option);
  }
  return usage +
         QStringLiteral(
             "\n"
             "Exit status: 0 written, 1 the picture could not be drawn, 2 bad arguments or\n"
             "a file that cannot be written (nothing is written then); a video interrupted\n"
             "by a signal leaves no file and exits with 128 + the signal's number.\n"
             "\n"
             "Examples: vorlane-render --solid cube --option dual --body-edges -o cube.png\n"
             "          vorlane-render --fit --size 1600x1200 --background none -o slide.png\n"
             "          vorlane-render --paper A4 --landscape --caption --background white \\\n"
             "                         -o handout.pdf\n"
             "          vorlane-render --turntable --fit --size 1280x720 -o turn.mp4\n"
             "          vorlane-render --net --solid icosahedron --option truncated -o net.pdf\n"
             "          vorlane-render --net --fold 50 --solid cube --option truncated -o "
             "half.png\n");
}
