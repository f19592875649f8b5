#pragma once

#include <QObject>

#include "app/Catalogue.h"
#include "app/DragTurn.h"
#include "app/ModeByte.h"
#include "app/Scene.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/core/Image.h"
#include "platform/core/IndexedArray.h"
#include "platform/core/Subrange.h"
#include "platform/paint/Colors.h"
#include "platform/paint/PictureRecording.h"

class TAutoRotate;
class TButton;
class TCheckListBox;
class TFigureBlock;
class TImageView;
class TLabel;
class TMyImage;
class TPanel;
class TPictureMenu;
class TPictureSize;
class TRadioGroup;
class TTimer;
class TTrackBar;

// The items of the check list box CheckListBoxDraw.
inline constexpr int BodyEdgesItem = 0;    // "本体の辺も描く"
inline constexpr int PaintCommonItem = 1;  // "本体と共通の面を塗る"

// The main window: every control, the scene (the view state and its drawing
// surface), and the handlers that keep the state in step with the controls
// and redraw the picture. The window holds its scene: the page and
// vorlane-render hold one too, without any window.
class TFormMain : public TForm {
  Q_OBJECT

 public:
  TFormMain();

  // Components, owned by the window.
  TPanel *PanelMain = nullptr;
  TPanel *PanelBottom = nullptr;
  TButton *ButtonClose = nullptr;
  TTimer *TimerCreate = nullptr;
  TRadioGroup *RadioGroupN = nullptr;
  TPanel *PanelImage = nullptr;
  TPanel *PanelKdo = nullptr;
  TTrackBar *TrackBarKdo = nullptr;
  TPanel *PanelIdo = nullptr;
  TTrackBar *TrackBarIdo = nullptr;
  TLabel *LabelIdo = nullptr;
  TLabel *LabelKdo = nullptr;
  TRadioGroup *RadioGroupOption = nullptr;
  TPanel *PanelOption2 = nullptr;
  TLabel *LabelOptio2 = nullptr;
  TCheckListBox *CheckListBoxDraw = nullptr;

  // Handlers.
  void ButtonCloseClick(QObject *Sender);
  void ButtonEraseClick(QObject *Sender);
  void ButtonDrawClick(QObject *Sender);
  void TimerCreateTimer(QObject *Sender);
  void RadioGroupNClick(QObject *Sender);
  void FormCreate(QObject *Sender);
  void TrackBarIdoChange(QObject *Sender);
  void CheckListBoxDrawClick(QObject *Sender);
  // The surface's mouse events, hooked when the surface is made.
  void ImageMouseDown(TMouseButton Button, int X, int Y);
  void ImageMouseMove(TShiftState Shift, int X, int Y);
  void ImageMouseUp(TMouseButton Button, int X, int Y);
  void ImageMouseLost();

  // The scene: the view state, the drawing surface (made on the first tick)
  // and the drawing. The window's own names for its operations forward to it.
  TScene &Scene() { return FScene; }
  const TScene &Scene() const { return FScene; }
  void ComputeRadii() { FScene.ComputeRadii(); }
  void DrawSolid(TSolidNumber Solid, TModeByte Mode, TColor Color) {
    FScene.DrawSolid(Solid, Mode, Color);
  }
  void DrawScene() { FScene.DrawScene(); }
  TPictureRecording RecordScene() { return FScene.RecordScene(); }
  // The drawing surface, null until the first tick, and the view that shows
  // it inside the image panel, which owns the view.
  TMyImage *Image() const { return FScene.Image(); }
  TImageView *ImageView() const { return FImageView; }
  // The picture's menu: copy, save and print.
  TPictureMenu *PictureMenu() const { return FPictureMenu; }
  // The longitude bar turning by itself.
  TAutoRotate *AutoRotate() const { return FAutoRotate; }
  // How large the picture is: zoom, fit, full screen.
  TPictureSize *PictureSize() const { return FPictureSize; }
  // What the figure on screen is, beside the check list.
  TFigureBlock *FigureBlock() const { return FFigureBlock; }

  // Sets every text of the window, its menus included, in the language in use.
  void Retranslate();

 protected:
  void changeEvent(QEvent *event) override;

 signals:
  // The solid, the option or the check list changed the figure's state;
  // the net window follows it.
  void FigureChanged();

 private:
  void CreateComponents();
  void BindEvents();
  // Lets the control's signal call the handler with the control as its sender.
  template <typename TControl, typename TSignal>
  void Bind(TControl *control, TSignal signal, void (TFormMain::*handler)(QObject *)) {
    connect(control, signal, this,
            [this, control, handler] { RunHandler([&] { (this->*handler)(control); }); });
  }

  void CreateLessonAids();
  // Moves the bars to where the drag in progress puts them for the pointer at At.
  void FollowDrag(TPoint At);

  TScene FScene;
  TImageView *FImageView = nullptr;
  TPictureMenu *FPictureMenu = nullptr;
  TAutoRotate *FAutoRotate = nullptr;
  TPictureSize *FPictureSize = nullptr;
  TFigureBlock *FFigureBlock = nullptr;
  TDragTurn FDragTurn;  // a drag on the picture in progress
};

// The one main window of the program.
extern TFormMain *FormMain;
