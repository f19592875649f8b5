#pragma once

#include <QWidget>

#include "app/ControlChoices.h"
#include "app/FoldScene.h"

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
  void Follow(const TControlChoices &view, const TNet &net) { FFold.Follow(view, net); }
  // The fraction folded, 0 flat to 1 closed; draws again.
  void SetFraction(double fraction) { FFold.SetFraction(fraction); }
  double Fraction() const { return FFold.Fraction(); }
  const TControlChoices &View() const { return FFold.View(); }
  TScene &Scene() { return FFold.Scene(); }
  TImageView *ImageView() const { return FImageView; }

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  TFoldScene FFold;
  TImageView *FImageView = nullptr;
};
