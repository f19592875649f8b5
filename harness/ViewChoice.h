#pragma once

#include "app/ControlChoices.h"

class TFormMain;

namespace harness {

// A view as the window's controls express it.
using TViewChoice = TControlChoices;

// Sets every control to the choice and runs the handlers that read them, as
// the user's clicks would; each handler reads its controls afresh and redraws
// the whole picture, so the last one leaves the picture of the choice.
void ChooseView(TFormMain &form, const TViewChoice &choice);

}  // namespace harness
