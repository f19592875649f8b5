#pragma once

#include "platform/AlignKind.h"

class TImage;

// Sets the control's alignment within its owner. The page's image control is
// the only aligned control, and the only one in its owner: alClient gives it
// the owner's whole client area at once; the page places nothing else.
void SetAlign(TImage *control, TAlign align);
