#pragma once

#include <QSlider>
#include <cstdint>

enum TTrackBarOrientation : std::uint8_t { trHorizontal, trVertical };

// A slider over a range of whole numbers. The vertical bar has its minimum at
// the top. Keys move it as on the desktop's own track bars: Left and Up one
// line toward the minimum, Right and Down one line toward the maximum, Page Up
// and Page Down one page, Home and End to the ends. Ticks stand every
// Frequency steps from the minimum, above a horizontal bar and left of a
// vertical one. The mouse wheel moves the thumb one line per notch in the
// wheel's direction. A change of the position repaints only the thumb, where
// it was and where it is, and the groove between, where the style is known
// to draw nothing else by the position.
class TTrackBar : public QSlider {
  Q_OBJECT

 public:
  explicit TTrackBar(QWidget *parent);

  TTrackBarOrientation Orientation() const;
  void SetOrientation(TTrackBarOrientation orientation);
  int Min() const { return minimum(); }
  int Max() const { return maximum(); }
  void SetRange(int min, int max) { setRange(min, max); }
  int Position() const { return value(); }
  void SetPosition(int position) { setValue(position); }
  int Frequency() const { return tickInterval(); }
  void SetFrequency(int frequency) { setTickInterval(frequency); }
  int PageSize() const { return pageStep(); }
  void SetPageSize(int size) { setPageStep(size); }
  int LineSize() const { return singleStep(); }
  void SetLineSize(int size) { setSingleStep(size); }
  // The thumb's rectangle at the position now, as the style lays it out.
  QRect ThumbArea() const;

 signals:
  // Every change of the position, also each step while the thumb is dragged.
  void Change();

 protected:
  bool event(QEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void sliderChange(SliderChange change) override;

 private:
  static constexpr int DefaultPageSize = 2;
  static constexpr int DefaultFrequency = 1;

  // How far past its rectangle the style draws the thumb: the Windows style
  // draws its edge a pixel past it on screens of a pixel ratio above 1.
  static constexpr int ThumbReach = 1;

  // Whether the style draws the bar so that a change of the position
  // changes only the thumb, where it was and where it is, and the groove
  // between (its filled part ends at the thumb): the toolkit's own styles
  // that are known to.
  bool RepaintsThumbAlone() const;

  // The part of a notch turned so far, from wheels and touch pads that report
  // finer steps; in the wheel's units, forward positive.
  int FWheelRemainder = 0;
  // Where the last paint drew the thumb; null before the first.
  QRect FShownThumb;
  // The whole bar was last painted by a paint that no second one has
  // confirmed (see sliderChange).
  bool FWholeUnconfirmed = true;
  // The whole bar is to be painted again, with nothing changed since the
  // paint it confirms.
  bool FConfirmingWhole = false;
};
