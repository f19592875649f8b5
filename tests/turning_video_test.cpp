// vorlane-render --turntable, run as a process; its videos decoded again by
// FFmpeg's own demuxers and decoders and each compared with the still picture
// vorlane-render draws for that longitude.

#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "support/ProgramRun.h"

namespace {

const QString RenderProgram = QStringLiteral(VORLANE_RENDER_PATH);
constexpr int ProcessTimeoutMs = 120000;
constexpr int FullTurn = 360;
// The lossy codecs' tolerance, as means of absolute differences out of 255.
// H.264 and VP9 as players take them store chroma at half resolution (4:2:0),
// which cannot hold the colour of a one-pixel line: that alone costs about 4
// of 255 per channel on the window's picture, whatever the quality. So the
// brightness, which they store for every pixel, is held to 3, and the
// channels to 6.
constexpr double LossyLumaTolerance = 3;
constexpr double LossyChannelTolerance = 6;

TProgramRun RunRender(const QStringList &arguments) {
  return RunProgram(RenderProgram, arguments, ProcessTimeoutMs);
}

// What a video holds, as FFmpeg reads it back: its frames counted, its first
// stream's size and rate, its length, and the frames asked for as 32-bit
// pictures (BT.709 at limited range back to RGB, as a player shows them).
struct TDecoded {
  int Frames = 0;
  QSize Size;
  AVRational FrameRate{0, 1};
  double Seconds = 0;
  std::map<int, QImage> Pictures;
};

QImage ToPicture(const AVFrame &frame) {
  QImage picture(frame.width, frame.height, QImage::Format_ARGB32);
  SwsContext *converter = sws_getContext(
      frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), frame.width,
      frame.height, AV_PIX_FMT_BGRA, SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT, nullptr,
      nullptr, nullptr);
  if (frame.format != AV_PIX_FMT_BGRA) {
    const int *bt709 = sws_getCoefficients(SWS_CS_ITU709);
    sws_setColorspaceDetails(converter, bt709, 0, bt709, 1, 0, 1 << 16, 1 << 16);
  }
  uint8_t *planes[] = {picture.bits()};
  const int strides[] = {static_cast<int>(picture.bytesPerLine())};
  sws_scale(converter, frame.data, frame.linesize, 0, frame.height, planes, strides);
  sws_freeContext(converter);
  return picture;
}

TDecoded Decode(const QString &path, const std::set<int> &wanted) {
  TDecoded decoded;
  AVFormatContext *container = nullptr;
  if (avformat_open_input(&container, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
    return decoded;
  std::unique_ptr<AVFormatContext *, void (*)(AVFormatContext **)> closeContainer(
      &container, avformat_close_input);
  if (avformat_find_stream_info(container, nullptr) < 0 || container->nb_streams != 1)
    return decoded;
  const AVStream &stream = *container->streams[0];
  const AVCodec *codec = avcodec_find_decoder(stream.codecpar->codec_id);
  AVCodecContext *context = avcodec_alloc_context3(codec);
  std::unique_ptr<AVCodecContext *, void (*)(AVCodecContext **)> freeContext(&context,
                                                                             avcodec_free_context);
  avcodec_parameters_to_context(context, stream.codecpar);
  if (avcodec_open2(context, codec, nullptr) < 0) return decoded;
  decoded.Size = QSize(stream.codecpar->width, stream.codecpar->height);
  decoded.FrameRate = stream.avg_frame_rate;
  decoded.Seconds = static_cast<double>(container->duration) / AV_TIME_BASE;

  AVPacket *packet = av_packet_alloc();
  AVFrame *frame = av_frame_alloc();
  const auto receiveAll = [&] {
    while (avcodec_receive_frame(context, frame) == 0) {
      if (wanted.count(decoded.Frames)) decoded.Pictures[decoded.Frames] = ToPicture(*frame);
      ++decoded.Frames;
    }
  };
  while (av_read_frame(container, packet) == 0) {
    avcodec_send_packet(context, packet);
    av_packet_unref(packet);
    receiveAll();
  }
  avcodec_send_packet(context, nullptr);
  receiveAll();
  av_frame_free(&frame);
  av_packet_free(&packet);
  return decoded;
}

// The mean over the picture of the channels' absolute differences, of 255;
// only where the still is opaque for the colours (a transparent pixel's
// colour is no colour), with any difference of alpha counted whole.
double MeanDifference(const QImage &decoded, const QImage &still) {
  const QImage expected = still.convertToFormat(QImage::Format_ARGB32);
  double sum = 0;
  for (int y = 0; y < expected.height(); ++y) {
    const auto *want = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
    const auto *got = reinterpret_cast<const QRgb *>(decoded.constScanLine(y));
    for (int x = 0; x < expected.width(); ++x) {
      if (qAlpha(want[x]) != qAlpha(got[x])) {
        sum += 255 * 3;
      } else if (qAlpha(want[x]) != 0) {
        sum += std::abs(qRed(want[x]) - qRed(got[x])) + std::abs(qGreen(want[x]) - qGreen(got[x])) +
               std::abs(qBlue(want[x]) - qBlue(got[x]));
      }
    }
  }
  return sum / (3.0 * expected.width() * expected.height());
}

// BT.709's brightness of an opaque pixel.
double Luma(QRgb pixel) {
  return 0.2126 * qRed(pixel) + 0.7152 * qGreen(pixel) + 0.0722 * qBlue(pixel);
}

double MeanLumaDifference(const QImage &decoded, const QImage &still) {
  const QImage expected = still.convertToFormat(QImage::Format_ARGB32);
  double sum = 0;
  for (int y = 0; y < expected.height(); ++y) {
    const auto *want = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
    const auto *got = reinterpret_cast<const QRgb *>(decoded.constScanLine(y));
    for (int x = 0; x < expected.width(); ++x) sum += std::abs(Luma(want[x]) - Luma(got[x]));
  }
  return sum / (static_cast<double>(expected.width()) * expected.height());
}

// A video's options, and what must come out.
struct TVideoCase {
  const char *Name;
  QStringList ViewArguments;  // the view and the picture's size, as for a still
  int Step;
  int FrameRate;
  const char *Extension;
  QSize FrameSize;
  std::set<int> Compared;  // the frames compared with their stills
  bool Exact;              // the GIF's palette holds every colour exactly
};

void PrintTo(const TVideoCase &video, std::ostream *out) {
  *out << video.Name;
}

class TurningVideo : public testing::TestWithParam<TVideoCase> {};

TEST_P(TurningVideo, HasItsFramesAndEachFrameIsTheStillOfItsLongitude) {
  const TVideoCase &video = GetParam();
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("turn.") + QLatin1String(video.Extension));
  const TProgramRun made =
      RunRender(video.ViewArguments +
                QStringList{QStringLiteral("--turntable"), QStringLiteral("--step"),
                            QString::number(video.Step), QStringLiteral("--fps"),
                            QString::number(video.FrameRate), QStringLiteral("-o"), path});
  ASSERT_EQ(made.ExitCode, 0) << made.Err.toStdString();
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});

  const TDecoded decoded = Decode(path, video.Compared);
  const int frames = FullTurn / video.Step;
  EXPECT_EQ(decoded.Frames, frames);
  EXPECT_EQ(decoded.Size, video.FrameSize);
  // A GIF counts time in hundredths of a second, so its frames last 3 or 4
  // hundredths at 30 a second: its length is the turn's, its rate on average.
  EXPECT_NEAR(decoded.Seconds, static_cast<double>(frames) / video.FrameRate, 0.011);
  if (!video.Exact) {
    EXPECT_EQ(av_cmp_q(decoded.FrameRate, AVRational{video.FrameRate, 1}), 0);
  }

  // The view without its longitude, which each still gives anew (an option
  // may be given once).
  int longitude = 75;
  QStringList view;
  for (int i = 0; i < video.ViewArguments.size(); ++i) {
    if (video.ViewArguments[i] == QLatin1String("--longitude") &&
        i + 1 < video.ViewArguments.size()) {
      longitude = video.ViewArguments[++i].toInt();
      continue;
    }
    view << video.ViewArguments[i];
  }
  for (const auto &[frame, picture] : decoded.Pictures) {
    int shown = longitude + frame * video.Step;
    if (shown > FullTurn / 2) shown -= FullTurn;
    const QString still = folder.filePath(QStringLiteral("still%1.png").arg(frame));
    const TProgramRun drawn =
        RunRender(view + QStringList{QStringLiteral("--longitude"), QString::number(shown),
                                     QStringLiteral("-o"), still});
    ASSERT_EQ(drawn.ExitCode, 0) << drawn.Err.toStdString();
    const QImage expected(still);
    // The picture is the frame's top left; an MP4 of odd size repeats its
    // last column or row.
    const QImage part = picture.copy(QRect(QPoint(0, 0), expected.size()));
    const double difference = MeanDifference(part, expected);
    SCOPED_TRACE(testing::Message() << "frame " << frame << ", longitude " << shown);
    if (video.Exact) {
      EXPECT_EQ(difference, 0);
    } else {
      EXPECT_LT(MeanLumaDifference(part, expected), LossyLumaTolerance);
      EXPECT_LT(difference, LossyChannelTolerance);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, TurningVideo,
    testing::Values(
        // The window's own picture, odd sides: the MP4 is one pixel larger each way.
        TVideoCase{"mp4_stored_size", {}, 30, 30, "mp4", {682, 510}, {0, 5, 11}, false},
        TVideoCase{"webm_small",
                   {"--solid", "cube", "--option", "dual", "--latitude", "-60", "--fit", "--size",
                    "160x120"},
                   45,
                   12,
                   "webm",
                   {160, 120},
                   {0, 3, 7},
                   false},
        TVideoCase{"gif_stored_size",
                   {"--longitude", "170", "--body-edges"},
                   20,
                   30,
                   "gif",
                   {681, 509},
                   {0, 1, 17},
                   true},
        TVideoCase{
            "gif_transparent",
            {"--solid", "dodecahedron", "--background", "none", "--fit", "--size", "200x150"},
            90,
            4,
            "gif",
            {200, 150},
            {0, 1, 2, 3},
            true}),
    [](const testing::TestParamInfo<TVideoCase> &info) { return std::string(info.param.Name); });

// A signal in the middle of a video stops it: the file that had the name
// stays as it was, and nothing begun is left beside it.
TEST(TurningVideo, InterruptedLeavesNothingAndKeepsTheOldFile) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("turn.webm"));
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  QProcess process;
  process.start(RenderProgram,
                {QStringLiteral("--turntable"), QStringLiteral("--fit"), QStringLiteral("--size"),
                 QStringLiteral("1280x720"), QStringLiteral("-o"), path});
  ASSERT_TRUE(process.waitForStarted());
  // Until the video has begun beside the old file: a file of the folder open
  // for it, which has no name while it is written where the system allows.
  const auto begun = [&] {
    const std::string opened = folder.path().toStdString() + '/';
    std::error_code error;
    const std::filesystem::path descriptors =
        "/proc/" + std::to_string(process.processId()) + "/fd";
    for (const auto &descriptor : std::filesystem::directory_iterator(descriptors, error)) {
      // The kernel's own name for the open file, "(deleted)" after it while
      // it has none.
      const std::string target = std::filesystem::read_symlink(descriptor.path(), error).string();
      if (target.rfind(opened, 0) == 0 && target != path.toStdString()) return true;
    }
    return false;
  };
  for (int wait = 0; wait < 600 && !begun(); ++wait) QThread::msleep(50);
  ASSERT_TRUE(begun());
  ::kill(static_cast<pid_t>(process.processId()), SIGINT);
  ASSERT_TRUE(process.waitForFinished(ProcessTimeoutMs));
  EXPECT_EQ(process.exitCode(), 128 + SIGINT);
  EXPECT_TRUE(QString::fromLocal8Bit(process.readAllStandardError())
                  .contains(QStringLiteral("interrupted")));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("turn.webm")});
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("old"));
}

}  // namespace
