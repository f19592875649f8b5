#pragma once

#include <QObject>
#include <QTimer>

class QAction;
class QWidget;
class TTrackBar;

// Turns the figure by itself: the longitude bar's thumb advances one line
// per step, about thirty steps a second, wrapping from the bar's maximum to
// its minimum, exactly as if the user moved it, so the bar's own handler
// draws each step and the view state stays in the controls. Any user action
// on a bar stops it; so does a drag on the picture (the window calls Stop).
// Between steps nothing runs.
class TAutoRotate : public QObject {
  Q_OBJECT

 public:
  static constexpr int StepsPerSecond = 30;

  // The action sits on window, so its key works wherever the focus is.
  TAutoRotate(QWidget &window, TTrackBar &longitude, TTrackBar &latitude);

  QAction *Action = nullptr;  // "自動回転", Ctrl+R, checked while turning
  bool Running() const { return FTimer.isActive(); }
  void Start();
  void Stop();
  // One step of the longitude bar.
  void Step();
  // Names the action in the language in use.
  void Retranslate();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  TTrackBar &FLongitude;
  QTimer FTimer;
};
