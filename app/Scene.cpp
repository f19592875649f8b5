#include "app/Scene.h"
#include "drawing/MyImage.h"

TScene::TScene() = default;
TScene::~TScene() = default;

TMyImage &TScene::MakeSurface(const TWinControl &owner) {
  if (!FImage) FImage = std::make_unique<TMyImage>(owner);
  return *FImage;
}

// The picture is drawn once more while the drawing tells the recording what
// it draws: the same view state gives the same bitmap, so nothing on the
// screen changes.
TPictureRecording TScene::RecordScene() {
  if (!FImage) return TPictureRecording(0, 0);
  TPictureRecording recording(FImage->Bitmap().Width(), FImage->Bitmap().Height());
  struct TRecordingScope {
    TPictureRecording *&Slot;
    ~TRecordingScope() { Slot = nullptr; }
  } scope{FRecording = &recording};
  DrawScene();
  return recording;
}
