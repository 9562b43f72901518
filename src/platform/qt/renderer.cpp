#include "platform/qt/renderer.h"

#include <algorithm>

#include "common/overloaded.h"
#include "platform/qt/conversions.h"
#include "platform/qt/image_decoding.h"
#include "platform/qt/shapes.h"

namespace kovelta {
namespace {

/// How far screens draw into the bars. A window of an odd shape is black beyond it, and does not
/// show the rows that have scrolled out from under a title band.
constexpr rect drawn_area{-140, -160, 600, 800};

/// Qt keeps the pixels of smaller glyphs itself, but fills these anew each time, forty times
/// slower.
constexpr double large_glyph = 64;

/// Room for a background and all that stands on it.
qsizetype cache_budget(QSize display) {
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
  cache_.set_budget(cache_budget(display));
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
                          [&](const text_figure& text) { draw_text(painter, text, box, view); }},
               drawn);
    painter.restore();
  });
}

void renderer::draw_image(QPainter& painter, const image_figure& image, const QRect& box,
                          QSize display) {
  if (image.resource.empty() || !box.intersects({{}, display})) return;
  const QRect part = part_to_keep(box, display);
  const image_request request{image.resource, image.quarter_turns, box.size(),
                              part.translated(-box.topLeft())};
  const auto key = pixel_cache::key_of(to_qt(request.resource), request.quarter_turns, request.size,
                                       request.part);
  painter.drawImage(part.topLeft(),
                    cache_.get(key, [&] { return decode_image(shipped_, request); }));
}

void renderer::draw_text(QPainter& painter, const text_figure& text, const rect& box,
                         const viewport& view) {
  const auto draw_at = [&](QPainter& target, QPointF corner) {
    target.setRenderHint(QPainter::Antialiasing);
    target.translate(corner);
    target.scale(view.scale(), view.scale());
    texts_.draw(target, text, box.width);
  };
  const QPoint corner = view.to_display(box.origin()).toPoint();
  const double glyph_size = text.type.size * view.scale();
  const bool worth_keeping = glyph_size >= large_glyph && box.width <= drawn_area.width;
  if (!worth_keeping) return draw_at(painter, corner);

  const int margin = qRound(glyph_size / 4);  // For accents and tails.
  const auto key =
      pixel_cache::key_of(to_qt(text.text), text.type.size, text.type.face, text.type.stretch,
                          to_qt(text.colour), text.align, text.wraps, box.width, view.scale());
  const QImage pixels = cache_.get(key, [&] {
    QImage sheet(view.to_display(box).size().toSize().grownBy({margin, margin, margin, margin}),
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter on_sheet(&sheet);
    draw_at(on_sheet, QPoint(margin, margin));
    on_sheet.end();
    return sheet;
  });
  painter.drawImage(corner - QPoint(margin, margin), pixels);
}

}  // namespace kovelta
