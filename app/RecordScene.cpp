#include "app/VorlaneU.h"
#include "drawing/MyImage.h"

// The picture is drawn once more while the canvas tells the recording of each
// step: the same view state gives the same bitmap, so nothing on the screen
// changes.
TPictureRecording TFormMain::RecordScene() {
  if (!FImage) return TPictureRecording(0, 0);
  const QImage &bitmap = FImage->Bitmap();
  TPictureRecording recording(bitmap.width(), bitmap.height());
  {
    TRecordingScope scope(FImage->Canvas(), recording);
    DrawScene();
  }
  return recording;
}
