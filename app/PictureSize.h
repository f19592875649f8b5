#pragma once

#include <QObject>

class QAction;
class TFormMain;

// How large the picture is: the zoom steps (拡大, 縮小, 元の大きさ), with the
// window growing or shrinking around the picture within the screen's
// available area; ウィンドウに合わせる, which fits the picture to the window as
// it is resized; and 全画面. The zoom and the fit are remembered. While
// neither has been asked for, nothing here touches the window or the
// surface, so the window behaves as it always has.
class TPictureSize : public QObject {
  Q_OBJECT

 public:
  explicit TPictureSize(TFormMain &form);

  QAction *ZoomInAction = nullptr;           // "拡大", Ctrl++ and Ctrl+=
  QAction *ZoomOutAction = nullptr;          // "縮小", Ctrl+-
  QAction *ActualSizeAction = nullptr;       // "元の大きさ", Ctrl+0
  QAction *FitAction = nullptr;              // "ウィンドウに合わせる", checkable
  QAction *FullScreenAction = nullptr;       // "全画面", F11, checkable
  QAction *LeaveFullScreenAction = nullptr;  // Esc, while full screen

  double Zoom() const { return FZoom; }
  bool Fitting() const { return FFit || FFullScreen; }
  // Pictures drawn because the surface changed size; one per size change.
  int Refits() const { return FRefits; }

  void SetZoom(double zoom);
  void SetFit(bool fit);
  void SetFullScreen(bool on);
  // Applies the remembered zoom and fit once the surface exists.
  void SurfaceMade();
  // Names the actions in the language in use.
  void Retranslate();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  QAction *AddAction(const QList<QKeySequence> &keys);
  // Sizes the window for the zoom, or leaves its size to the user when
  // fitting.
  void ResizeWindow();
  // Makes the surface's bitmap at its present size for the zoom or the fit
  // and draws the picture on it.
  void Redraw();
  void Remember() const;

  TFormMain &FForm;
  double FZoom = 1;
  bool FFit = false;
  bool FFullScreen = false;
  bool FAsked = false;  // a zoom or a fit is in force
  int FRefits = 0;
};
