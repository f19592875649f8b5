/*
 * Encodes a whole turn frame by frame: for each frame it asks GoOn, draws the picture and adds it.
 * The encoder commits the file in Finish, so a return before that leaves it uncommitted.
 */
#include "app/TurningVideo.h"

#include "app/PictureExport.h"
#include "platform/SafeFile.h"

int TTurn::Longitude(int frame) const {
  const int longitude = Start + frame * Step;
  // One subtraction is enough for a Start up to 180, as frame * Step stays below 360: from 75 by
  // 1, frame 106 gives 181, which becomes -179.
  return longitude > FullTurn / 2 ? longitude - FullTurn : longitude;
}

bool TTurn::IsWholeTurnStep(int step) {
  // The lower bound is tested first, which keeps zero out of the remainder.
  return step >= 1 && step <= MaxStep && FullTurn % step == 0;
}

TVideoResult WriteTurningVideo(const TTurn &turn, TVideoFormat format, QSize size,
                               const std::optional<QColor> &background, const TTurnFrames &frames,
                               TSafeFile &file) {
  TVideoEncoder encoder(format, size, turn.FrameRate, file);
  const auto failed = [&] {
    // A refused write fails the encoder too, so the file's own error tells the two results apart.
    const bool stored = file.Error() == TSafeFile::NoError;
    return TVideoResult{stored ? TVideoResult::NotEncoded : TVideoResult::NotStored,
                        encoder.ErrorMessage()};
  };
  if (!encoder.Start()) return failed();
  for (int frame = 0; frame < turn.FrameCount(); ++frame) {
    if (!frames.GoOn(frame)) return {TVideoResult::Interrupted, QStringLiteral("interrupted")};
    const QImage picture = frames.Draw(turn.Longitude(frame));
    if (picture.isNull())
      return {TVideoResult::NotEncoded,
              QStringLiteral("the picture at longitude %1 could not be drawn")
                  .arg(turn.Longitude(frame))};
    const bool added = encoder.Add(background ? WithBackground32(picture, *background) : picture);
    if (!added) return failed();
  }
  if (!encoder.Finish()) return failed();
  return {};
}
