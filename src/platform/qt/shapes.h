#pragma once

#include <QPainter>

#include "platform/figures.h"

namespace kovelta {

/// Moves each edge to the nearest boundary between pixels, so that what abuts shows no hairline.
/// What is thinner than a pixel becomes one pixel thick.
QRectF snapped_to_pixels(const QRectF& box);

/// The painter's units and `box` are device pixels, of which a content point has `scale`.
void draw_shape(QPainter& painter, const shape_figure& shape, const QRectF& box, double scale);

}  // namespace kovelta
