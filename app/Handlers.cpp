#include "app/AutoRotate.h"
#include "app/ModeByte.h"
#include "app/PictureMenu.h"
#include "app/StoredSettings.h"
#include "app/VorlaneU.h"
#include "drawing/MyImage.h"
#include "platform/CheckListBox.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"
#include "platform/Timer.h"
#include "platform/TrackBar.h"

void TFormMain::FormCreate(QObject *) {
  ComputeRadii();
  ChooseSolid(RadioGroupN->ItemIndex());
  ChooseAngles(TrackBarIdo->Position(), TrackBarKdo->Position());
  CheckListBoxDraw->SetChecked(PaintCommonItem, PaintCommonChecked);
  // What the controls show as stored: the truncated figure, no body edges,
  // common faces painted.
  ChooseFigure(OptionItemIndex, BodyEdgesChecked, PaintCommonChecked);
}

// The surface is made on the first tick, once the shown window has laid out
// the image panel, so that it takes the panel's free area.
void TFormMain::TimerCreateTimer(QObject *) {
  if (!FImage) {
    FImage = new TMyImage(PanelImage);
    FImage->show();
  }
  FImage->Clear();
  connect(FImage, &TImage::MouseDown, this, &TFormMain::ImageMouseDown, Qt::UniqueConnection);
  connect(FImage, &TImage::MouseMove, this, &TFormMain::ImageMouseMove, Qt::UniqueConnection);
  connect(FImage, &TImage::MouseUp, this, &TFormMain::ImageMouseUp, Qt::UniqueConnection);
  FPictureMenu->AttachTo(FImage);
  DrawScene();
  TimerCreate->SetEnabled(false);
}

void TFormMain::RadioGroupNClick(QObject *) {
  ChooseSolid(RadioGroupN->ItemIndex());
  DrawScene();
}

// Serves both bars: whichever moved, both angles are read again.
void TFormMain::TrackBarIdoChange(QObject *) {
  ChooseAngles(TrackBarIdo->Position(), TrackBarKdo->Position());
  DrawScene();
}

// Serves the option group and the check list box. The body alone is always
// drawn with its edges, so that option checks the first item again.
void TFormMain::CheckListBoxDrawClick(QObject *) {
  const bool bodyEdges =
      ChooseFigure(RadioGroupOption->ItemIndex(), CheckListBoxDraw->Checked(BodyEdgesItem),
                   CheckListBoxDraw->Checked(PaintCommonItem));
  CheckListBoxDraw->SetChecked(BodyEdgesItem, bodyEdges);
  DrawScene();
}

void TFormMain::ButtonCloseClick(QObject *) {
  close();
}

void TFormMain::ButtonEraseClick(QObject *) {
  if (FImage) FImage->Clear();
}

void TFormMain::ButtonDrawClick(QObject *) {
  DrawScene();
}

// Dragging the picture with the left button turns the view. It moves the
// bars, whose own handler redraws, so the bars always show the view. The
// surface keeps the mouse from the press to the release, so a drag that leaves
// the picture goes on turning; a click without motion changes nothing.
void TFormMain::ImageMouseDown(QObject *, Qt::MouseButton Button, Qt::KeyboardModifiers, int X,
                               int Y) {
  if (Button != Qt::LeftButton) return;
  if (FAutoRotate) FAutoRotate->Stop();  // the user takes the figure in hand
  FDragTurn.Start({X, Y}, {TrackBarKdo->Position(), TrackBarIdo->Position()});
}

void TFormMain::ImageMouseMove(QObject *, Qt::KeyboardModifiers, int X, int Y) {
  if (!FDragTurn.Active()) return;
  const TBarPositions bars = FDragTurn.Follow({X, Y});
  TrackBarKdo->SetPosition(bars.Longitude);
  TrackBarIdo->SetPosition(bars.Latitude);
}

void TFormMain::ImageMouseUp(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                             int X, int Y) {
  if (Button != Qt::LeftButton) return;
  ImageMouseMove(Sender, Shift, X, Y);
  FDragTurn.Finish();
}
