#include "platform/qt/renderer.h"

#include <algorithm>

#include "common/overloaded.h"
#include "platform/qt/shapes.h"
#include "platform/qt/viewport.h"

namespace kovelta {
namespace {

/// How far screens draw into the bars. A window of an odd shape is black beyond it, and does not
/// show the rows that have scrolled out from under a title band.
constexpr rect drawn_area{-140, -160, 600, 800};

/// Room for a background and all that stands on it.
qsizetype image_budget(QSize display) {
  constexpr qsizetype least = qsizetype{8} << 20;
  constexpr qsizetype bytes_per_pixel = 4;
  constexpr qsizetype displays = 3;
  return std::max(least, displays * bytes_per_pixel * display.width() * display.height());
}

/// How far beyond its box a figure may leave a mark.
double overhang(const figure& drawn) {
  return std::visit(overloaded{[](const shape_figure& shape) { return shape.outline.width; },
                               [](const text_figure& text) { return text.type.size; },
                               [](const image_figure&) { return 0.0; }},
                    drawn);
}

/// What is kept of an image: all of it, so that it can move, except that in a direction in which it
/// is larger than the display it is cut to what shows.
QRect part_to_keep(const QRect& box, QSize display) {
  const QRect shown = box.intersected({{}, display});
  const QRect& across = box.width() > display.width() ? shown : box;
  const QRect& down = box.height() > display.height() ? shown : box;
  return {across.left(), down.top(), across.width(), down.height()};
}

}  // namespace

void renderer::paint(QPainter& painter, QSize display, const drawing& figures) {
  const viewport view(display);
  const QRectF shown = snapped_to_pixels(view.to_display(drawn_area)) & QRectF({}, display);
  images_.set_budget(image_budget(display));
  painter.fillRect(QRect({}, display), Qt::black);
  painter.setClipRect(shown.toRect(), Qt::IntersectClip);

  figures([&](const figure& drawn, const rect& box, double opacity) {
    if (!shown.intersects(view.to_display(box.grown_by(overhang(drawn))))) return;
    const QRectF pixels = view.to_display(box);
    painter.save();
    painter.setOpacity(opacity);
    std::visit(overloaded{[&](const shape_figure& shape) {
                            draw_shape(painter, shape, pixels, view.scale());
                          },
                          [&](const image_figure& image) {
                            draw_image(painter, image, snapped_to_pixels(pixels).toRect(), display);
                          },
                          [&](const text_figure& text) {
                            painter.setRenderHint(QPainter::Antialiasing);
                            painter.translate(view.to_display(point{}));
                            painter.scale(view.scale(), view.scale());
                            texts_.draw(painter, text, box);
                          }},
               drawn);
    painter.restore();
  });
}

void renderer::draw_image(QPainter& painter, const image_figure& image, const QRect& box,
                          QSize display) {
  if (image.resource.empty() || !box.intersects({{}, display})) return;
  const QRect part = part_to_keep(box, display);
  painter.drawImage(part.topLeft(), images_.get({image.resource, image.quarter_turns, box.size(),
                                                 part.translated(-box.topLeft())}));
}

}  // namespace kovelta
