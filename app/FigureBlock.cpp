#include "app/FigureBlock.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>

#include "app/FigureFacts.h"
#include "app/VorlaneU.h"
#include "platform/Button.h"
#include "platform/CheckListBox.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"

namespace {

// The block's distance from the controls above and below it and from the
// panel's sides, in pixels at 96 pixels per inch.
constexpr int Margin = 6;

std::string Translate(const char *context, const char *source) {
  return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace

TFigureBlock::TFigureBlock(TFormMain &form) : QLabel(form.PanelBottom), FForm(form) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setTextFormat(Qt::PlainText);
  // A long name (the English "Truncated dodecahedron") wraps at its space.
  setWordWrap(true);
  // Every change of the figure comes through these controls; their handlers
  // have run by the time this block hears of it.
  connect(form.RadioGroupN, &TRadioGroup::Click, this, &TFigureBlock::Update);
  connect(form.RadioGroupOption, &TRadioGroup::Click, this, &TFigureBlock::Update);
  connect(form.CheckListBoxDraw, &TCheckListBox::Click, this, &TFigureBlock::Update);
  form.PanelMain->installEventFilter(this);
  form.PanelBottom->installEventFilter(this);
  Update();
}

void TFigureBlock::Update() {
  const TFigureFacts facts = FigureFactsOf(FForm.Scene().Solid(), FForm.Scene().Mode());
  setText(QString::fromStdString(FigureFactsText(facts, Translate)));
  Place();
}

// Inside the close button's panel, above the button; where the window is so
// short that the panel slides under the check list's, below that.
void TFigureBlock::Place() {
  const QWidget *panel = FForm.PanelBottom;
  const QWidget *above = FForm.PanelOption2;
  // Siblings in the right-hand panel: the list's panel's bottom edge in
  // the button's panel's pixels.
  const int aboveBottom = above->geometry().bottom() + 1 - panel->y();
  const int top = std::max(aboveBottom, 0) + Margin;
  const int bottom = FForm.ButtonClose->y() - Margin;
  const QRect room(Margin, top, panel->width() - 2 * Margin, bottom - top);
  const bool fits = room.width() > 0 && heightForWidth(room.width()) <= room.height();
  setGeometry(room);
  setVisible(fits);
}

void TFigureBlock::changeEvent(QEvent *event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) Update();
}

bool TFigureBlock::eventFilter(QObject *, QEvent *event) {
  if (event->type() == QEvent::Resize || event->type() == QEvent::Move ||
      event->type() == QEvent::LayoutRequest)
    Place();
  return false;
}
