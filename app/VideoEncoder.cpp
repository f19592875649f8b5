#include "app/VideoEncoder.h"

#include <QCoreApplication>
#include <algorithm>

#include "app/FileExtension.h"
#include "platform/SafeFile.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

namespace {

// The size of the buffer through which the muxer writes the file.
constexpr int OutputBufferSize = 64 * 1024;
// A key frame every two seconds, so that a slide program can jump into the
// turn without decoding it from the start.
constexpr int SecondsPerKeyFrame = 2;
// A GIF's palette holds this many colours at most.
constexpr std::size_t GifPaletteSize = 256;
// An unused palette entry: opaque, so that it is never taken for the
// transparent one.
constexpr std::uint32_t UnusedPaletteEntry = 0xFF000000u;

// Quality settings: constant quality rather than a bit rate, with the
// decoded frames within a small mean difference of the still picture (the
// tests hold them to it); no bit rate caps VP9's. VP9's encoder is slow by default, several times
// slower than H.264 here: its real-time mode at its fastest speed keeps a
// turn's wait near the MP4's.
const char *const H264Options[][2] = {{"preset", "fast"}, {"crf", "18"}};
const char *const Vp9Options[][2] = {
    {"crf", "24"}, {"b", "0"}, {"deadline", "realtime"}, {"cpu-used", "8"}, {"row-mt", "1"}};

struct TCodecChoice {
  const char *Container;
  const char *Encoder;
  AVPixelFormat PixelFormat;
};

TCodecChoice CodecOf(TVideoFormat format) {
  switch (format) {
    case TVideoFormat::Mp4:
      return {"mp4", "libx264", AV_PIX_FMT_YUV420P};
    case TVideoFormat::WebM:
      return {"webm", "libvpx-vp9", AV_PIX_FMT_YUV420P};
    case TVideoFormat::Gif:
      break;
  }
  return {"gif", "gif", AV_PIX_FMT_PAL8};
}

template <std::size_t N>
void SetOptions(AVDictionary **options, const char *const (&pairs)[N][2]) {
  for (const auto &pair : pairs) av_dict_set(options, pair[0], pair[1], 0);
}

QString AvErrorText(int averror) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(averror, text, sizeof text);
  return QString::fromLocal8Bit(text);
}

int RoundUpToEven(int side) {
  return side + (side & 1);
}

// The muxer writes and seeks through the safe file, so that the video appears
// under its name only once it is complete.
int WriteToFile(void *opaque, uint8_t *data, int size) {
  auto *file = static_cast<TSafeFile *>(opaque);
  return file->Write(reinterpret_cast<const char *>(data), size) ? size : AVERROR(EIO);
}

int64_t SeekInFile(void *opaque, int64_t offset, int whence) {
  // The muxers here never need the file's size; only a real move is served.
  if (whence & AVSEEK_SIZE) return AVERROR(ENOSYS);
  const qint64 position = static_cast<TSafeFile *>(opaque)->Seek(offset, whence & ~AVSEEK_FORCE);
  return position < 0 ? AVERROR(EIO) : position;
}

}  // namespace

struct TVideoEncoder::TState {
  AVFormatContext *Container = nullptr;
  AVCodecContext *Codec = nullptr;
  AVStream *Stream = nullptr;
  AVIOContext *Output = nullptr;
  AVFrame *Frame = nullptr;
  AVPacket *Packet = nullptr;
  SwsContext *Converter = nullptr;
  // The picture with its last column or row repeated, for an MP4 of odd size.
  QImage Padded;

  ~TState() {
    sws_freeContext(Converter);
    av_packet_free(&Packet);
    av_frame_free(&Frame);
    avcodec_free_context(&Codec);
    if (Output) av_freep(&Output->buffer);
    avio_context_free(&Output);
    avformat_free_context(Container);
  }
};

std::array<TVideoFileType, 3> VideoFileTypes() {
  return {{
      {TVideoFormat::Mp4, QLatin1String("mp4"),
       QCoreApplication::translate("VideoEncoder", "MP4 動画 (*.mp4)")},
      {TVideoFormat::WebM, QLatin1String("webm"),
       QCoreApplication::translate("VideoEncoder", "WebM 動画 (*.webm)")},
      {TVideoFormat::Gif, QLatin1String("gif"),
       QCoreApplication::translate("VideoEncoder", "GIF アニメーション (*.gif)")},
  }};
}

std::optional<TVideoFormat> VideoFormatOf(const QString &fileName) {
  for (const TVideoFileType &type : VideoFileTypes()) {
    if (HasExtension(fileName, type.Suffix)) return type.Format;
  }
  return std::nullopt;
}

bool KeepsTransparency(TVideoFormat format) {
  return format == TVideoFormat::Gif;
}

TVideoEncoder::TVideoEncoder(TVideoFormat format, QSize size, int frameRate, TSafeFile &file)
    : FFormat(format),
      FSize(size),
      FFrameRate(std::max(frameRate, 1)),
      FFile(file),
      FState(std::make_unique<TState>()) {}

TVideoEncoder::~TVideoEncoder() = default;

bool TVideoEncoder::Fail(const QString &problem) {
  // A refused write says more than FFmpeg's "I/O error" that follows it.
  FErrorMessage = FFile.Error() == TSafeFile::NoError ? problem : FFile.ErrorMessage();
  return false;
}

bool TVideoEncoder::Fail(const QString &problem, int averror) {
  return Fail(QStringLiteral("%1: %2").arg(problem, AvErrorText(averror)));
}

bool TVideoEncoder::Start() {
  // Whatever fails is said once, in our message; FFmpeg's own notes on
  // stderr would only repeat or clutter it.
  av_log_set_level(AV_LOG_QUIET);
  const TCodecChoice choice = CodecOf(FFormat);
  TState &state = *FState;
  if (avformat_alloc_output_context2(&state.Container, nullptr, choice.Container, nullptr) < 0)
    return Fail(QStringLiteral("FFmpeg has no %1 writer").arg(QLatin1String(choice.Container)));
  const AVCodec *codec = avcodec_find_encoder_by_name(choice.Encoder);
  if (!codec)
    return Fail(QStringLiteral("FFmpeg has no %1 encoder").arg(QLatin1String(choice.Encoder)));
  state.Codec = avcodec_alloc_context3(codec);
  state.Frame = av_frame_alloc();
  state.Packet = av_packet_alloc();
  if (!state.Codec || !state.Frame || !state.Packet) return Fail(QStringLiteral("out of memory"));

  AVCodecContext &context = *state.Codec;
  const bool evenSides = FFormat == TVideoFormat::Mp4;
  context.width = evenSides ? RoundUpToEven(FSize.width()) : FSize.width();
  context.height = evenSides ? RoundUpToEven(FSize.height()) : FSize.height();
  context.time_base = AVRational{1, FFrameRate};
  context.framerate = AVRational{FFrameRate, 1};
  context.pix_fmt = choice.PixelFormat;
  context.gop_size = FFrameRate * SecondsPerKeyFrame;
  context.color_range = AVCOL_RANGE_MPEG;
  context.colorspace = AVCOL_SPC_BT709;
  context.color_primaries = AVCOL_PRI_BT709;
  context.color_trc = AVCOL_TRC_BT709;
  if (state.Container->oformat->flags & AVFMT_GLOBALHEADER)
    context.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;

  AVDictionary *options = nullptr;
  if (FFormat == TVideoFormat::Mp4) SetOptions(&options, H264Options);
  if (FFormat == TVideoFormat::WebM) SetOptions(&options, Vp9Options);
  const int opened = avcodec_open2(&context, codec, &options);
  av_dict_free(&options);
  if (opened < 0) return Fail(QStringLiteral("cannot start the encoder"), opened);

  state.Frame->format = context.pix_fmt;
  state.Frame->width = context.width;
  state.Frame->height = context.height;
  if (const int made = av_frame_get_buffer(state.Frame, 0); made < 0)
    return Fail(QStringLiteral("cannot make a frame"), made);
  if (FFormat != TVideoFormat::Gif) {
    // The sides stay; each chroma sample is the mean of the four pixels it
    // stands for. Into BT.709 at limited range, as the stream says.
    state.Converter = sws_getContext(context.width, context.height, AV_PIX_FMT_BGRA, context.width,
                                     context.height, context.pix_fmt, SWS_AREA | SWS_ACCURATE_RND,
                                     nullptr, nullptr, nullptr);
    if (!state.Converter) return Fail(QStringLiteral("cannot convert the colours"));
    const int *bt709 = sws_getCoefficients(SWS_CS_ITU709);
    constexpr int FullRange = 1, LimitedRange = 0, Neutral = 0, Unit = 1 << 16;
    sws_setColorspaceDetails(state.Converter, bt709, FullRange, bt709, LimitedRange, Neutral, Unit,
                             Unit);
  }
  if (context.width != FSize.width() || context.height != FSize.height())
    state.Padded = QImage(context.width, context.height, QImage::Format_RGB32);

  state.Stream = avformat_new_stream(state.Container, nullptr);
  if (!state.Stream) return Fail(QStringLiteral("out of memory"));
  if (const int copied = avcodec_parameters_from_context(state.Stream->codecpar, &context);
      copied < 0)
    return Fail(QStringLiteral("cannot describe the stream"), copied);
  state.Stream->time_base = context.time_base;
  state.Stream->avg_frame_rate = context.framerate;

  auto *buffer = static_cast<unsigned char *>(av_malloc(OutputBufferSize));
  state.Output =
      avio_alloc_context(buffer, OutputBufferSize, 1, &FFile, nullptr, WriteToFile, SeekInFile);
  if (!state.Output) {
    av_free(buffer);
    return Fail(QStringLiteral("out of memory"));
  }
  state.Container->pb = state.Output;
  if (const int written = avformat_write_header(state.Container, nullptr); written < 0)
    return Fail(QStringLiteral("cannot write the video's header"), written);
  return true;
}

bool TVideoEncoder::Add(const QImage &picture) {
  if (picture.size() != FSize) return Fail(QStringLiteral("a picture of the wrong size"));
  if (const int writable = av_frame_make_writable(FState->Frame); writable < 0)
    return Fail(QStringLiteral("cannot make a frame"), writable);
  const bool filled =
      FFormat == TVideoFormat::Gif ? FillPaletteFrame(picture) : FillYuvFrame(picture);
  if (!filled) return false;
  FState->Frame->pts = FNextTimestamp++;
  return Encode(false);
}

bool TVideoEncoder::FillYuvFrame(const QImage &picture) {
  TState &state = *FState;
  const QImage *source = &picture;
  if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32)
    return Fail(QStringLiteral("a picture that is not 32-bit"));
  if (!state.Padded.isNull()) {
    // The last column and row repeated: the sides H.264 needs even, with
    // nothing that is not the picture's edge.
    const int width = picture.width();
    for (int y = 0; y < state.Padded.height(); ++y) {
      const auto *from =
          reinterpret_cast<const QRgb *>(picture.constScanLine(std::min(y, picture.height() - 1)));
      auto *to = reinterpret_cast<QRgb *>(state.Padded.scanLine(y));
      std::copy(from, from + width, to);
      if (state.Padded.width() > width) to[width] = from[width - 1];
    }
    source = &state.Padded;
  }
  const uint8_t *planes[] = {source->constBits()};
  const int strides[] = {static_cast<int>(source->bytesPerLine())};
  sws_scale(state.Converter, planes, strides, 0, source->height(), state.Frame->data,
            state.Frame->linesize);
  return true;
}

bool TVideoEncoder::FillPaletteFrame(const QImage &picture) {
  AVFrame &frame = *FState->Frame;
  if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32)
    return Fail(QStringLiteral("a picture that is not 32-bit"));
  // Pictures are runs of few colours: the last one found is most often the
  // next one wanted.
  QRgb lastColour = 0;
  std::uint8_t lastIndex = 0;
  bool haveLast = false;
  for (int y = 0; y < picture.height(); ++y) {
    const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
    std::uint8_t *indices = frame.data[0] + static_cast<std::ptrdiff_t>(y) * frame.linesize[0];
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb colour = row[x];
      if (!haveLast || colour != lastColour) {
        auto found = std::find(FPalette.begin(), FPalette.end(), colour);
        if (found == FPalette.end()) {
          if (FPalette.size() == GifPaletteSize)
            return Fail(QStringLiteral("the picture has more than %1 colours, more than a GIF "
                                       "holds")
                            .arg(GifPaletteSize));
          FPalette.push_back(colour);
          found = FPalette.end() - 1;
        }
        lastColour = colour;
        lastIndex = static_cast<std::uint8_t>(found - FPalette.begin());
        haveLast = true;
      }
      indices[x] = lastIndex;
    }
  }
  auto *palette = reinterpret_cast<std::uint32_t *>(frame.data[1]);
  std::fill(palette, palette + GifPaletteSize, UnusedPaletteEntry);
  std::copy(FPalette.begin(), FPalette.end(), palette);
  return true;
}

bool TVideoEncoder::Encode(bool flushing) {
  TState &state = *FState;
  if (const int sent = avcodec_send_frame(state.Codec, flushing ? nullptr : state.Frame); sent < 0)
    return Fail(QStringLiteral("cannot encode a frame"), sent);
  for (;;) {
    const int received = avcodec_receive_packet(state.Codec, state.Packet);
    if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return true;
    if (received < 0) return Fail(QStringLiteral("cannot encode a frame"), received);
    av_packet_rescale_ts(state.Packet, state.Codec->time_base, state.Stream->time_base);
    state.Packet->stream_index = state.Stream->index;
    if (const int written = av_interleaved_write_frame(state.Container, state.Packet); written < 0)
      return Fail(QStringLiteral("cannot write the video"), written);
  }
}

bool TVideoEncoder::Finish() {
  TState &state = *FState;
  if (!Encode(true)) return false;
  if (const int written = av_write_trailer(state.Container); written < 0)
    return Fail(QStringLiteral("cannot finish the video"), written);
  avio_flush(state.Output);
  if (state.Output->error < 0)
    return Fail(QStringLiteral("cannot write the video"), state.Output->error);
  if (!FFile.Commit()) return Fail(FFile.ErrorMessage());
  return true;
}
