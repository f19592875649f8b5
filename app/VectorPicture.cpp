#include "app/VectorPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr double PixelCentre = 0.5;

QColor FromPixel(QRgb rgb) {
  return QColor::fromRgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

QColor ToQColor(TColor color) {
  return FromPixel(ColorToPixel(color));
}

QPointF CentreOf(TPoint pixel) {
  return {pixel.X + PixelCentre, pixel.Y + PixelCentre};
}

// One family of a brush's parallel lines: line k holds the pixels (x, y)
// with k * Spacing <= A*x + B*y < k * Spacing + LineWidth (see ZoomRule.h).
struct THatchLines {
  int A;
  int B;
};

constexpr THatchLines Horizontal{0, 1};
constexpr THatchLines Vertical{1, 0};
constexpr THatchLines ForwardDiagonal{1, -1};  // "\"
constexpr THatchLines BackDiagonal{1, 1};      // "/"

std::vector<THatchLines> LinesOf(TBrushStyle style) {
  switch (style) {
    case bsHorizontal:
      return {Horizontal};
    case bsVertical:
      return {Vertical};
    case bsFDiagonal:
      return {ForwardDiagonal};
    case bsBDiagonal:
      return {BackDiagonal};
    case bsCross:
      return {Horizontal, Vertical};
    case bsDiagCross:
      return {ForwardDiagonal, BackDiagonal};
    case bsSolid:
    case bsClear:
      break;
  }
  return {};
}

// The family's lines across the box, as strips as thick as the bitmap's
// lines: LineWidth across a row or column, LineWidth / sqrt(2) across a
// diagonal, through the middle of the pixels each line holds.
QPainterPath HatchStrips(const QRectF &box, THatchLines lines, THatchScale scale) {
  const double norm = std::hypot(lines.A, lines.B);
  const auto valueAt = [&](QPointF point) { return lines.A * point.x() + lines.B * point.y(); };
  // Along a line, far enough to leave the box from its centre.
  const QPointF along = QPointF(-lines.B, lines.A) / norm * (box.width() + box.height());
  const QPointF across = QPointF(lines.A, lines.B) / (norm * norm);  // moves A*x+B*y by 1
  const QPointF halfWidth = across * (scale.LineWidth / 2.0);
  // The value of A*x + B*y in the middle of line 0: its pixels' first value
  // and last, each at its pixel's centre.
  const double middle = (scale.LineWidth - 1) / 2.0 + (lines.A + lines.B) * PixelCentre;
  const auto [low, high] = std::minmax({valueAt(box.topLeft()), valueAt(box.topRight()),
                                        valueAt(box.bottomLeft()), valueAt(box.bottomRight())});
  QPainterPath strips;
  const double spacing = scale.Spacing;
  for (double k = std::floor((low - middle) / spacing) - 1; middle + k * spacing <= high + spacing;
       ++k) {
    // The point of the line nearest the box's centre.
    const QPointF centre = box.center() + across * (middle + k * spacing - valueAt(box.center()));
    strips.addPolygon(QPolygonF({centre - along - halfWidth, centre + along - halfWidth,
                                 centre + along + halfWidth, centre - along + halfWidth}));
    strips.closeSubpath();
  }
  return strips;
}

// Paints the brush over the region: the whole of it for a solid brush, its
// lines for a hatch brush.
void FillWithBrush(QPainter &painter, const QPainterPath &region, TColor color, TBrushStyle brush,
                   THatchScale scale) {
  if (brush == bsClear || region.isEmpty()) return;
  if (brush == bsSolid) {
    painter.fillPath(region, ToQColor(color));
    return;
  }
  QPainterPath lines;
  for (const THatchLines &family : LinesOf(brush))
    lines = lines.united(HatchStrips(region.boundingRect(), family, scale));
  painter.fillPath(region.intersected(lines), ToQColor(color));
}

// Cuts the polygon to the side of a line where side(p) > 0.
QPolygonF CutByHalfPlane(const QPolygonF &polygon, const std::function<double(QPointF)> &side) {
  QPolygonF kept;
  for (qsizetype i = 0; i < polygon.size(); ++i) {
    const QPointF from = polygon[i];
    const QPointF to = polygon[(i + 1) % polygon.size()];
    const double sideFrom = side(from);
    const double sideTo = side(to);
    if (sideFrom > 0) kept << from;
    if ((sideFrom > 0) != (sideTo > 0))
      kept << from + (to - from) * (sideFrom / (sideFrom - sideTo));
  }
  return kept;
}

// The part of a convex polygon (closed: its last corner is its first) that
// an outline drawn along it with a pen of the given half width leaves free:
// every edge moved inward by the half width. Empty for a polygon seen edge on.
QPolygonF InsideOutline(const QPolygonF &closed, double halfWidth) {
  QPolygonF inside(closed.begin(), closed.end() - 1);
  double twiceArea = 0;
  for (qsizetype i = 0; i < inside.size(); ++i) {
    const QPointF a = inside[i];
    const QPointF b = inside[(i + 1) % inside.size()];
    twiceArea += a.x() * b.y() - b.x() * a.y();
  }
  if (twiceArea == 0) return {};
  const double orientation = twiceArea > 0 ? 1 : -1;
  for (qsizetype i = 0; i + 1 < closed.size() && !inside.isEmpty(); ++i) {
    const QPointF a = closed[i];
    const QPointF edge = closed[i + 1] - a;
    const double length = std::hypot(edge.x(), edge.y());
    if (length == 0) continue;
    inside = CutByHalfPlane(inside, [&](QPointF p) {
      const QPointF offset = p - a;
      return orientation * (edge.x() * offset.y() - edge.y() * offset.x()) / length - halfWidth;
    });
  }
  return inside;
}

QPen PenOf(const TRecordedPen &pen) {
  QPen qpen(ToQColor(pen.Color), std::max(pen.Width, 1));
  qpen.setCapStyle(Qt::RoundCap);
  qpen.setJoinStyle(Qt::RoundJoin);
  return qpen;
}

// Replays the steps in order: the background, then each polygon's outline
// as one polyline, so that its joins are joins, and its hatch.
class TReplay {
 public:
  TReplay(QPainter &painter, const TPictureRecording &picture, const TVectorStyle &style)
      : FPainter(painter), FPicture(picture), FStyle(style) {}

  void Run() {
    for (const TRecordedStep &step : FPicture.Steps()) {
      if (const auto *background = std::get_if<TRecordedBackground>(&step))
        Background(*background);
      else
        Polygon(std::get<TRecordedPolygon>(step));
    }
  }

 private:
  void Background(const TRecordedBackground &background) {
    const QRectF box(0, 0, FPicture.Width(), FPicture.Height());
    if (FStyle.Background) {
      if (FStyle.Background->alpha() != 0) FPainter.fillRect(box, *FStyle.Background);
      return;
    }
    QPainterPath region;
    region.addRect(box);
    FillWithBrush(FPainter, region, background.Color, bsSolid, StoredHatchScale);
  }

  void Polygon(const TRecordedPolygon &polygon) {
    if (polygon.Outline.empty()) return;
    QPolygonF corners;
    for (const TPoint &corner : polygon.Outline) corners << CentreOf(corner);
    FPainter.setPen(PenOf(polygon.Pen));
    FPainter.setBrush(Qt::NoBrush);
    FPainter.drawPolyline(corners);
    if (!polygon.Hatch) return;
    QPainterPath inside;
    inside.addPolygon(InsideOutline(corners, std::max(polygon.Pen.Width, 1) / 2.0));
    FillWithBrush(FPainter, inside, polygon.Hatch->Color, polygon.Hatch->Style,
                  polygon.Hatch->HatchScale);
  }

  QPainter &FPainter;
  const TPictureRecording &FPicture;
  const TVectorStyle &FStyle;
};

}  // namespace

void DrawVectorPicture(QPainter &painter, const TPictureRecording &picture,
                       const TVectorStyle &style) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  TReplay(painter, picture, style).Run();
  painter.restore();
}
