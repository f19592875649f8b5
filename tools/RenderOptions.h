#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>

#include "app/Catalogue.h"
#include "app/ControlChoices.h"
#include "app/ModeByte.h"
#include "app/NetExport.h"
#include "app/PictureExport.h"
#include "app/StoredSettings.h"
#include "app/SurfaceLimits.h"
#include "app/TurningVideo.h"
#include "net/AllNets.h"
#include "net/Paper.h"

// What one run of vorlane-render draws and where it writes it.
struct TRenderOptions {
  // The values the main window's controls would hold, in the window's own
  // terms (items counted from 0; the command line's --solid counts from 1);
  // option 0 checks 本体の辺も描く anyway.
  TControlChoices View{};
  // The picture's size in pixels: --size, else the window's surface times
  // the zoom.
  QSize Size = StoredSurfaceBounds.size();
  // Whether --size gave it. Without, the picture is the window's own at a
  // device pixel ratio of Zoom; with, its origin is the picture's middle.
  bool SizeGiven = false;
  // Pixels of the picture to a pixel of the stored one (--zoom, or what
  // --fit chose).
  double Zoom = 1;
  // What stands where the window shows its pale cyan; transparent for none.
  QColor Background = StoredBackground();
  // The file written; empty until -o names one.
  QString Output{};
  // Chosen by the output file's extension.
  TPictureFormat Format = TPictureFormat::Png;
  // --paper and --landscape: a PDF on a sheet of that paper, or the net's
  // sheet; --caption: a line under the picture there.
  std::optional<TPaperChoice> Paper{};
  bool Caption = false;
  // --turntable: a video of one whole turn from the view, in the format the
  // output's extension chooses; the turn's start is Longitude.
  std::optional<TVideoFormat> Video{};
  TTurn Turn{};

  // --net: the net of the figure instead of the picture, on a sheet of paper
  // at true scale.
  bool Net = false;
  // The edge in millimetres; 0 for the largest whole millimetre that fits.
  double EdgeMm = 0;
  bool Tabs = true;
  // --net-index: which of the figure's nets, from 1 (the default net).
  int NetIndex = 1;
  // The PNG's dots per inch.
  int Dpi = DefaultNetDpi;
  // --net --fold: instead of the sheet, the picture of the net folded by
  // this fraction (0 flat, 1 closed into the figure), drawn as the main
  // picture is, with its view options.
  std::optional<double> Fold{};

  static QColor StoredBackground();
};

// The outcome of reading the command line: options to render, a request for
// the usage text or the version, or one line that names what is wrong.
struct TParsedArguments {
  enum TKind { Render, Help, Version, Error };
  TKind Kind = Error;
  TRenderOptions Options;
  QString ErrorMessage;
};

// The accepted ranges, shared by the parser and the usage text.
constexpr int MinSolid = 1;
constexpr int MaxSolid = SolidCount;
constexpr int MinOption = 0;
constexpr int MaxOption = OptionCount - 1;
constexpr int MinLatitude = LatitudeMin;
constexpr int MaxLatitude = LatitudeMax;
constexpr int MinLongitude = LongitudeMin;
constexpr int MaxLongitude = LongitudeMax;
constexpr int MinSurfaceSide = 16;
constexpr double MinZoom = 0.25;
constexpr double MaxZoom = 16;
constexpr double MinEdgeMm = 1;
constexpr double MaxEdgeMm = 1000;
constexpr int MinNetDpi = 50;
constexpr int MaxNetDpi = 600;  // A3 at 600 is 7016 x 9921 pixels
// No figure has more nets than the spanning trees tried for them; the
// figure's own count is checked once its nets are made.
constexpr int MinNetIndex = 1;
constexpr int MaxNetIndex = static_cast<int>(MostTreesTried);
constexpr double MinFoldPercent = 0;
constexpr double MaxFoldPercent = 100;

// Reads the arguments that follow the program name. Touches no file.
TParsedArguments ParseRenderArguments(const QStringList &arguments);

// The text that --help prints, and the line that --version prints.
QString RenderUsage();
QString RenderVersion();
