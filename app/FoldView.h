#pragma once

#include <QWidget>

#include "app/ControlChoices.h"
#include "app/DragTurn.h"
#include "app/Scene.h"

class TImageView;
struct TNet;

// The net folding into its figure, drawn by a scene of its own on a surface
// of the main picture's size, so that closed it is the main picture of the
// figure. Dragging the picture turns its view as a drag turns the main
// window's, from the angles it was given.
class TFoldView : public QWidget {
  Q_OBJECT

 public:
  // size: the main picture's surface, in the widget's pixels.
  TFoldView(QSize size, QWidget *parent = nullptr);

  // The view state to fold into (its body's edges unused) and the net of its
  // figure, which must outlive the showing; draws again.
  void Follow(const TControlChoices &view, const TNet &net);
  // The fraction folded, 0 flat to 1 closed; draws again.
  void SetFraction(double fraction);
  double Fraction() const { return FScene.FoldFraction(); }
  const TControlChoices &View() const { return FView; }
  TScene &Scene() { return FScene; }
  TImageView *ImageView() const { return FImageView; }

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  void Draw();
  void FollowDrag(TPoint at);

  TScene FScene;
  TImageView *FImageView = nullptr;
  TControlChoices FView;
  const TNet *FNet = nullptr;
  TDragTurn FDragTurn;
};
