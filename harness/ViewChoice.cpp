/*
 * Puts a view into the main window's controls and calls their handlers directly, setting each
 * control before the handler call that follows it.
 */
#include "harness/ViewChoice.h"

#include "app/VorlaneU.h"
#include "platform/CheckListBox.h"
#include "platform/RadioGroup.h"
#include "platform/TrackBar.h"

namespace harness {

void ChooseView(TFormMain &form, const TViewChoice &choice) {
  form.TrackBarIdo->SetPosition(choice.Latitude);
  form.TrackBarKdo->SetPosition(choice.Longitude);
  form.TrackBarIdoChange(form.TrackBarKdo);
  form.RadioGroupN->SetItemIndex(choice.SolidItem);
  form.RadioGroupNClick(form.RadioGroupN);
  // No handler is called for this group; its item is in place before the last handler runs.
  form.RadioGroupOption->SetItemIndex(choice.OptionItem);
  form.CheckListBoxDraw->SetChecked(BodyEdgesItem, choice.BodyEdges);
  form.CheckListBoxDraw->SetChecked(PaintCommonItem, choice.PaintCommon);
  form.CheckListBoxDrawClick(form.CheckListBoxDraw);
}

}  // namespace harness
