// The image control, which needs no toolkit: its size, alignment, bitmap and
// mouse slots; and the desktop's view of it: its painting, its colours and
// the mouse events it hands on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QTest>
#include <QWidget>
#include <tuple>
#include <vector>

#include "platform/ImageView.h"
#include "platform/core/Image.h"

namespace {

// Counts its paint events.
class TCountingView : public TImageView {
 public:
  using TImageView::TImageView;
  // Every delivered paint event adds one, grabs of the view included, so a test sets it back to 0
  // just before the drawing it wants to count.
  int Paints = 0;

 protected:
  void paintEvent(QPaintEvent *event) override {
    ++Paints;
    // The base class still does the painting, so pictures grabbed from this view show what a plain
    // TImageView would paint.
    TImageView::paintEvent(event);
  }
};

// The client area is 300 by 200 and the third value is the pixel ratio, here 1, so bitmap pixels
// and control units agree in the tests that use it.
constexpr TWinControl Owner{300, 200, 1};

TEST(Image, IsA105By105ControlUntilAligned) {
  TImage image(Owner);
  EXPECT_EQ(image.Width(), 105);
  EXPECT_EQ(image.Height(), 105);
  EXPECT_EQ(image.Align(), alNone);
  EXPECT_TRUE(image.Bitmap().IsEmpty()) << "no bitmap before the canvas is used";
}

TEST(Image, AlignmentTakesTheOwnersClientArea) {
  struct TCase {
    TAlign Align;
    int Width;
    int Height;
  };
  // An alignment stretches only the sides it takes from the owner; the other side keeps its 105.
  // So alTop gives 300 by 105, alLeft gives 105 by 200, and alNone leaves both alone.
  for (const TCase c :
       {TCase{alClient, 300, 200}, TCase{alTop, 300, 105}, TCase{alBottom, 300, 105},
        TCase{alLeft, 105, 200}, TCase{alRight, 105, 200}, TCase{alNone, 105, 105}}) {
    TImage image(Owner);
    image.SetAlign(c.Align);
    EXPECT_EQ(image.Align(), c.Align);
    // The alignment's number goes into the message because all six cases fail on the same line.
    EXPECT_EQ(image.Width(), c.Width) << int(c.Align);
    EXPECT_EQ(image.Height(), c.Height) << int(c.Align);
  }
}

TEST(Image, CreatesAWhiteBitmapOfTheCurrentSizeAtTheFirstCanvasUse) {
  TImage image(Owner);
  image.SetAlign(alClient);
  // The alignment has to be set before this call: the first use of the canvas fixes the bitmap's
  // size, here at the aligned 300 by 200 and not 105 by 105.
  TCanvas &canvas = image.Canvas();
  ASSERT_EQ(image.Bitmap().Width(), 300);
  ASSERT_EQ(image.Bitmap().Height(), 200);
  EXPECT_EQ(canvas.ClipRect(), (TRect{0, 0, 300, 200}));
  EXPECT_EQ(canvas.Pixel(0, 0), clWhite);
  EXPECT_EQ(canvas.Pixel(299, 199), clWhite);
  EXPECT_EQ(&image.Canvas(), &canvas) << "one canvas for the life of the control";

  // Resizing after the bitmap exists changes the control alone; bitmap and clip rectangle stay at
  // 300 by 200.
  image.SetSize(500, 400);
  EXPECT_EQ(image.Width(), 500);
  EXPECT_EQ(image.Bitmap().Width(), 300) << "the bitmap keeps its size";
  EXPECT_EQ(image.Canvas().ClipRect(), (TRect{0, 0, 300, 200}));
}

TEST(Image, ABitmapOfTheDefaultSizeAtTheOwnersRatio) {
  TImage image({300, 200, 2});
  // Called only for its effect: it creates the bitmap. The default side of 105 at a ratio of 2
  // gives 210 pixels.
  image.Canvas();
  EXPECT_EQ(image.Bitmap().Width(), 210);
  EXPECT_EQ(image.Bitmap().Height(), 210);
  EXPECT_EQ(image.PixelRatio(), 2);
}

TEST(Image, UnshownItTakesTheClassicSystemColours) {
  TImage image(Owner);
  TCanvas &canvas = image.Canvas();
  canvas.SetBrushColor(clBtnFace);
  canvas.FillRect(canvas.ClipRect());
  EXPECT_EQ(canvas.Pixel(0, 0), 0x00F0F0F0u);
}

TEST(Image, MouseEventsReachTheHookedSlots) {
  TImage image(Owner);
  image.MouseDown(mbLeft, 1, 2);  // nothing hooked: nothing happens
  // Each entry is a letter for the slot, then the button or shift state, then x and y. The lost
  // event carries no values, so it is recorded with -1, 0, 0.
  std::vector<std::tuple<char, int, int, int>> heard;
  image.OnMouseDown = [&](TMouseButton b, int x, int y) { heard.emplace_back('d', b, x, y); };
  image.OnMouseMove = [&](TShiftState shift, int x, int y) {
    heard.emplace_back('m', shift, x, y);
  };
  image.OnMouseUp = [&](TMouseButton b, int x, int y) { heard.emplace_back('u', b, x, y); };
  image.MouseDown(mbLeft, 5, 7);
  image.OnMouseLost = [&] { heard.emplace_back('l', -1, 0, 0); };
  image.MouseMove(ssLeft | ssMiddle, 9, 11);
  image.MouseUp(mbRight, 20, 30);
  image.MouseLost();
  const std::vector<std::tuple<char, int, int, int>> expected{{'d', mbLeft, 5, 7},
                                                              {'m', ssLeft | ssMiddle, 9, 11},
                                                              {'u', mbRight, 20, 30},
                                                              {'l', -1, 0, 0}};
  EXPECT_EQ(heard, expected);
}

// A view in an owner widget, showing an image made in the view's area.
struct TShownImage {
  // The image is made from the view's client area but starts at its default size, so SetSize must
  // follow to match the view. No canvas is touched here, which leaves each test to decide when the
  // bitmap comes into being. The owner stays hidden until a test shows it.
  explicit TShownImage(QSize view, QSize owner = {200, 150}) {
    Owner.resize(owner);
    View = new TCountingView(&Owner);
    View->resize(view);
    Image = std::make_unique<TImage>(View->ClientArea());
    Image->SetSize(view.width(), view.height());
    View->Show(*Image);
  }
  QWidget Owner;
  TCountingView *View;  // owned by Owner
  // Declared last and so destroyed first: the image goes while the view is still alive, and the
  // view goes after it, when Owner deletes its children.
  std::unique_ptr<TImage> Image;
};

TEST(ImageView, SharesTheBitmapsPixels) {
  TShownImage shown({300, 200}, {400, 300});
  EXPECT_TRUE(shown.View->Bitmap().isNull()) << "no bitmap before the canvas is used";
  TCanvas &canvas = shown.Image->Canvas();
  ASSERT_EQ(shown.View->Bitmap().size(), QSize(300, 200));
  EXPECT_EQ(shown.View->Bitmap().format(), QImage::Format_RGB32);
  // Compares addresses, not contents. constBits() is needed because bits() would detach a shared
  // QImage and return a copy's address.
  EXPECT_EQ(shown.View->Bitmap().constBits(),
            reinterpret_cast<const uchar *>(canvas.Bitmap().Row(0)))
      << "the QImage shares the canvas's pixels";
  EXPECT_EQ(SharedImage(*shown.Image).constBits(), shown.View->Bitmap().constBits());
}

TEST(ImageView, GivesTheImageItsSize) {
  TShownImage shown({120, 80});
  shown.Owner.show();
  // Qt puts off the resize event of a hidden widget until it is shown. Once the window is visible,
  // resize() delivers the event before returning, so the image's size can be checked straight
  // away.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.Owner));
  shown.View->resize(150, 90);
  EXPECT_EQ(shown.Image->Width(), 150);
  EXPECT_EQ(shown.Image->Height(), 90);
}

TEST(ImageView, EveryDrawingOperationSchedulesOneCoalescedRepaint) {
  TShownImage shown({200, 200});
  shown.Owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.Owner));
  TCanvas &canvas = shown.Image->Canvas();
  QApplication::processEvents();
  TCountingView &view = *shown.View;
  // Clears out pending paints, draws, checks that nothing was painted during the drawing itself,
  // then waits up to two seconds for the first paint and returns the total.
  const auto drawThenCount = [&](const std::function<void()> &draw) {
    QApplication::processEvents();
    view.Paints = 0;
    draw();
    EXPECT_EQ(view.Paints, 0) << "painting waits for the event loop";
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.Paints > 0; }, 2000));
    // The wait ends at the first paint; running the loop once more lets a second one be counted,
    // so that a result of 1 really means a single repaint.
    QApplication::processEvents();
    return view.Paints;
  };
  EXPECT_EQ(drawThenCount([&] { canvas.FillRect(TRect{0, 0, 10, 10}); }), 1);
  EXPECT_EQ(drawThenCount([&] { canvas.LineTo(50, 50); }), 1);
  EXPECT_EQ(drawThenCount([&] { canvas.FloodFill(90, 5, clBlack, fsBorder); }), 1);
  // Sixty lines and a fill without a return to the event loop must still end in one paint.
  EXPECT_EQ(drawThenCount([&] {
              for (int i = 0; i < 60; ++i) canvas.LineTo(i, 100 - i);
              canvas.FillRect(canvas.ClipRect());
            }),
            1);
}

TEST(ImageView, ResolvesSystemColoursFromItsPalette) {
  TShownImage shown({120, 80});
  QPalette palette = shown.View->palette();
  palette.setColor(QPalette::Button, QColor(0x11, 0x22, 0x33));
  palette.setColor(QPalette::WindowText, QColor(0x44, 0x55, 0x66));
  shown.View->setPalette(palette);
  TCanvas &canvas = shown.Image->Canvas();
  canvas.SetBrushColor(clBtnFace);
  canvas.FillRect(canvas.ClipRect());
  // Colours are stored with red in the low byte, so the palette's red 0x11, green 0x22, blue 0x33
  // reads 0x00332211.
  EXPECT_EQ(canvas.Pixel(0, 0), 0x00332211u);
  canvas.SetPenColor(clWindowText);
  canvas.MoveTo(0, 1);
  canvas.LineTo(10, 1);
  EXPECT_EQ(canvas.Pixel(5, 1), 0x00665544u);
}

TEST(ImageView, ShowsTheBitmapAtTheTopLeft) {
  TShownImage shown({120, 80});
  TCanvas &canvas = shown.Image->Canvas();
  canvas.SetBrushColor(clAqua);
  canvas.FillRect(canvas.ClipRect());
  canvas.SetPenColor(clRed);
  canvas.SetPenWidth(3);
  canvas.MoveTo(10, 10);
  canvas.LineTo(100, 60);
  // grab() paints the view without a shown window. Converting to RGB32 puts the picture in the
  // bitmap's own format, so the two can be compared whole; any offset or scaling would make them
  // differ.
  const QImage picture = shown.View->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(picture.size(), QSize(120, 80));
  EXPECT_EQ(picture, shown.View->Bitmap());
}

// While the bitmap covers the view, nothing beneath it need be painted
// first; where the view grows past its bitmap, its owner shows through.
TEST(ImageView, IsOpaqueWhileTheBitmapCoversIt) {
  TShownImage shown({120, 80});
  shown.Owner.setAutoFillBackground(true);
  QPalette palette = shown.Owner.palette();
  palette.setColor(QPalette::Window, QColor(0x12, 0x34, 0x56));
  shown.Owner.setPalette(palette);
  shown.Owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.Owner));
  TImageView &view = *shown.View;
  EXPECT_FALSE(view.testAttribute(Qt::WA_OpaquePaintEvent)) << "no bitmap yet";
  // Creating the bitmap is enough to turn the attribute on; nothing has been drawn yet.
  TCanvas &canvas = shown.Image->Canvas();
  EXPECT_TRUE(view.testAttribute(Qt::WA_OpaquePaintEvent));
  canvas.SetBrushColor(clRed);
  canvas.FillRect(canvas.ClipRect());

  // The bitmap stays at 120 by 80, so the view now reaches past it on the right and at the bottom.
  // Of the points checked below, (60, 40) lies within the bitmap and (130, 90) outside it.
  view.resize(150, 100);
  EXPECT_FALSE(view.testAttribute(Qt::WA_OpaquePaintEvent));
  // The owner is grabbed, not the view, so that the background beneath the view is in the picture.
  const QImage picture = shown.Owner.grab().toImage();
  EXPECT_EQ(picture.pixelColor(60, 40), QColor(Qt::red));
  EXPECT_EQ(picture.pixelColor(130, 90), QColor(0x12, 0x34, 0x56)) << "past the bitmap";

  // Narrower than the bitmap and exactly as high: an equal side still counts as covered.
  view.resize(100, 80);
  EXPECT_TRUE(view.testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST(ImageView, HandsMouseEventsToTheImageAtWholePixels) {
  TShownImage shown({120, 80});
  std::vector<std::tuple<char, int, int, int>> heard;
  TImage &image = *shown.Image;
  image.OnMouseDown = [&](TMouseButton b, int x, int y) { heard.emplace_back('d', b, x, y); };
  image.OnMouseMove = [&](TShiftState shift, int x, int y) {
    heard.emplace_back('m', shift, x, y);
  };
  image.OnMouseUp = [&](TMouseButton b, int x, int y) { heard.emplace_back('u', b, x, y); };

  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 7), QPointF(5, 7), Qt::LeftButton,
                    Qt::LeftButton, Qt::ShiftModifier);
  // sendEvent() delivers at once and leaves the event with the caller, so events on the stack will
  // do and the slot has run when it returns.
  QApplication::sendEvent(shown.View, &press);
  QMouseEvent moved(QEvent::MouseMove, QPointF(9.5, 11.25), QPointF(9.5, 11.25), Qt::NoButton,
                    Qt::NoButton, Qt::ControlModifier);
  QApplication::sendEvent(shown.View, &moved);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(20, 30), QPointF(20, 30), Qt::RightButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(shown.View, &release);
  QMouseEvent middle(QEvent::MouseButtonPress, QPointF(-2.5, 3), QPointF(-2.5, 3), Qt::MiddleButton,
                     Qt::MiddleButton, Qt::NoModifier);
  QApplication::sendEvent(shown.View, &middle);

  // Positions are rounded down, not to the nearest or toward zero: 9.5 becomes 9, 11.25 becomes 11
  // and -2.5 becomes -3. Keyboard modifiers leave no trace: the move with Control down reports a
  // state of 0.
  const std::vector<std::tuple<char, int, int, int>> expected{
      {'d', mbLeft, 5, 7}, {'m', 0, 9, 11}, {'u', mbRight, 20, 30}, {'d', mbMiddle, -3, 3}};
  EXPECT_EQ(heard, expected);
}

TEST(ImageView, ReportsMovesWithoutAButtonHeld) {
  TShownImage shown({120, 80});
  // Without mouse tracking Qt sends a widget move events only while a button is pressed.
  EXPECT_TRUE(shown.View->hasMouseTracking());
}

// A move says which buttons are held, whichever one the event names.
TEST(ImageView, TellsWhichButtonsAMoveHolds) {
  struct TCase {
    Qt::MouseButtons Held;
    TShiftState Expected;
  };
  TShownImage shown({120, 80});
  // Starts at a value other than 0, so the first case, which expects 0, fails if the move never
  // arrives.
  TShiftState heard = 0xFF;
  shown.Image->OnMouseMove = [&](TShiftState shift, int, int) { heard = shift; };
  // A button without a shift bit of its own, such as the back button, adds nothing. It comes after
  // a case with two bits set, so a value left over from that one would be noticed.
  for (const TCase &move :
       {TCase{Qt::NoButton, 0}, TCase{Qt::LeftButton, ssLeft}, TCase{Qt::RightButton, ssRight},
        TCase{Qt::MiddleButton, ssMiddle},
        TCase{Qt::LeftButton | Qt::RightButton, ssLeft | ssRight}, TCase{Qt::BackButton, 0}}) {
    QMouseEvent moved(QEvent::MouseMove, QPointF(9, 11), QPointF(9, 11), Qt::NoButton, move.Held,
                      Qt::NoModifier);
    QApplication::sendEvent(shown.View, &moved);
    EXPECT_EQ(heard, move.Expected) << move.Held.toInt();
  }
}

// The view tells the image when the mouse goes elsewhere; events that take
// nothing from it say nothing.
TEST(ImageView, TellsTheImageWhenTheMouseGoesElsewhere) {
  struct TCase {
    QEvent::Type Type;
    bool Lost;
  };
  TShownImage shown({120, 80});
  int lost = 0;
  shown.Image->OnMouseLost = [&] { ++lost; };
  for (const TCase &event :
       {TCase{QEvent::Leave, true}, TCase{QEvent::UngrabMouse, true},
        TCase{QEvent::WindowDeactivate, true}, TCase{QEvent::Enter, false},
        TCase{QEvent::GrabMouse, false}, TCase{QEvent::WindowActivate, false}}) {
    // Reset for each event, so every one is judged alone: exactly one call if it takes the mouse
    // away, none otherwise.
    lost = 0;
    QEvent sent(event.Type);
    QApplication::sendEvent(shown.View, &sent);
    EXPECT_EQ(lost, event.Lost ? 1 : 0) << event.Type;
  }
}

// An image freed before its view leaves the view empty, not dangling.
TEST(ImageView, ForgetsAnImageThatGoes) {
  TShownImage shown({120, 80});
  // Gives the view a bitmap to lose; without it the check for a null bitmap after the reset would
  // prove nothing.
  shown.Image->Canvas();
  ASSERT_FALSE(shown.View->Bitmap().isNull());
  shown.Image.reset();
  EXPECT_EQ(shown.View->Image(), nullptr);
  EXPECT_TRUE(shown.View->Bitmap().isNull());
  EXPECT_FALSE(shown.View->grab().isNull());  // paints nothing, and does not crash
}

}  // namespace
