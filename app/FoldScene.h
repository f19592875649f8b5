#pragma once

#include "app/ControlChoices.h"
#include "app/DragTurn.h"
#include "app/Scene.h"

struct TNet;

// A net folding into its figure, in a scene of its own whose view a drag on
// the picture turns as a drag turns the main picture: what the window's
// folding net and the page's share. The owner makes the scene's surface.
class TFoldScene {
 public:
  TFoldScene();

  // The view state to fold into (its body's edges unused) and the net of its
  // figure, which must outlive the showing; draws again.
  void Follow(const TControlChoices &view, const TNet &net);
  // The fraction folded, 0 flat to 1 closed, kept for a net shown later;
  // draws again.
  void SetFraction(double fraction);
  double Fraction() const { return FScene.FoldFraction(); }

  // A drag of the picture, in the surface's pixels, from the view's angles.
  void StartDrag(TPoint at);
  bool IsDragging() const { return FDragTurn.Active(); }
  // Turns the view to where the drag has reached; draws again if it turned.
  void FollowDrag(TPoint at);
  void FinishDrag() { FDragTurn.Finish(); }

  const TControlChoices &View() const { return FView; }
  TScene &Scene() { return FScene; }

 private:
  void Draw();

  TScene FScene;
  TControlChoices FView;
  const TNet *FNet = nullptr;
  TDragTurn FDragTurn;
};
