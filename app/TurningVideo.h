#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

#include "app/VideoEncoder.h"

class TSafeFile;

// One whole turn of the longitude from a view: frame k shows the longitude
// Start + k·Step, wrapped into the bar's range past 180 (181 is −179), and
// the turn has 360/Step frames, so that it loops without a repeated frame.
struct TTurn {
  static constexpr int FullTurn = 360;
  static constexpr int DefaultStep = 1;
  static constexpr int DefaultFrameRate = 30;
  // Steps and rates a video may have: a step divides the whole turn.
  static constexpr int MaxStep = FullTurn / 2;
  static constexpr int MinFrameRate = 1;
  static constexpr int MaxFrameRate = 120;

  int Start = 0;
  int Step = DefaultStep;
  int FrameRate = DefaultFrameRate;

  int FrameCount() const { return FullTurn / Step; }
  int Longitude(int frame) const;
  // Whether step makes a whole turn of equal steps.
  static bool IsWholeTurnStep(int step);
};

// How a video came out.
struct TVideoResult {
  enum TStep { Written, NotEncoded, NotStored, Interrupted };
  TStep Step = Written;
  QString Reason;
  explicit operator bool() const { return Step == Written; }
};

// What the video is made of: the picture of the view at a longitude, drawn
// when asked for (null when it could not be drawn), and whether to go on
// before frame k (false stops: the file is discarded).
struct TTurnFrames {
  std::function<QImage(int longitude)> Draw;
  std::function<bool(int frame)> GoOn = [](int) { return true; };
};

// Writes the turn into file (which must be open) as each frame is drawn;
// the file takes its name only when the whole turn is in it. background,
// when given, stands where the window shows its pale cyan.
TVideoResult WriteTurningVideo(const TTurn &turn, TVideoFormat format, QSize size,
                               const std::optional<QColor> &background, const TTurnFrames &frames,
                               TSafeFile &file);
