/*
 * Draws one figure's outline and fill with the painter's pen and brush, which draw_shape() sets
 * before it picks the call for the kind. Rectangles are moved onto whole pixels; other kinds keep
 * their exact edges and are smoothed. The painter is left changed, so the caller has to save and
 * restore it.
 */
#include "platform/qt/shapes.h"

#include <QLinearGradient>

#include <algorithm>
#include <cmath>

#include "common/numbers.h"
#include "platform/qt/conversions.h"

namespace kovelta {
namespace {

/// Two edges that differ only by a rounding error go the same way, also half way between pixels.
double nearest_boundary(double edge) {
  constexpr double rounding_error = 1e-6;
  return round_half_up(edge + rounding_error);
}

double snapped_length(double start, double length) {
  if (length <= 0) return 0;
  // Rounds both edges, not the length, so neighbours still meet: 0 to 1.5 and 1.5 to 3 become 2
  // and 1 pixels wide. A thin box that would round to nothing keeps one pixel.
  return std::max(nearest_boundary(start + length) - nearest_boundary(start), 1.0);
}

QBrush brush_of(const shape_figure& shape, const QRectF& box) {
  constexpr int unseen = 1;  // Blending a fill that nobody can see would still take its time.
  if (!shape.fade_to) return shape.fill.alpha <= unseen ? QBrush() : QBrush(to_qt(shape.fill));
  QLinearGradient gradient(box.topLeft(), box.topRight());
  gradient.setStops({{0, to_qt(shape.fill)}, {1, to_qt(*shape.fade_to)}});
  return gradient;
}

QPen pen_of(stroke outline, double scale) {
  // Qt draws a pen of width 0 as a line one pixel wide, so no outline needs NoPen.
  if (outline.width <= 0) return Qt::NoPen;
  return {to_qt(outline.colour), outline.width * scale, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin};
}

QPolygonF path_of(const shape_figure& shape, const QRectF& box, double scale) {
  QPolygonF path;
  for (const point corner : shape.points)
    path << box.topLeft() + QPointF(corner.x, corner.y) * scale;
  return path;
}

void draw_rectangle(QPainter& painter, const QRectF& box) {
  const QRectF snapped = snapped_to_pixels(box);
  // The edges lie on whole pixels, so smoothing has nothing to add.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(snapped, painter.brush());
  if (QPen pen = painter.pen(); pen.style() != Qt::NoPen) {
    // Whole pixels and at least one: a width of 0.3 gives 1, and 1.5 gives 2.
    pen.setWidthF(snapped_length(0, pen.widthF()));
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // The fill is already painted; drawRect() would blend a translucent one twice.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(snapped);
  }
}

}  // namespace

QRectF snapped_to_pixels(const QRectF& box) {
  return {nearest_boundary(box.left()), nearest_boundary(box.top()),
          snapped_length(box.left(), box.width()), snapped_length(box.top(), box.height())};
}

void draw_shape(QPainter& painter, const shape_figure& shape, const QRectF& box, double scale) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(brush_of(shape, box));
  painter.setPen(pen_of(shape.outline, scale));
  switch (shape.kind) {
    case shape_kind::rect: draw_rectangle(painter, box); break;
    case shape_kind::circle: painter.drawEllipse(box); break;
    case shape_kind::line: painter.drawPolyline(path_of(shape, box, scale)); break;
    case shape_kind::polygon: painter.drawPolygon(path_of(shape, box, scale)); break;
  }
}

}  // namespace kovelta
