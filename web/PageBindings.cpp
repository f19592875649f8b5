// The functions the page's script calls: one per event of the page's
// elements, the controls' values to show, and the picture. The script keeps
// no state of the view; it reads it all back from here after each call.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <memory>
#include <string>

#include "app/ControlChoices.h"
#include "app/FigureFacts.h"
#include "web/PageEnglish.h"
#include "web/PageMain.h"
#include "web/PictureChecksum.h"
#include "web/SurfaceCap.h"
#include "web/ViewFragment.h"

namespace {

std::unique_ptr<TPageMain> Page;

}  // namespace

extern "C" {

// Opens the page's window with a surface of the canvas's size in the page's
// pixels, on a screen of the device pixel ratio, drawn at zoom, at the view
// of the fragment (stored choices for what it lacks).
EMSCRIPTEN_KEEPALIVE void PageOpen(int width, int height, double devicePixelRatio, double zoom,
                                   const char *fragment) {
  Page = std::make_unique<TPageMain>(width, height, devicePixelRatio, zoom, ReadFragment(fragment));
}

// The surface made anew for a canvas of a new size, at the same view.
EMSCRIPTEN_KEEPALIVE void PageResize(int width, int height, double devicePixelRatio, double zoom) {
  Page = std::make_unique<TPageMain>(width, height, devicePixelRatio, zoom, Page->Controls());
}

// The factor, at most 1, by which a canvas of width x height device pixels
// is drawn smaller to keep within the page's largest bitmap.
EMSCRIPTEN_KEEPALIVE double PageSurfaceScale(double width, double height) {
  return SurfaceCapScale(width, height);
}

EMSCRIPTEN_KEEPALIVE void PageZoom(double zoom) {
  Page->SetZoom(zoom);
}

// The longest fragment the page passes to PageOpen and PageChooseFragment.
EMSCRIPTEN_KEEPALIVE int PageFragmentLimit() {
  return static_cast<int>(MaxFragmentLength);
}

EMSCRIPTEN_KEEPALIVE void PageChooseFragment(const char *fragment) {
  Page->ChooseView(ReadFragment(fragment));
}

// The fragment of the view shown now; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char *PageFragment() {
  static std::string fragment;
  fragment = WriteFragment(Page->Controls());
  return fragment.c_str();
}

EMSCRIPTEN_KEEPALIVE void RadioGroupNClick(int item) {
  Page->RadioGroupNClick(item);
}

EMSCRIPTEN_KEEPALIVE void RadioGroupOptionClick(int item) {
  Page->RadioGroupOptionClick(item);
}

EMSCRIPTEN_KEEPALIVE void CheckListBoxDrawClick(int item, int checked) {
  Page->CheckListBoxDrawClick(item, checked != 0);
}

EMSCRIPTEN_KEEPALIVE void TrackBarIdoChange(int position) {
  Page->TrackBarIdoChange(position);
}

EMSCRIPTEN_KEEPALIVE void TrackBarKdoChange(int position) {
  Page->TrackBarKdoChange(position);
}

// 1 when the bar took the key (the page then leaves it alone), 0 otherwise.
EMSCRIPTEN_KEEPALIVE int TrackBarIdoKeyDown(const char *key) {
  return Page->TrackBarIdoKeyDown(key) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int TrackBarKdoKeyDown(const char *key) {
  return Page->TrackBarKdoKeyDown(key) ? 1 : 0;
}

// One step of the figure turning by itself: the longitude bar's, as if the
// user moved it.
EMSCRIPTEN_KEEPALIVE void PageTurnStep() {
  Page->TrackBarKdoChange(LongitudeAfterTurnStep(Page->Controls().Longitude));
}

// The figure's block, in UTF-8, one line per line of the window's block, in
// English when english is 1, else in Japanese; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char *ShownFigureFacts(int english) {
  static std::string text;
  const auto untranslated = [](const char *, const char *source) { return std::string(source); };
  text = FigureFactsText(FigureFactsOf(Page->Scene().Solid(), Page->Scene().Mode()),
                         english == 1 ? TTranslate(EnglishText) : TTranslate(untranslated));
  return text.c_str();
}

EMSCRIPTEN_KEEPALIVE void ButtonCloseClick() {
  Page->ButtonCloseClick();
}

EMSCRIPTEN_KEEPALIVE void ImageMouseDown(int x, int y) {
  Page->ImageMouseDown(x, y);
}

EMSCRIPTEN_KEEPALIVE void ImageMouseMove(int x, int y) {
  Page->ImageMouseMove(x, y);
}

EMSCRIPTEN_KEEPALIVE void ImageMouseUp(int x, int y) {
  Page->ImageMouseUp(x, y);
}

// The controls' values: items from 0, checks 0 or 1, bar positions in degrees.
EMSCRIPTEN_KEEPALIVE int ShownSolidItem() {
  return Page->Controls().SolidItem;
}
EMSCRIPTEN_KEEPALIVE int ShownOptionItem() {
  return Page->Controls().OptionItem;
}
EMSCRIPTEN_KEEPALIVE int ShownBodyEdges() {
  return Page->Controls().BodyEdges ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int ShownPaintCommon() {
  return Page->Controls().PaintCommon ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int ShownLatitude() {
  return Page->Controls().Latitude;
}
EMSCRIPTEN_KEEPALIVE int ShownLongitude() {
  return Page->Controls().Longitude;
}

// The picture: width x height pixels of 4 bytes, red, green, blue, alpha.
EMSCRIPTEN_KEEPALIVE const unsigned char *PicturePixels() {
  return Page->Pixels();
}
EMSCRIPTEN_KEEPALIVE int PictureWidth() {
  return Page->PictureWidth();
}
EMSCRIPTEN_KEEPALIVE int PictureHeight() {
  return Page->PictureHeight();
}
// The box of the picture that PicturePixels gave anew since the last call,
// which the canvas must take again: four 32-bit integers, left, top, width
// and height, all 0 when nothing changed; valid until the next call.
EMSCRIPTEN_KEEPALIVE const std::int32_t *PictureChange() {
  static std::int32_t box[4];
  const TRect change = Page->TakeChange();
  box[0] = change.Left;
  box[1] = change.Top;
  box[2] = change.Width();
  box[3] = change.Height();
  return box;
}

// The picture's checksum, as the desktop's sweep of views computes it.
EMSCRIPTEN_KEEPALIVE std::uint32_t PictureChecksum() {
  const std::uint8_t *pixel = Page->Pixels();
  const std::uint8_t *end = pixel + 4 * Page->PictureWidth() * Page->PictureHeight();
  TPictureChecksum checksum;
  for (; pixel != end; pixel += 4) checksum.AddPixel(pixel[0], pixel[1], pixel[2]);
  return checksum.Value();
}

}  // extern "C"
