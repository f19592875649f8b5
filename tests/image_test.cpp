// The image control: its size, its bitmap, its painting and its mouse signals.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "platform/Image.h"

namespace {

// Counts its paint events.
class TCountingImage : public TImage {
 public:
  using TImage::TImage;
  int Paints = 0;

 protected:
  void paintEvent(QPaintEvent *event) override {
    ++Paints;
    TImage::paintEvent(event);
  }
};

TEST(Image, IsA105By105ChildOfItsOwner) {
  QWidget owner;
  auto *image = new TImage(&owner);
  EXPECT_EQ(image->size(), QSize(105, 105));
  EXPECT_EQ(image->parent(), &owner);
  EXPECT_EQ(image->parentWidget(), &owner);
  EXPECT_TRUE(image->Bitmap().isNull()) << "no bitmap before the canvas is used";
}

TEST(Image, CreatesAWhiteBitmapOfTheCurrentSizeAtTheFirstCanvasUse) {
  QWidget owner;
  auto *image = new TImage(&owner);
  image->resize(300, 200);
  TCanvas &canvas = image->Canvas();
  ASSERT_EQ(image->Bitmap().size(), QSize(300, 200));
  EXPECT_EQ(image->Bitmap().format(), QImage::Format_RGB32);
  EXPECT_EQ(canvas.ClipRect(), (TRect{0, 0, 300, 200}));
  EXPECT_EQ(image->Bitmap().constBits(), reinterpret_cast<const uchar *>(canvas.Bitmap().Row(0)))
      << "the QImage shares the canvas's pixels";
  EXPECT_EQ(canvas.Pixel(0, 0), clWhite);
  EXPECT_EQ(canvas.Pixel(299, 199), clWhite);
  EXPECT_EQ(&image->Canvas(), &canvas) << "one canvas for the life of the control";

  image->resize(500, 400);
  EXPECT_EQ(image->Bitmap().size(), QSize(300, 200)) << "the bitmap keeps its size";
  EXPECT_EQ(image->Canvas().ClipRect(), (TRect{0, 0, 300, 200}));
}

TEST(Image, ABitmapOfTheDefaultSize) {
  QWidget owner;
  auto *image = new TImage(&owner);
  image->Canvas();
  EXPECT_EQ(image->Bitmap().size(), QSize(105, 105));
}

TEST(Image, EveryDrawingOperationSchedulesOneCoalescedRepaint) {
  QWidget owner;
  owner.resize(200, 200);
  auto *image = new TCountingImage(&owner);
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  TCanvas &canvas = image->Canvas();
  QApplication::processEvents();
  const auto drawThenCount = [&](const std::function<void()> &draw) {
    QApplication::processEvents();
    image->Paints = 0;
    draw();
    EXPECT_EQ(image->Paints, 0) << "painting waits for the event loop";
    EXPECT_TRUE(QTest::qWaitFor([&] { return image->Paints > 0; }, 2000));
    QApplication::processEvents();
    return image->Paints;
  };
  EXPECT_EQ(drawThenCount([&] { canvas.FillRect(TRect{0, 0, 10, 10}); }), 1);
  EXPECT_EQ(drawThenCount([&] { canvas.LineTo(50, 50); }), 1);
  EXPECT_EQ(drawThenCount([&] { canvas.FloodFill(90, 5, clBlack, fsBorder); }), 1);
  EXPECT_EQ(drawThenCount([&] {
              for (int i = 0; i < 60; ++i) canvas.LineTo(i, 100 - i);
              canvas.FillRect(canvas.ClipRect());
            }),
            1);
}

TEST(Image, ResolvesSystemColoursFromItsPalette) {
  QWidget owner;
  auto *image = new TImage(&owner);
  QPalette palette = image->palette();
  palette.setColor(QPalette::Button, QColor(0x11, 0x22, 0x33));
  palette.setColor(QPalette::WindowText, QColor(0x44, 0x55, 0x66));
  image->setPalette(palette);
  TCanvas &canvas = image->Canvas();
  canvas.SetBrushColor(clBtnFace);
  canvas.FillRect(canvas.ClipRect());
  EXPECT_EQ(canvas.Pixel(0, 0), 0x00332211u);
  canvas.SetPenColor(clWindowText);
  canvas.MoveTo(0, 1);
  canvas.LineTo(10, 1);
  EXPECT_EQ(canvas.Pixel(5, 1), 0x00665544u);
}

TEST(Image, ShowsItsBitmapAtTheTopLeft) {
  QWidget owner;
  owner.resize(200, 150);
  auto *image = new TImage(&owner);
  image->resize(120, 80);
  TCanvas &canvas = image->Canvas();
  canvas.SetBrushColor(clAqua);
  canvas.FillRect(canvas.ClipRect());
  canvas.SetPenColor(clRed);
  canvas.SetPenWidth(3);
  canvas.MoveTo(10, 10);
  canvas.LineTo(100, 60);
  const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), QSize(120, 80));
  EXPECT_EQ(shown, image->Bitmap());
}

// While the bitmap covers the control, nothing beneath it need be painted
// first; where the control grows past its bitmap, its owner shows through.
TEST(Image, IsOpaqueWhileItsBitmapCoversIt) {
  QWidget owner;
  owner.resize(200, 150);
  owner.setAutoFillBackground(true);
  QPalette palette = owner.palette();
  palette.setColor(QPalette::Window, QColor(0x12, 0x34, 0x56));
  owner.setPalette(palette);
  auto *image = new TImage(&owner);
  image->resize(120, 80);
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  EXPECT_FALSE(image->testAttribute(Qt::WA_OpaquePaintEvent)) << "no bitmap yet";
  TCanvas &canvas = image->Canvas();
  EXPECT_TRUE(image->testAttribute(Qt::WA_OpaquePaintEvent));
  canvas.SetBrushColor(clRed);
  canvas.FillRect(canvas.ClipRect());

  image->resize(150, 100);
  EXPECT_FALSE(image->testAttribute(Qt::WA_OpaquePaintEvent));
  const QImage shown = owner.grab().toImage();
  EXPECT_EQ(shown.pixelColor(60, 40), QColor(Qt::red));
  EXPECT_EQ(shown.pixelColor(130, 90), QColor(0x12, 0x34, 0x56)) << "past the bitmap";

  image->resize(100, 80);
  EXPECT_TRUE(image->testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST(Image, MouseEventsBecomeSignalsWithTheImageAsSender) {
  QWidget owner;
  auto *image = new TImage(&owner);
  QSignalSpy down(image, &TImage::MouseDown);
  QSignalSpy move(image, &TImage::MouseMove);
  QSignalSpy up(image, &TImage::MouseUp);

  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 7), QPointF(5, 7), Qt::LeftButton,
                    Qt::LeftButton, Qt::ShiftModifier);
  QApplication::sendEvent(image, &press);
  QMouseEvent moved(QEvent::MouseMove, QPointF(9.5, 11.25), QPointF(9.5, 11.25), Qt::NoButton,
                    Qt::NoButton, Qt::ControlModifier);
  QApplication::sendEvent(image, &moved);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(20, 30), QPointF(20, 30), Qt::RightButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(image, &release);

  ASSERT_EQ(down.count(), 1);
  EXPECT_EQ(down[0][0].value<QObject *>(), image);
  EXPECT_EQ(down[0][1].value<Qt::MouseButton>(), Qt::LeftButton);
  EXPECT_EQ(down[0][2].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
  EXPECT_EQ(down[0][3].toInt(), 5);
  EXPECT_EQ(down[0][4].toInt(), 7);

  ASSERT_EQ(move.count(), 1);
  EXPECT_EQ(move[0][0].value<QObject *>(), image);
  EXPECT_EQ(move[0][1].value<Qt::KeyboardModifiers>(), Qt::ControlModifier);
  EXPECT_EQ(move[0][2].toInt(), 9);
  EXPECT_EQ(move[0][3].toInt(), 11);

  ASSERT_EQ(up.count(), 1);
  EXPECT_EQ(up[0][0].value<QObject *>(), image);
  EXPECT_EQ(up[0][1].value<Qt::MouseButton>(), Qt::RightButton);
  EXPECT_EQ(up[0][3].toInt(), 20);
  EXPECT_EQ(up[0][4].toInt(), 30);
}

TEST(Image, ReportsMovesWithoutAButtonHeld) {
  QWidget owner;
  auto *image = new TImage(&owner);
  EXPECT_TRUE(image->hasMouseTracking());
}

}  // namespace
