#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TSafeFile;

// The containers a video is written in, each with the codec slide programs
// and browsers play in it: MP4 with H.264, WebM with VP9, and GIF.
enum class TVideoFormat { Mp4, WebM, Gif };

// A format's extension (without its dot) and the save dialog's filter for it.
struct TVideoFileType {
  TVideoFormat Format;
  QLatin1String Suffix;
  QString Filter;
};

// Every format, MP4 first.
std::array<TVideoFileType, 3> VideoFileTypes();

// The format a file name asks for by its extension (".mp4", ".webm" or
// ".gif", in any case, after at least one character of name); none for any
// other.
std::optional<TVideoFormat> VideoFormatOf(const QString &fileName);

// Whether the format keeps transparent pixels: only GIF does here.
bool KeepsTransparency(TVideoFormat format);

// Encodes pictures one after the other into a video file through FFmpeg's
// libraries, writing each as it comes, so that no more than one picture and
// the encoder's own look-ahead are held at a time. The file is a TSafeFile:
// it takes its name only when Finish succeeds, and is discarded otherwise.
//
// H.264 and VP9 store colour as luma and chroma (BT.709, limited range,
// chroma at half resolution), which blurs a thin coloured line a little; a
// GIF stores every pixel exactly in a palette of at most 256 colours, which
// the few colours of a picture fit. H.264 in 4:2:0 needs even sides, so an
// MP4 of odd size repeats the picture's last column or row once.
class TVideoEncoder {
 public:
  // frameRate: pictures per second, at least 1.
  TVideoEncoder(TVideoFormat format, QSize size, int frameRate, TSafeFile &file);
  ~TVideoEncoder();
  TVideoEncoder(const TVideoEncoder &) = delete;
  TVideoEncoder &operator=(const TVideoEncoder &) = delete;

  // Sets up the codec and the container and writes the file's header.
  bool Start();
  // Encodes the next picture, which has the size given (32-bit, as the
  // drawing surface's bitmap, or with alpha for GIF).
  bool Add(const QImage &picture);
  // Flushes the encoder, writes the container's index and puts the file in
  // place.
  bool Finish();

  // One line that says what failed, with FFmpeg's or the system's reason.
  const QString &ErrorMessage() const { return FErrorMessage; }

  struct TState;

 private:
  bool Fail(const QString &problem);
  bool Fail(const QString &problem, int averror);
  bool Encode(bool flushing);
  bool FillYuvFrame(const QImage &picture);
  bool FillPaletteFrame(const QImage &picture);

  TVideoFormat FFormat;
  QSize FSize;
  int FFrameRate;
  TSafeFile &FFile;
  std::unique_ptr<TState> FState;
  std::int64_t FNextTimestamp = 0;
  // GIF: the colours met so far, in the order met; a colour keeps its index
  // for the whole video.
  std::vector<std::uint32_t> FPalette;
  QString FErrorMessage;
};
