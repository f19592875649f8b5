#include <QSignalBlocker>

#include "app/AutoRotate.h"
#include "app/ModeByte.h"
#include "app/PictureMenu.h"
#include "app/StoredSettings.h"
#include "app/VorlaneU.h"
#include "drawing/MyImage.h"
#include "platform/Align.h"
#include "platform/CheckListBox.h"
#include "platform/ImageView.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"
#include "platform/Timer.h"
#include "platform/TrackBar.h"

void TFormMain::FormCreate(QObject *) {
  ComputeRadii();
  FScene.ChooseSolid(RadioGroupN->ItemIndex());
  FScene.ChooseAngles(TrackBarIdo->Position(), TrackBarKdo->Position());
  CheckListBoxDraw->SetChecked(PaintCommonItem, PaintCommonChecked);
  // What the controls show as stored: the truncated figure, no body edges,
  // common faces painted.
  FScene.ChooseFigure(OptionItemIndex, BodyEdgesChecked, PaintCommonChecked);
}

// The surface is made on the first tick, once the shown window has laid out
// the image panel, so that it takes the panel's free area: the view is
// aligned in the panel first, and the surface is made in the area it got.
void TFormMain::TimerCreateTimer(QObject *) {
  if (!FImageView) {
    FImageView = new TImageView(PanelImage);
    SetAlign(FImageView, alClient);
    TMyImage &surface = FScene.MakeSurface(FImageView->ClientArea());
    FImageView->Show(surface);
    FImageView->show();
    surface.OnMouseDown = [this](TMouseButton button, int x, int y) {
      RunHandler([&] { ImageMouseDown(button, x, y); });
    };
    surface.OnMouseMove = [this](TShiftState shift, int x, int y) {
      RunHandler([&] { ImageMouseMove(shift, x, y); });
    };
    surface.OnMouseUp = [this](TMouseButton button, int x, int y) {
      RunHandler([&] { ImageMouseUp(button, x, y); });
    };
    surface.OnMouseLost = [this] { RunHandler([&] { ImageMouseLost(); }); };
  }
  Image()->Clear();
  FPictureMenu->AttachTo(FImageView);
  DrawScene();
  TimerCreate->SetEnabled(false);
}

void TFormMain::RadioGroupNClick(QObject *) {
  FScene.ChooseSolid(RadioGroupN->ItemIndex());
  DrawScene();
  emit FigureChanged();
}

// Serves both bars: whichever moved, both angles are read again.
void TFormMain::TrackBarIdoChange(QObject *) {
  FScene.ChooseAngles(TrackBarIdo->Position(), TrackBarKdo->Position());
  DrawScene();
}

// Serves the option group and the check list box. The body alone is always
// drawn with its edges, so that option checks the first item again.
void TFormMain::CheckListBoxDrawClick(QObject *) {
  const bool bodyEdges =
      FScene.ChooseFigure(RadioGroupOption->ItemIndex(), CheckListBoxDraw->Checked(BodyEdgesItem),
                          CheckListBoxDraw->Checked(PaintCommonItem));
  CheckListBoxDraw->SetChecked(BodyEdgesItem, bodyEdges);
  DrawScene();
  emit FigureChanged();
}

void TFormMain::ButtonCloseClick(QObject *) {
  close();
}

void TFormMain::ButtonEraseClick(QObject *) {
  if (Image()) Image()->Clear();
}

void TFormMain::ButtonDrawClick(QObject *) {
  DrawScene();
}

// Dragging the picture with the left button turns the view. It moves the
// bars, then runs their handler once, so the bars always show the view and a
// diagonal move draws one picture, not one for each bar. The
// surface keeps the mouse from the press to the release, so a drag that leaves
// the picture goes on turning; a click without motion changes nothing. A
// release the surface never hears (a menu or a dialog took the mouse, the
// window lost it) ends the drag where it stood: at the first move without
// the left button held, or as soon as the surface learns it lost the mouse.
void TFormMain::ImageMouseDown(TMouseButton Button, int X, int Y) {
  if (Button != mbLeft) return;
  if (FAutoRotate) FAutoRotate->Stop();  // the user takes the figure in hand
  FDragTurn.Start({X, Y}, {TrackBarKdo->Position(), TrackBarIdo->Position()});
}

void TFormMain::ImageMouseMove(TShiftState Shift, int X, int Y) {
  if (!FDragTurn.Active()) return;
  if (!(Shift & ssLeft)) {
    FDragTurn.Finish();
    return;
  }
  FollowDrag({X, Y});
}

void TFormMain::ImageMouseUp(TMouseButton Button, int X, int Y) {
  if (Button != mbLeft || !FDragTurn.Active()) return;
  FollowDrag({X, Y});
  FDragTurn.Finish();
}

void TFormMain::ImageMouseLost() {
  FDragTurn.Finish();
}

void TFormMain::FollowDrag(TPoint At) {
  const TBarPositions bars = FDragTurn.Follow(At);
  const TBarPositions before{TrackBarKdo->Position(), TrackBarIdo->Position()};
  {
    const QSignalBlocker longitude(TrackBarKdo);
    const QSignalBlocker latitude(TrackBarIdo);
    TrackBarKdo->SetPosition(bars.Longitude);
    TrackBarIdo->SetPosition(bars.Latitude);
  }
  if (TrackBarKdo->Position() != before.Longitude || TrackBarIdo->Position() != before.Latitude)
    TrackBarIdoChange(TrackBarKdo);
}
