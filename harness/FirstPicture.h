#pragma once

#include <memory>

class TFormMain;

namespace harness {

// Runs the message loop until the creation timer has made the surface and
// drawn the first picture. Throws std::runtime_error when that does not
// happen within a few seconds.
void AwaitFirstPicture(TFormMain &form);

// Shows the window centred, as the program starts it, and waits for the
// first picture.
void ShowAndAwaitFirstPicture(TFormMain &form);

// A new main window, shown and past its first picture.
std::unique_ptr<TFormMain> OpenViewer();

}  // namespace harness
