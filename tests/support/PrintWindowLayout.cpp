// Prints the window's controls as the desktop lays them out at the stored
// size, as JSON: for each control, named as in the window, its text and its
// bounds in the client area's pixels. The page's tests hold the page's
// elements to it.
#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidgetItem>
#include <QRadioButton>
#include <cstdio>

#include "app/FigureBlock.h"
#include "app/VorlaneU.h"
#include "drawing/MyImage.h"
#include "harness/FirstPicture.h"
#include "platform/Button.h"
#include "platform/CheckListBox.h"
#include "platform/ImageView.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"
#include "platform/TrackBar.h"

namespace {

// The bounds come in the control's own coordinates. Only their top left is moved into the form's,
// and the size is carried over as it is: an item at (0, 17) of a widget that lies at (200, 300) in
// the form gives x 200 and y 317. The control must be the form or lie inside it, as mapTo climbs
// the chain of parents.
QJsonObject Place(const TFormMain &form, const QWidget *control, const QRect &bounds,
                  const QString &text) {
  const QPoint at = control->mapTo(&form, bounds.topLeft());
  return {{"text", text},
          {"x", at.x()},
          {"y", at.y()},
          {"width", bounds.width()},
          {"height", bounds.height()}};
}

QJsonObject Place(const TFormMain &form, const QWidget *control, const QString &text = {}) {
  return Place(form, control, control->rect(), text);
}

// The group goes in under its name and its buttons under the name with the item's index from 0
// after it, such as RadioGroupN0. The count must not exceed the buttons the group holds, as each
// one is read.
void AddGroup(QJsonObject &layout, const TFormMain &form, const QString &name,
              const TRadioGroup *group, int count) {
  layout[name] = Place(form, group, group->Caption());
  for (int i = 0; i < count; ++i) {
    const QRadioButton *button = group->Button(i);
    layout[name + QString::number(i)] = Place(form, button, button->text());
  }
}

}  // namespace

int main(int argc, char **argv) {
  // Qt chooses its platform when the application object is built, so this has to come first. It
  // replaces any value already set, so no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // Declared after the application, so the window is destroyed before it, as Qt requires of
  // widgets.
  const std::unique_ptr<TFormMain> form = harness::OpenViewer();
  const TFormMain &f = *form;
  QJsonObject layout;
  // The form mapped to itself gives x and y 0, so this entry holds the size of the area the others
  // are placed in.
  layout["FormMain"] = Place(f, &f, f.windowTitle());
  layout["PanelImage"] = Place(f, f.PanelImage);
  layout["PanelIdo"] = Place(f, f.PanelIdo, f.PanelIdo->Caption());
  layout["LabelIdo"] = Place(f, f.LabelIdo, f.LabelIdo->Caption());
  layout["TrackBarIdo"] = Place(f, f.TrackBarIdo);
  layout["Image"] = Place(f, f.ImageView());
  layout["PanelKdo"] = Place(f, f.PanelKdo, f.PanelKdo->Caption());
  layout["LabelKdo"] = Place(f, f.LabelKdo, f.LabelKdo->Caption());
  layout["TrackBarKdo"] = Place(f, f.TrackBarKdo);
  layout["PanelMain"] = Place(f, f.PanelMain);
  AddGroup(layout, f, "RadioGroupN", f.RadioGroupN, SolidCount);
  AddGroup(layout, f, "RadioGroupOption", f.RadioGroupOption, OptionCount);
  layout["PanelOption2"] = Place(f, f.PanelOption2);
  layout["LabelOptio2"] = Place(f, f.LabelOptio2, f.LabelOptio2->Caption());
  const TCheckListBox *list = f.CheckListBoxDraw;
  layout["CheckListBoxDraw"] = Place(f, list);
  for (int i = 0; i < list->count(); ++i) {
    // List items are not widgets, and their rectangles count from the viewport, which scrolls and
    // lies inside the list's frame. Hence the viewport is what gets mapped below, not the list.
    const QRect item = list->visualItemRect(list->item(i));
    layout["CheckListBoxDraw" + QString::number(i)] =
        Place(f, list->viewport(), item, list->item(i)->text());
  }
  layout["PanelBottom"] = Place(f, f.PanelBottom);
  layout["ButtonClose"] = Place(f, f.ButtonClose, f.ButtonClose->Caption());
  layout["FigureBlock"] = Place(f, f.FigureBlock(), f.FigureBlock()->text());
  // QJsonObject keeps its keys sorted, so the order of the lines above does not show in the
  // output.
  std::fputs(QJsonDocument(layout).toJson().constData(), stdout);
  return 0;
}
