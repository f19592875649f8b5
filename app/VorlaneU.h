#pragma once

#include <QObject>

#include "app/Catalogue.h"
#include "app/DragTurn.h"
#include "app/ModeByte.h"
#include "app/Scene.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/IndexedArray.h"
#include "platform/Subrange.h"
#include "platform/paint/Colors.h"
#include "platform/paint/PictureRecording.h"

class TAutoRotate;
class TButton;
class TCheckListBox;
class TFigureBlock;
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

// The main window: every control, the view state (its scene's), and the
// handlers that keep the state in step with the controls and redraw the
// picture.
class TFormMain : public TForm, public TScene {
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
  void ImageMouseDown(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                      int Y);
  void ImageMouseMove(QObject *Sender, Qt::KeyboardModifiers Shift, int X, int Y);
  void ImageMouseUp(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                    int Y);

  // ComputeRadii, DrawSolid and DrawScene, the drawing surface FImage (made
  // on the first tick) and the view state are the scene's.
  // The picture of the view state step by step, drawn by the very DrawScene
  // that draws the bitmap; empty while no surface exists.
  TPictureRecording RecordScene();
  // The picture's menu: copy, save and print.
  TPictureMenu *PictureMenu() const { return FPictureMenu; }
  // The longitude bar turning by itself.
  TAutoRotate *AutoRotate() const { return FAutoRotate; }
  // How large the picture is: zoom, fit, full screen.
  TPictureSize *PictureSize() const { return FPictureSize; }
  // What the figure on screen is, beside the check list.
  TFigureBlock *FigureBlock() const { return FFigureBlock; }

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

  TPictureMenu *FPictureMenu = nullptr;
  TAutoRotate *FAutoRotate = nullptr;
  TPictureSize *FPictureSize = nullptr;
  TFigureBlock *FFigureBlock = nullptr;
  TDragTurn FDragTurn;  // a drag on the picture in progress
};

// The one main window of the program.
extern TFormMain *FormMain;
