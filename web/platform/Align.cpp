/*
 * Gives an alClient control its owner's present size; other alignments change nothing.
 */
#include "platform/Align.h"

#include "platform/Image.h"

void SetAlign(TImage *control, TAlign align) {
  if (align != alClient) return;
  const TWinControl *owner = control->parentWidget();
  control->resize(owner->width(), owner->height());
}
