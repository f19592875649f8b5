#include "app/ModeByte.h"
#include "app/StoredSettings.h"
#include "app/VorlaneU.h"
#include "drawing/Angles.h"
#include "drawing/MyImage.h"
#include "platform/CheckListBox.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"
#include "platform/Timer.h"
#include "platform/TrackBar.h"

void TFormMain::FormCreate(QObject *) {
  ComputeRadii();
  FSolid = RadioGroupN->ItemIndex() + 1;
  FLatitude = ToRadians(TrackBarIdo->Position());
  FLongitude = ToRadians(TrackBarKdo->Position());
  CheckListBoxDraw->SetChecked(PaintCommonItem, true);
  // What the controls show as stored: the truncated figure, no body edges,
  // common faces painted.
  FMode = OptionItemIndex;
  FPaintCommon = true;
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
  DrawScene();
  TimerCreate->SetEnabled(false);
}

void TFormMain::RadioGroupNClick(QObject *) {
  FSolid = RadioGroupN->ItemIndex() + 1;
  DrawScene();
}

// Serves both bars: whichever moved, both angles are read again.
void TFormMain::TrackBarIdoChange(QObject *) {
  FLatitude = ToRadians(TrackBarIdo->Position());
  FLongitude = ToRadians(TrackBarKdo->Position());
  DrawScene();
}

// Serves the option group and the check list box. The body alone is always
// drawn with its edges, so that option checks the first item again.
void TFormMain::CheckListBoxDrawClick(QObject *) {
  FMode = RadioGroupOption->ItemIndex();
  if (FMode == fgBody) CheckListBoxDraw->SetChecked(BodyEdgesItem, true);
  if (CheckListBoxDraw->Checked(BodyEdgesItem)) FMode = FMode + BodyEdgesBit;
  FPaintCommon = CheckListBoxDraw->Checked(PaintCommonItem);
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

void TFormMain::ImageMouseDown(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}

void TFormMain::ImageMouseMove(QObject *, Qt::KeyboardModifiers, int, int) {}

void TFormMain::ImageMouseUp(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
