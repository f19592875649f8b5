/*
 * Command lines, written as plain strings, are cut into arguments and given to
 * ParseRenderArguments inside the test process, so no program starts and no picture is drawn.
 * Three tables hold most of the cases: lines that give a still picture, lines that are refused,
 * and lines that give a turning video. Each row holds one line and what must come out of it, and
 * one parametrised test per table compares the two. Single tests add the defaults, the frame
 * arithmetic of a turn, help, version and usage.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <set>

#include "app/ProgramIdentity.h"
#include "tools/RenderOptions.h"

namespace {

// Cuts at single spaces and drops empty pieces, so "" gives an empty list and no argument can be
// empty or hold a space. Other white space stays inside its argument: "--solid 1\n -o a.png" gives
// the value "1\n", on which the newline and tab rows below depend.
QStringList Split(const char *line) {
  return QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The numbers are spelled out here because the tables below take unnamed fields from
// TRenderOptions itself. A changed default would move both sides of those comparisons together,
// and this test is where it shows.
TEST(RenderOptions, DefaultsAreTheWindowsFirstPicture) {
  const TParsedArguments parsed = ParseRenderArguments(Split("-o a.png"));
  // ASSERT ends the test here for a refused line, whose options mean nothing, and prints the
  // parser's own message as the reason.
  ASSERT_EQ(parsed.Kind, TParsedArguments::Render) << parsed.ErrorMessage.toStdString();
  const TRenderOptions &options = parsed.Options;
  EXPECT_EQ(options.View.SolidItem, 4);
  EXPECT_EQ(options.View.OptionItem, 3);
  EXPECT_FALSE(options.View.BodyEdges);
  EXPECT_TRUE(options.View.PaintCommon);
  EXPECT_EQ(options.View.Latitude, -15);
  EXPECT_EQ(options.View.Longitude, 75);
  EXPECT_EQ(options.Size, QSize(681, 509));
  EXPECT_EQ(options.Output, QStringLiteral("a.png"));
}

// A line and the options it gives: every field the row does not name keeps
// the window's first value, and a row that names no output writes a.png.
struct TGoodLine {
  const char *Line;
  // Built with designated initialisers, nested ones too: {.View = {.SolidItem = 0}} leaves the
  // other view fields at their defaults. C++ wants the designators in the order in which the
  // fields are declared, so a new field has to be named at its own place in the rows.
  TRenderOptions Expected;
};

// Empty, because the parser keeps nothing between calls that a row would have to set up; the class
// just ties the parameter type to the test.
class GoodLine : public testing::TestWithParam<TGoodLine> {};

TEST_P(GoodLine, GivesTheseOptions) {
  const TParsedArguments parsed = ParseRenderArguments(Split(GetParam().Line));
  ASSERT_EQ(parsed.Kind, TParsedArguments::Render) << parsed.ErrorMessage.toStdString();
  const TRenderOptions &got = parsed.Options;
  const TRenderOptions &want = GetParam().Expected;
  EXPECT_EQ(got.View, want.View);
  EXPECT_EQ(got.Size, want.Size);
  EXPECT_EQ(got.SizeGiven, want.SizeGiven);
  // With --fit the zoom is worked out as a ratio, such as 1362 / 681 = 2, so a difference of a few
  // units in the last place is let through.
  EXPECT_DOUBLE_EQ(got.Zoom, want.Zoom);
  EXPECT_EQ(got.Background, want.Background);
  EXPECT_EQ(got.Output, want.Output.isEmpty() ? QStringLiteral("a.png") : want.Output);
  EXPECT_EQ(got.Format, want.Format);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GoodLine,
    testing::Values(
        TGoodLine{"--solid 1 -o a.png", {.View = {.SolidItem = 0}}},
        TGoodLine{"--solid=4 -o a.png", {.View = {.SolidItem = 3}}},
        TGoodLine{"--solid tetrahedron -o a.png", {.View = {.SolidItem = 0}}},
        TGoodLine{"--solid cube -o a.png", {.View = {.SolidItem = 1}}},
        TGoodLine{"--solid Hexahedron -o a.png", {.View = {.SolidItem = 1}}},
        TGoodLine{"--solid octahedron -o a.png", {.View = {.SolidItem = 2}}},
        TGoodLine{"--solid dodecahedron -o a.png", {.View = {.SolidItem = 3}}},
        TGoodLine{"--solid icosahedron -o a.png", {.View = {.SolidItem = 4}}},
        TGoodLine{"--option 0 -o a.png", {.View = {.OptionItem = 0}}},
        TGoodLine{"--option body -o a.png", {.View = {.OptionItem = 0}}},
        TGoodLine{"--option dual -o a.png", {.View = {.OptionItem = 1}}},
        TGoodLine{"--option midpoint -o a.png", {.View = {.OptionItem = 2}}},
        TGoodLine{"--option=truncated -o a.png", {.View = {.OptionItem = 3}}},
        TGoodLine{"--body-edges -o a.png", {.View = {.BodyEdges = true}}},
        TGoodLine{"--no-paint-common -o a.png", {.View = {.PaintCommon = false}}},
        TGoodLine{"--latitude -90 --longitude -180 -o a.png",
                  {.View = {.Latitude = -90, .Longitude = -180}}},
        TGoodLine{"--latitude=90 --longitude=+180 -o a.png",
                  {.View = {.Latitude = 90, .Longitude = 180}}},
        TGoodLine{"--size 16x16 -o a.png", {.Size = {16, 16}, .SizeGiven = true}},
        TGoodLine{"--size 4096x4096 -o a.png", {.Size = {4096, 4096}, .SizeGiven = true}},
        // Without --size the picture is the window's surface times the zoom,
        // each side rounded, a half up.
        TGoodLine{"--zoom 2 -o a.png", {.Size = {1362, 1018}, .Zoom = 2}},
        TGoodLine{"--zoom=1.5 -o a.png", {.Size = {1022, 764}, .Zoom = 1.5}},
        TGoodLine{"--zoom 0.25 -o a.png", {.Size = {170, 127}, .Zoom = 0.25}},
        TGoodLine{"--zoom 6 -o a.png", {.Size = {4086, 3054}, .Zoom = 6}},
        TGoodLine{"--zoom 16 --size 4096x4096 -o a.png",
                  {.Size = {4096, 4096}, .SizeGiven = true, .Zoom = 16}},
        TGoodLine{"--zoom 3 --size 800x600 -o a.png",
                  {.Size = {800, 600}, .SizeGiven = true, .Zoom = 3}},
        // --fit: the smaller ratio, so that the whole surface fits either way.
        TGoodLine{"--fit --size 1362x2000 -o a.png",
                  {.Size = {1362, 2000}, .SizeGiven = true, .Zoom = 2}},
        TGoodLine{"--size 3000x1018 --fit -o a.png",
                  {.Size = {3000, 1018}, .SizeGiven = true, .Zoom = 2}},
        TGoodLine{"--background none -o a.png", {.Background = QColor(Qt::transparent)}},
        TGoodLine{"--background white -o a.png", {.Background = QColor(255, 255, 255)}},
        TGoodLine{"--background #102030 -o a.png", {.Background = QColor(16, 32, 48)}},
        TGoodLine{"-o a.svg", {.Output = "a.svg", .Format = TPictureFormat::Svg}},
        TGoodLine{"-o A.PDF", {.Output = "A.PDF", .Format = TPictureFormat::Pdf}},
        TGoodLine{"--output=dir/b.PNG", {.Output = "dir/b.PNG"}}));

// A line that must be refused. The row pins a part of the message and not its full wording, so a
// message may be reworded as long as that part stays.
struct TBadLine {
  const char *Line;
  // A piece of the message that names the problem.
  const char *Names;
};

class BadLine : public testing::TestWithParam<TBadLine> {};

// Kind is asserted first, since ErrorMessage has a meaning just for a refused line. A failing row
// prints the whole message, which shows what the parser objected to instead.
TEST_P(BadLine, IsRefusedWithOneLineNamingTheProblem) {
  const TParsedArguments parsed = ParseRenderArguments(Split(GetParam().Line));
  ASSERT_EQ(parsed.Kind, TParsedArguments::Error);
  EXPECT_TRUE(parsed.ErrorMessage.contains(QString::fromUtf8(GetParam().Names)))
      << parsed.ErrorMessage.toStdString();
  // Values are quoted in the message, so a raw newline taken over from an argument such as "1\n"
  // would split it in two and fail here.
  EXPECT_FALSE(parsed.ErrorMessage.contains(QLatin1Char('\n')));
}

// Numbers too large for an int, such as 99999999999, must get the range message and not wrap round
// into a valid value. Step 7 is refused because 360 / 7 is not whole, step 360 because it is above
// 180. Without --size, zoom 16 asks for 681·16 x 509·16 = 10896x8144, and 6.02 gives a width of
// 4099.62, just over 4096, where zoom 6 with 4086 still passes above. In "--solid 9 --solid 1" the
// repetition is reported, not the 9.
INSTANTIATE_TEST_SUITE_P(
    Table, BadLine,
    testing::Values(
        TBadLine{"", "no output file"}, TBadLine{"--solid 3", "no output file"},
        TBadLine{"-o", "-o needs a value"}, TBadLine{"-o a.png --solid", "--solid"},
        TBadLine{"--solid 0 -o a.png", "'0'"}, TBadLine{"--solid 6 -o a.png", "1..5"},
        TBadLine{"--solid tetra -o a.png", "'tetra'"}, TBadLine{"--solid 2.0 -o a.png", "'2.0'"},
        TBadLine{"--option 4 -o a.png", "0..3"}, TBadLine{"--option cube -o a.png", "--option"},
        TBadLine{"--latitude 91 -o a.png", "-90..90"},
        TBadLine{"--latitude -91 -o a.png", "--latitude"},
        TBadLine{"--latitude 15.5 -o a.png", "not a whole number"},
        TBadLine{"--longitude 181 -o a.png", "-180..180"},
        TBadLine{"--longitude 99999999999 -o a.png", "-180..180"},
        TBadLine{"--longitude 0x10 -o a.png", "'0x10'"},
        TBadLine{"--size 15x100 -o a.png", "16..4096"},
        TBadLine{"--size 100x4097 -o a.png", "16..4096"},
        TBadLine{"--size 100 -o a.png", "WIDTHxHEIGHT"},
        TBadLine{"--size -100x100 -o a.png", "--size"},
        TBadLine{"--size 99999999999x100 -o a.png", "16..4096"}, TBadLine{"-o a.jpg", "'a.jpg'"},
        TBadLine{"-o .png", "'.png'"}, TBadLine{"--output= ", "empty"},
        TBadLine{"--bogus -o a.png", "'--bogus'"}, TBadLine{"-x -o a.png", "'-x'"},
        TBadLine{"a.png", "unexpected argument"},
        TBadLine{"--body-edges=yes -o a.png", "takes no value"},
        TBadLine{"--fit=1 -o a.png", "--fit takes no value"},
        TBadLine{"--zoom 0.2 -o a.png", "0.25..16"}, TBadLine{"--zoom 16.5 -o a.png", "0.25..16"},
        TBadLine{"--zoom two -o a.png", "'two'"}, TBadLine{"--zoom nan -o a.png", "'nan'"},
        TBadLine{"--zoom inf -o a.png", "'inf'"}, TBadLine{"--zoom 1,5 -o a.png", "'1,5'"},
        TBadLine{"-o a.png --zoom", "--zoom needs a value"},
        TBadLine{"--fit --zoom 2 --size 100x100 -o a.png", "--fit"},
        TBadLine{"--background blau -o a.png", "'blau'"},
        TBadLine{"--background #12345 -o a.png", "--background"}, TBadLine{"-o a.gif", "'a.gif'"},
        TBadLine{"-o a.svgz", "'a.svgz'"}, TBadLine{"-o .pdf", "'.pdf'"},
        // Paper.
        TBadLine{"--paper A5 -o a.pdf", "'A5'"}, TBadLine{"--paper -o a.pdf", "'a.pdf'"},
        TBadLine{"--landscape -o a.pdf", "add --paper"},
        TBadLine{"--caption -o a.pdf", "add --paper"},
        TBadLine{"--paper A4 -o a.svg", "--paper is for a PDF"},
        TBadLine{"--paper A4 --landscape=yes -o a.pdf", "--landscape takes no value"},
        // The turning video.
        TBadLine{"-o a.mp4", "add --turntable"}, TBadLine{"--turntable -o a.png", "'a.png'"},
        TBadLine{"--turntable", "FILE.mp4"}, TBadLine{"--turntable -o .gif", "'.gif'"},
        TBadLine{"--step 5 -o a.png", "--step is for a video"},
        TBadLine{"--fps 5 -o a.png", "--fps is for a video"},
        TBadLine{"--turntable --step 7 -o a.mp4", "divide"},
        TBadLine{"--turntable --step 0 -o a.mp4", "1..180"},
        TBadLine{"--turntable --step 360 -o a.mp4", "1..180"},
        TBadLine{"--turntable --step 1.5 -o a.mp4", "'1.5'"},
        TBadLine{"--turntable --fps 0 -o a.gif", "1..120"},
        TBadLine{"--turntable --fps 121 -o a.gif", "1..120"},
        TBadLine{"--turntable=1 -o a.mp4", "--turntable takes no value"},
        TBadLine{"--turntable --background none -o a.mp4", "transparent"},
        TBadLine{"--turntable --background #80ff0000 -o a.webm", "transparent"},
        // Whole strings only: a trailing newline is not a number's end.
        TBadLine{"--solid 1\n -o a.png", "'1\\n'"},
        TBadLine{"--latitude -15\n -o a.png", "'-15\\n'"},
        TBadLine{"--size 100x100\n -o a.png", "'100x100\\n'"},
        // An option given twice, whichever value is wrong, and however named.
        TBadLine{"--solid 9 --solid 1 -o a.png", "--solid is given more than once"},
        TBadLine{"-o x.jpg -o y.png", "--output is given more than once"},
        TBadLine{"-o y.png --output=z.png", "--output is given more than once"},
        TBadLine{"--fit --fit --size 100x100 -o a.png", "--fit is given more than once"},
        TBadLine{"--body-edges --body-edges -o a.png", "--body-edges"},
        // The picture's limit holds however the size is reached.
        TBadLine{"--zoom 16 -o a.png", "10896x8144"}, TBadLine{"--zoom 6.02 -o a.png", "4096"},
        TBadLine{"--fit -o a.png", "--fit needs --size"},
        // Outside text is quoted with its control characters escaped.
        TBadLine{"--background red\x1b[0m -o a.png", "'red\\e[0m'"},
        TBadLine{"--zoom 1\t -o a.png", "'1\\t'"}));

// --turntable: the format by the extension, the turn from the longitude.
struct TTurnLine {
  // The longitude given on the line, or 75 without one, must come back as Turn.Start.
  const char *Line;
  TVideoFormat Format;
  // Step and FrameRate keep TTurn's own defaults where a row leaves them out, so such a row also
  // checks that the parser did not touch them.
  TTurn Turn;
};

class TurnLine : public testing::TestWithParam<TTurnLine> {};

TEST_P(TurnLine, GivesThisTurn) {
  const TParsedArguments parsed = ParseRenderArguments(Split(GetParam().Line));
  ASSERT_EQ(parsed.Kind, TParsedArguments::Render) << parsed.ErrorMessage.toStdString();
  // Video has to hold a format before the next line dereferences it.
  ASSERT_TRUE(parsed.Options.Video);
  EXPECT_EQ(*parsed.Options.Video, GetParam().Format);
  EXPECT_EQ(parsed.Options.Turn.Start, GetParam().Turn.Start);
  EXPECT_EQ(parsed.Options.Turn.Step, GetParam().Turn.Step);
  EXPECT_EQ(parsed.Options.Turn.FrameRate, GetParam().Turn.FrameRate);
}

// The extension decides the format whatever its case, as A.WEBM shows, and --fps may stand before
// --turntable. The GIF row takes --background none, which the table of refused lines turns down
// for mp4, and a half transparent colour for webm.
INSTANTIATE_TEST_SUITE_P(
    Table, TurnLine,
    testing::Values(TTurnLine{"--turntable -o a.mp4", TVideoFormat::Mp4, {.Start = 75}},
                    TTurnLine{"--turntable --longitude -180 --step 180 -o A.WEBM",
                              TVideoFormat::WebM,
                              {.Start = -180, .Step = 180}},
                    TTurnLine{"--turntable --step 45 --fps 120 --background none -o a.gif",
                              TVideoFormat::Gif,
                              {.Start = 75, .Step = 45, .FrameRate = 120}},
                    TTurnLine{"--fps 1 --turntable -o a.gif",
                              TVideoFormat::Gif,
                              {.Start = 75, .FrameRate = 1}}));

// Frame k shows Start + k·Step, past 180 from -180 on, and the turn never
// shows a view twice.
TEST(Turn, WrapsPast180AndCoversTheTurnOnce) {
  // Worked rows: 75 + 106 = 181 lies past 180 and becomes 181 - 360 = -179; 75 + 359 = 434 becomes
  // 74; 180 + 90 = 270 becomes -90. The row with 105 stops at exactly 180, which stays 180 and
  // does not turn into -180.
  const struct {
    TTurn Turn;
    int Frame;
    int Longitude;
  } rows[] = {
      {{.Start = 75}, 0, 75},
      {{.Start = 75}, 105, 180},
      {{.Start = 75}, 106, -179},
      {{.Start = 75}, 359, 74},
      {{.Start = 180, .Step = 90}, 1, -90},
      {{.Start = -180, .Step = 90}, 3, 90},
  };
  for (const auto &row : rows) EXPECT_EQ(row.Turn.Longitude(row.Frame), row.Longitude) << row.Frame;
  // 7 stands for the steps that do not divide 360: IsWholeTurnStep must say no to it, and the
  // count below, which needs 360 / step to be whole, is then skipped.
  for (const int step : {1, 7, 45, 180}) {
    const TTurn turn{.Start = 75, .Step = step};
    EXPECT_EQ(TTurn::IsWholeTurnStep(step), step != 7);
    if (step == 7) continue;
    // Longitudes are brought to 0..359 before they are collected, since -180 and 180 are the same
    // direction and both become 180. A view repeated in place of another leaves the set too small.
    // For step 180 the frames show 75 and -105, that is the directions 75 and 255, and 360 / 180 =
    // 2.
    std::set<int> directions;
    for (int frame = 0; frame < turn.FrameCount(); ++frame)
      directions.insert((turn.Longitude(frame) + 360) % 360);
    EXPECT_EQ(static_cast<int>(directions.size()), 360 / step);
  }
}

// Help is also given when an earlier argument would be refused by itself, such as solid 9 or an
// unknown option, so a user who is stuck still gets the usage text.
TEST(RenderOptions, HelpWinsOverEveryOtherArgument) {
  for (const char *line : {"--help", "-h", "--solid 9 --help", "--bogus -h"}) {
    EXPECT_EQ(ParseRenderArguments(Split(line)).Kind, TParsedArguments::Help) << line;
  }
}

TEST(RenderOptions, VersionIsTheProjects) {
  EXPECT_EQ(ParseRenderArguments(Split("--version")).Kind, TParsedArguments::Version);
  EXPECT_EQ(ParseRenderArguments(Split("--solid 2 --version -o a.png")).Kind,
            TParsedArguments::Version);
  // The text ends in its own newline, ready to be printed as it is.
  EXPECT_EQ(RenderVersion(), QStringLiteral("vorlane-render ") + ProgramVersion() + '\n');
  // Checked apart, because the comparison above would also hold with an empty version on both
  // sides.
  EXPECT_FALSE(ProgramVersion().isEmpty());
}

TEST(RenderOptions, UsageNamesEveryOptionAndTheLatitudeSense) {
  const QString usage = RenderUsage();
  for (const char *option :
       {"--solid", "--option", "--body-edges", "--no-paint-common", "--latitude", "--longitude",
        "--size", "--zoom", "--fit", "--background", "-o", "--help", "--version"}) {
    EXPECT_TRUE(usage.contains(QLatin1String(option))) << option;
  }
  // Ties the usage text to the sign of the latitude: the default is -15, so a negative latitude
  // looks from above.
  EXPECT_TRUE(usage.contains(QLatin1String("15 degrees above")));
  // Because of this check the usage text may not contain a percent sign for any other purpose.
  EXPECT_FALSE(usage.contains(QLatin1Char('%'))) << "a placeholder was left unfilled";
}

}  // namespace
