#pragma once

// Opens the viewer's main window offscreen as the program does, and sets its
// view through its controls. Shared by the whole-program tests and the
// benchmark.
#include <QCoreApplication>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "app/VorlaneU.h"
#include "platform/Application.h"
#include "platform/CheckListBox.h"
#include "platform/RadioGroup.h"
#include "platform/TrackBar.h"

namespace viewer_session {

// The first tick comes as soon as the message loop runs; this is only the
// limit past which a missing surface counts as a failure.
constexpr int FirstTickTimeoutMs = 5000;
// Degrees of a bar to the radians of the view state, formed at extended
// precision as the handlers form them.
constexpr long double RadiansPerDegree = 0.017453292519943295769L;

inline double ToRadians(int degrees) {
  return static_cast<double>(degrees * RadiansPerDegree);
}

// An exception that escapes a handler is reported by the application object
// in a message box, which would wait for a click that never comes offscreen;
// route the report to the caller instead.
template <typename TReport>
void ReportEscapedExceptions(TReport report) {
  if (auto *application = qobject_cast<TApplication *>(QCoreApplication::instance()))
    application->OnException = report;
}

// Runs the message loop until the creation timer has made the surface and
// drawn the first picture.
inline void AwaitFirstPicture(TFormMain &form) {
  if (!QTest::qWaitFor([&form] { return form.Image() != nullptr; }, FirstTickTimeoutMs))
    throw std::runtime_error("the creation timer never made the drawing surface");
}

// Shows the window centred, as the program starts it, and waits for the
// first picture.
inline void ShowAndAwaitFirstPicture(TFormMain &form) {
  form.ShowCentred();
  AwaitFirstPicture(form);
}

inline std::unique_ptr<TFormMain> OpenViewer() {
  auto form = std::make_unique<TFormMain>();
  ShowAndAwaitFirstPicture(*form);
  return form;
}

// A view as the controls express it: items counted from 0, bar positions in
// degrees.
struct TViewChoice {
  int SolidItem = 4;
  int OptionItem = 3;
  bool BodyEdges = false;
  bool PaintCommon = true;
  int Latitude = -15;
  int Longitude = 75;
};

// Sets every control to the choice and runs the handlers that read them, as
// the user's clicks would; the last handler draws the picture.
inline void ChooseView(TFormMain &form, const TViewChoice &choice) {
  form.TrackBarIdo->SetPosition(choice.Latitude);
  form.TrackBarKdo->SetPosition(choice.Longitude);
  form.TrackBarIdoChange(form.TrackBarKdo);
  form.RadioGroupN->SetItemIndex(choice.SolidItem);
  form.RadioGroupNClick(form.RadioGroupN);
  form.RadioGroupOption->SetItemIndex(choice.OptionItem);
  form.CheckListBoxDraw->SetChecked(BodyEdgesItem, choice.BodyEdges);
  form.CheckListBoxDraw->SetChecked(PaintCommonItem, choice.PaintCommon);
  form.CheckListBoxDrawClick(form.CheckListBoxDraw);
}

}  // namespace viewer_session
