#include "app/VorlaneU.h"

#include <QEvent>
#include <QMenu>
#include <QRadioButton>
#include <QRect>
#include <QTimer>
#include <initializer_list>

#include "app/AutoRotate.h"
#include "app/BarDegreesTip.h"
#include "app/ControlTexts.h"
#include "app/FigureBlock.h"
#include "app/Language.h"
#include "app/LanguageMenu.h"
#include "app/PictureMenu.h"
#include "app/PictureSize.h"
#include "app/ProgramIdentity.h"
#include "app/StoredSettings.h"
#include "platform/Align.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/CheckListBox.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"
#include "platform/Timer.h"
#include "platform/TrackBar.h"

TFormMain *FormMain = nullptr;

namespace {

// The window's stored settings, in pixels at 96 pixels per inch.
constexpr int FormFontHeight = 12;
constexpr int PanelMainFontHeight = 15;
constexpr int CheckListFontHeight = 16;
constexpr int CheckListItemHeight = 16;
constexpr int LatitudeFontHeight = 12;
constexpr int CreateTimerInterval = 1;  // milliseconds: tick as soon as the loop runs

constexpr int TickFrequency = 15;

// Gives a control its stored bounds, then its alignment, which lays out its
// parent's aligned children again at once.
void Place(QWidget *control, const QRect &bounds, TAlign align = alNone) {
  control->setGeometry(bounds);
  if (align != alNone) SetAlign(control, align);
}

void SetupTrackBar(TTrackBar *bar, TTrackBarOrientation orientation, int min, int max,
                   int position) {
  bar->SetOrientation(orientation);
  bar->SetRange(min, max);
  bar->SetPosition(position);
  bar->SetFrequency(TickFrequency);
  bar->SetPageSize(BarPageSize);
}

// The group's items named anew, the choice kept.
void RenameItems(TRadioGroup &group, const QStringList &texts) {
  for (int i = 0; i < texts.size(); ++i) {
    if (QRadioButton *button = group.Button(i)) button->setText(texts.at(i));
  }
}

// Chains the controls that Tab visits, in this order.
void SetTabOrder(std::initializer_list<QWidget *> controls) {
  QWidget *previous = nullptr;
  for (QWidget *control : controls) {
    if (previous) QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

}  // namespace

TFormMain::TFormMain() {
  SetClientSize(StoredClientSize.width(), StoredClientSize.height());
  SetColor(clBtnFace);
  setFont(TFonts::Japanese(FormFontHeight));
  CreateComponents();
  Retranslate();
  FPictureMenu = new TPictureMenu(*this);
  BindEvents();
  FormCreate(this);
  CreateLessonAids();
}

// What helps in front of a class, beside the stored window: the figure's
// facts, the bars' degrees and the turning by itself, in the picture's menu.
void TFormMain::CreateLessonAids() {
  FFigureBlock = new TFigureBlock(*this);
  new TBarDegreesTip(*TrackBarKdo, TBarDegreesTip::Longitude);
  new TBarDegreesTip(*TrackBarIdo, TBarDegreesTip::Latitude);
  FAutoRotate = new TAutoRotate(*this, *TrackBarKdo, *TrackBarIdo);
  FPictureSize = new TPictureSize(*this);
  // The remembered size applies once the first tick has made the surface.
  connect(TimerCreate, &TTimer::Timer, FPictureSize, &TPictureSize::SurfaceMade);
  // The icon theme's lookup and the icons' decoding cost about a third of
  // the start: the icon comes after the first picture, which needs neither.
  connect(
      TimerCreate, &TTimer::Timer, this,
      [this] { QTimer::singleShot(0, this, [this] { setWindowIcon(ProgramIcon()); }); },
      Qt::SingleShotConnection);
  QMenu *menu = FPictureMenu->Menu();
  menu->addSeparator();
  menu->addActions({FPictureSize->ZoomInAction, FPictureSize->ZoomOutAction,
                    FPictureSize->ActualSizeAction, FPictureSize->FitAction,
                    FPictureSize->FullScreenAction});
  menu->addSeparator();
  menu->addAction(FAutoRotate->Action);
  // The language comes last, under its own name in both languages.
  menu->addSeparator();
  menu->addMenu(FPictureMenu->LanguageMenu);
}

// Every control with its stored settings, parents before children, each kind
// of alignment in the order the controls are laid out.
void TFormMain::CreateComponents() {
  PanelMain = new TPanel(this);
  PanelMain->setFont(TFonts::Japanese(PanelMainFontHeight));
  Place(PanelMain, PanelMainBounds, alRight);

  PanelBottom = new TPanel(PanelMain);
  PanelBottom->SetBevelOuter(bvNone);
  Place(PanelBottom, {1, 295, 183, 256}, alBottom);

  ButtonClose = new TButton(PanelBottom);
  Place(ButtonClose, {56, 216, 65, 25});

  TimerCreate = new TTimer(this);
  TimerCreate->SetInterval(CreateTimerInterval);

  RadioGroupN = new TRadioGroup(PanelMain);
  RadioGroupN->SetItems(SolidItemTexts());
  RadioGroupN->SetItemIndex(SolidItemIndex);
  Place(RadioGroupN, {1, 1, 183, 116}, alTop);

  RadioGroupOption = new TRadioGroup(PanelMain);
  RadioGroupOption->SetItems(OptionItemTexts());
  RadioGroupOption->SetItemIndex(OptionItemIndex);
  Place(RadioGroupOption, {1, 117, 183, 96}, alTop);

  PanelOption2 = new TPanel(PanelMain);
  Place(PanelOption2, {1, 213, 183, 72}, alTop);

  LabelOptio2 = new TLabel(PanelOption2);
  LabelOptio2->SetLayout(tlCenter);
  Place(LabelOptio2, {1, 1, 181, 24}, alTop);

  CheckListBoxDraw = new TCheckListBox(PanelOption2);
  CheckListBoxDraw->setFont(TFonts::Japanese(CheckListFontHeight));
  CheckListBoxDraw->setFrameShape(QFrame::NoFrame);
  CheckListBoxDraw->viewport()->setBackgroundRole(QPalette::Window);
  CheckListBoxDraw->SetItemHeight(CheckListItemHeight);
  CheckListBoxDraw->SetItems(CheckListTexts());
  Place(CheckListBoxDraw, {1, 28, 181, 43}, alBottom);

  PanelImage = new TPanel(this);
  Place(PanelImage, PanelImageBounds, alClient);

  PanelKdo = new TPanel(PanelImage);
  PanelKdo->SetAlignment(taLeftJustify);
  Place(PanelKdo, PanelKdoBounds, alBottom);

  LabelKdo = new TLabel(PanelKdo);
  LabelKdo->SetAlignment(taCenter);
  LabelKdo->SetLayout(tlCenter);
  Place(LabelKdo, {1, 1, 59, 39}, alLeft);

  TrackBarKdo = new TTrackBar(PanelKdo);
  SetupTrackBar(TrackBarKdo, trHorizontal, LongitudeMin, LongitudeMax, LongitudePosition);
  Place(TrackBarKdo, TrackBarKdoBounds, alClient);

  PanelIdo = new TPanel(PanelImage);
  PanelIdo->SetCaption(QStringLiteral("PanelIdo"));
  Place(PanelIdo, PanelIdoBounds, alLeft);

  LabelIdo = new TLabel(PanelIdo);
  LabelIdo->setFont(TFonts::Japanese(LatitudeFontHeight));
  LabelIdo->SetAlignment(taCenter);
  LabelIdo->SetLayout(tlCenter);
  Place(LabelIdo, {1, 1, 39, 33}, alTop);

  TrackBarIdo = new TTrackBar(PanelIdo);
  SetupTrackBar(TrackBarIdo, trVertical, LatitudeMin, LatitudeMax, LatitudePosition);
  Place(TrackBarIdo, TrackBarIdoBounds, alClient);

  // A radio group is one stop: Tab enters it at its chosen item.
  SetTabOrder({ButtonClose, RadioGroupN->Button(0), RadioGroupN->Button(1), RadioGroupN->Button(2),
               RadioGroupN->Button(3), RadioGroupN->Button(4), RadioGroupOption->Button(0),
               RadioGroupOption->Button(1), RadioGroupOption->Button(2),
               RadioGroupOption->Button(3), CheckListBoxDraw, TrackBarKdo, TrackBarIdo});
}

// Every text of the window in the language in use: set once the controls
// exist and again whenever the language changes. The panel's caption
// "PanelIdo" is its stored name, hidden under its label and bar, the same in
// every language.
void TFormMain::Retranslate() {
  SetCaption(WindowCaption());
  ButtonClose->SetCaption(tr("終了"));
  RadioGroupN->SetCaption(tr("面の数"));
  RenameItems(*RadioGroupN, SolidItemTexts());
  RadioGroupOption->SetCaption(tr("オプション"));
  RenameItems(*RadioGroupOption, OptionItemTexts());
  LabelOptio2->SetCaption(tr("準正多面体のとき"));
  const QStringList checks = CheckListTexts();
  for (int i = 0; i < CheckListBoxDraw->count() && i < checks.size(); ++i)
    CheckListBoxDraw->item(i)->setText(checks.at(i));
  PanelKdo->SetCaption(tr("　　経度"));
  LabelKdo->SetCaption(tr("経度"));
  // Characters stand one below the other in Japanese alone; a Latin word
  // lies as it is read.
  LabelIdo->SetVerticalWriting(CurrentLanguage() == TLanguage::Japanese);
  LabelIdo->SetCaption(tr("緯度"));
  if (FPictureMenu) FPictureMenu->Retranslate();
  if (FPictureSize) FPictureSize->Retranslate();
  if (FAutoRotate) FAutoRotate->Retranslate();
}

void TFormMain::changeEvent(QEvent *event) {
  TForm::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) Retranslate();
}

// The one place where the controls' events meet the handlers; the surface's
// mouse events are bound when the surface is made.
void TFormMain::BindEvents() {
  Bind(ButtonClose, &TButton::Click, &TFormMain::ButtonCloseClick);
  Bind(TimerCreate, &TTimer::Timer, &TFormMain::TimerCreateTimer);
  Bind(RadioGroupN, &TRadioGroup::Click, &TFormMain::RadioGroupNClick);
  Bind(RadioGroupOption, &TRadioGroup::Click, &TFormMain::CheckListBoxDrawClick);
  Bind(CheckListBoxDraw, &TCheckListBox::Click, &TFormMain::CheckListBoxDrawClick);
  Bind(TrackBarIdo, &TTrackBar::Change, &TFormMain::TrackBarIdoChange);
  Bind(TrackBarKdo, &TTrackBar::Change, &TFormMain::TrackBarIdoChange);
}
