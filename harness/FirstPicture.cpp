#include "harness/FirstPicture.h"

#include <QtCore/qtestsupport_core.h>

#include <stdexcept>

#include "app/VorlaneU.h"

namespace harness {

namespace {

// The first tick comes as soon as the message loop runs; this is only the
// limit past which a missing surface counts as a failure.
constexpr int FirstTickTimeoutMs = 5000;

}  // namespace

void AwaitFirstPicture(TFormMain &form) {
  if (!QTest::qWaitFor([&form] { return form.Image() != nullptr; }, FirstTickTimeoutMs))
    throw std::runtime_error("the creation timer never made the drawing surface");
}

void ShowAndAwaitFirstPicture(TFormMain &form) {
  form.ShowCentred();
  AwaitFirstPicture(form);
}

std::unique_ptr<TFormMain> OpenViewer() {
  auto form = std::make_unique<TFormMain>();
  ShowAndAwaitFirstPicture(*form);
  return form;
}

}  // namespace harness
