// vorlane-render: writes the picture that the viewer's window shows for one
// view state to a file. It draws with the window's scene alone: no window is
// made, and no display is needed.

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <optional>

#include "app/NetExport.h"
#include "app/PictureCaption.h"
#include "app/PictureExport.h"
#include "app/Scene.h"
#include "app/TurningVideo.h"
#include "net/AllNets.h"
#include "net/Figure.h"
#include "net/Paper.h"
#include "net/Sheet.h"
#include "platform/RuntimeFolderNotice.h"
#include "platform/SafeFile.h"
#include "tools/Interruption.h"
#include "tools/RenderOptions.h"
#include "tools/RenderView.h"

namespace {

constexpr int ExitSuccess = 0;
constexpr int ExitNotDrawn = 1;
constexpr int ExitBadInput = 2;
// A run stopped by a signal ends as the shell reports a process it killed.
constexpr int ExitBySignal = 128;

const char ProgramName[] = "vorlane-render";

int Report(int status, const QString &message) {
  QTextStream(stderr) << ProgramName << ": " << message << Qt::endl;
  return status;
}

QList<QByteArray> ArgumentBytes(int argc, char **argv) {
  QList<QByteArray> arguments;
  for (int i = 1; i < argc; ++i) arguments << QByteArray(argv[i]);
  return arguments;
}

QStringList Decoded(const QList<QByteArray> &arguments) {
  QStringList decoded;
  for (const QByteArray &argument : arguments) decoded << QFile::decodeName(argument);
  return decoded;
}

// The bytes that the command line gave for a value the parser read: a name
// whose bytes the locale cannot decode is written under those very bytes.
// The value is a whole argument, or the end of one after its option's
// name (--output=NAME, -oNAME), which is plain ASCII.
QByteArray ValueBytes(const QString &value, const QList<QByteArray> &arguments) {
  for (auto argument = arguments.crbegin(); argument != arguments.crend(); ++argument) {
    const QString decoded = QFile::decodeName(*argument);
    if (!decoded.endsWith(value)) continue;
    const QString prefix = decoded.left(decoded.size() - value.size());
    if (prefix.isEmpty()) return *argument;
    if (prefix.startsWith(QLatin1Char('-')) && prefix.toLatin1() == prefix.toUtf8())
      return argument->mid(prefix.size());
  }
  return QFile::encodeName(value);
}

// The line that says why the picture could not be encoded.
QString NotEncoded(TPictureFormat format, const QString &reason) {
  if (format == TPictureFormat::Png) return QStringLiteral("cannot encode the PNG: %1").arg(reason);
  return QStringLiteral("cannot write the picture: %1").arg(reason);
}

// The catalogue's solid and the figure that the options' view chooses.
TSolidNumber SolidOf(const TRenderOptions &options) {
  return options.View.SolidItem + MinSolid;
}

TFigure FigureOf(const TRenderOptions &options) {
  return static_cast<TFigure>(options.View.OptionItem);
}

// One whole turn, each frame drawn by the scene as the encoder takes it.
TVideoResult WriteTurn(TScene &scene, const TRenderOptions &options, TSafeFile &file) {
  TTurnFrames frames;
  frames.Draw = [&scene, &options](int longitude) { return TurnView(scene, options, longitude); };
  frames.GoOn = [](int) { return InterruptingSignal() == 0; };
  const std::optional<QColor> background = options.Background == TRenderOptions::StoredBackground()
                                               ? std::nullopt
                                               : std::optional<QColor>(options.Background);
  return WriteTurningVideo(options.Turn, *options.Video, options.Size, background, frames, file);
}

// A picture too large for the memory the system gives: nothing was written.
int OutOfMemory(const TSafeFile &file) {
  return Report(ExitNotDrawn,
                QStringLiteral("out of memory; %1 was not written").arg(file.DisplayName()));
}

int RenderVideo(TScene &scene, const TRenderOptions &options, TSafeFile &file) {
  const TVideoResult written = WriteTurn(scene, options, file);
  switch (written.Step) {
    case TVideoResult::Written:
      return ExitSuccess;
    case TVideoResult::NotEncoded:
      return Report(ExitNotDrawn,
                    QStringLiteral("cannot encode the video: %1").arg(written.Reason));
    case TVideoResult::NotStored:
      return Report(ExitBadInput, written.Reason);
    case TVideoResult::Interrupted:
      break;
  }
  return Report(ExitBySignal + InterruptingSignal(),
                QStringLiteral("interrupted; %1 was not written").arg(file.DisplayName()));
}

// The exit status of a save, with its line when it failed.
int Outcome(const TPictureSaveResult &saved, TPictureFormat format) {
  switch (saved.Step) {
    case TPictureSaveResult::Saved:
      return ExitSuccess;
    case TPictureSaveResult::NotEncoded:
      return Report(ExitNotDrawn, NotEncoded(format, saved.Reason));
    case TPictureSaveResult::NotStored:
      return Report(ExitBadInput, saved.Reason);
  }
  return ExitNotDrawn;
}

// net: the net folded when a fold stage is asked for.
int Render(const TRenderOptions &options, const TNet *net, TSafeFile &file) {
  TScene scene;
  TPictureSaveResult saved;
  try {
    if (const std::optional<QString> problem =
            RenderView(scene, options, options.Fold ? net : nullptr))
      return Report(ExitNotDrawn, *problem);
    if (options.Video) return RenderVideo(scene, options, file);
    const QString caption = options.Caption ? PictureCaption(ShownChoices(options)) : QString();
    // Nothing shows the surface, and nothing draws on it after the picture.
    const bool spendSurface = true;
    saved = SavePicture(
        scene, {options.Format, options.Background, options.Paper, caption, spendSurface}, file);
  } catch (const std::bad_alloc &) {
    return OutOfMemory(file);
  } catch (const std::exception &error) {
    return Report(ExitNotDrawn, QStringLiteral("drawing failed: %1").arg(error.what()));
  }
  return Outcome(saved, options.Format);
}

TSheetOptions SheetOptionsOf(const TRenderOptions &options) {
  TSheetOptions sheet;
  const TPaperChoice paper = options.Paper.value_or(TPaperChoice{});
  sheet.Paper = paper.Paper;
  sheet.Landscape = paper.Landscape;
  sheet.Tabs = options.Tabs;
  sheet.PaintCommon = options.View.PaintCommon;
  sheet.Edge = options.EdgeMm;
  return sheet;
}

// The figure's net that --net-index picks, for its sheet or its fold; none,
// with its line, past the figure's nets.
std::optional<TNet> ChosenNet(const TRenderOptions &options) {
  std::vector<TNet> nets = MakeAllNets(SolidOf(options), FigureOf(options));
  const auto count = static_cast<int>(nets.size());
  if (options.NetIndex <= count)
    return std::move(nets[static_cast<std::size_t>(options.NetIndex - 1)]);
  Report(ExitBadInput,
         QStringLiteral("--net-index: %1 is outside 1..%2, the nets of %3")
             .arg(options.NetIndex)
             .arg(count)
             .arg(QString::fromUtf8(FigureName(SolidOf(options), FigureOf(options)))));
  return std::nullopt;
}

// The net needs no window: its sheet is laid before the application
// exists, so that an edge that does not fit costs no toolkit.
std::optional<TSheet> NetSheet(const TRenderOptions &options, const TNet &net) {
  TSheet sheet = LaySheet(net, SheetOptionsOf(options));
  if (sheet.Fits) return sheet;
  Report(ExitBadInput,
         QStringLiteral("--edge-mm: at %1 mm the net does not fit %2 inside %3 mm "
                        "margins; the largest edge that fits is %4 mm")
             .arg(options.EdgeMm)
             .arg(QString::fromUtf8(Papers[options.Paper.value_or(TPaperChoice{}).Paper].Name))
             .arg(SheetMargin)
             .arg(std::floor(sheet.LargestEdge * 100) / 100));
  return std::nullopt;
}

int RenderNet(const TRenderOptions &options, const TSheet &sheet, TSafeFile &file) {
  const QString title = QStringLiteral("展開図 — ") +
                        QString::fromUtf8(FigureName(SolidOf(options), FigureOf(options)));
  TPictureSaveResult saved;
  try {
    saved = SaveNet(sheet, title, options.Format, options.Dpi, file);
  } catch (const std::bad_alloc &) {
    return OutOfMemory(file);
  } catch (const std::exception &error) {
    return Report(ExitNotDrawn, QStringLiteral("drawing failed: %1").arg(error.what()));
  }
  return Outcome(saved, options.Format);
}

}  // namespace

int main(int argc, char **argv) {
  const QList<QByteArray> arguments = ArgumentBytes(argc, argv);
  const TParsedArguments parsed = ParseRenderArguments(Decoded(arguments));
  switch (parsed.Kind) {
    case TParsedArguments::Help:
      QTextStream(stdout) << RenderUsage();
      return ExitSuccess;
    case TParsedArguments::Version:
      QTextStream(stdout) << RenderVersion();
      return ExitSuccess;
    case TParsedArguments::Error:
      return Report(ExitBadInput, parsed.ErrorMessage + QStringLiteral(" (see --help)"));
    case TParsedArguments::Render:
      break;
  }

  // The file is checked before anything is drawn, so that a wrong name costs
  // no drawing and its message stands alone.
  TSafeFile file(ValueBytes(parsed.Options.Output, arguments));
  if (!file.Open()) return Report(ExitBadInput, file.ErrorMessage());
  // A video stops at its next frame when interrupted and removes what it had
  // begun; a picture is ended by the signal as any program is, its new file
  // removed by the safe file.
  if (parsed.Options.Video) CatchInterruptions();

  std::optional<TNet> net;
  std::optional<TSheet> sheet;
  try {
    if (parsed.Options.Net && !(net = ChosenNet(parsed.Options))) return ExitBadInput;
    const bool onSheet = net && !parsed.Options.Fold;
    if (onSheet && !(sheet = NetSheet(parsed.Options, *net))) return ExitBadInput;
  } catch (const std::exception &error) {
    return Report(ExitNotDrawn, QStringLiteral("the net could not be laid: %1").arg(error.what()));
  }

  // A still PNG is the surface's own pixels: it needs no fonts, so no
  // platform, whose font database would cost more than the picture.
  if (!sheet && !parsed.Options.Video && parsed.Options.Format == TPictureFormat::Png) {
    QCoreApplication application(argc, argv);
    return Render(parsed.Options, net ? &*net : nullptr, file);
  }
  // The painters of the vector formats and the net's numbers need the
  // application's fonts and colours; the platform without a screen gives
  // them, whatever display is set, since nothing is shown.
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  HideRuntimeFolderNotice();
  QGuiApplication application(argc, argv);
  if (sheet) return RenderNet(parsed.Options, *sheet, file);
  return Render(parsed.Options, net ? &*net : nullptr, file);
}
