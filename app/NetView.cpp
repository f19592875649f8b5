/*
 * Keeps one sheet as a loaded SVG with its paper size, and works out the paper's place anew at
 * every paint, so resizing needs no stored layout.
 */
#include "app/NetView.h"

#include <QPainter>
#include <algorithm>

#include "app/NetExport.h"

namespace {

// The room left around the paper, in pixels.
constexpr int PaperGap = 8;
const QColor PaperEdge(0xb0, 0xb0, 0xb0);

}  // namespace

TNetView::TNetView(QWidget *parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(200, 200);
}

void TNetView::SetSheet(const TSheet &sheet, const QString &title) {
  FRenderer.load(NetSvgDocument(sheet, title));
  FPaper = QSizeF(sheet.Width, sheet.Height);
  update();
}

QRectF TNetView::PaperRect() const {
  if (FPaper.isEmpty()) return {};
  const QRectF room = QRectF(rect()).adjusted(PaperGap, PaperGap, -PaperGap, -PaperGap);
  // The smaller ratio keeps the whole paper in view: 210 by 297 in a room of 384 by 384 gives
  // min(1.83, 1.29) = 1.29. Zero is the floor, since a widget narrower than both gaps has negative
  // room.
  const double scale =
      std::max(0.0, std::min(room.width() / FPaper.width(), room.height() / FPaper.height()));
  QRectF paper(QPointF(), FPaper * scale);
  paper.moveCenter(room.center());
  return paper;
}

void TNetView::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  const QRectF paper = PaperRect();
  if (paper.isEmpty()) return;
  painter.setRenderHint(QPainter::Antialiasing);
  FRenderer.render(&painter, paper);
  painter.setPen(QPen(PaperEdge, 0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(paper);
}
