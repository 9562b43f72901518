#pragma once

#include <QPainter>

#include <functional>

#include "platform/qt/pixel_cache.h"
#include "platform/qt/typesetter.h"
#include "platform/qt/viewport.h"
#include "platform/resources.h"

namespace kovelta {

/// Turns figures into pixels. An image is decoded when it first shows.
class renderer {
 public:
  /// Hands a display's figures to a canvas, as engine::draw() does.
  using drawing = std::function<void(const canvas&)>;

  renderer(const resources& shipped, const typesetter& texts) : shipped_(shipped), texts_(texts) {}

  /// Paints the whole display, its bars included. The painter's units are device pixels.
  void paint(QPainter& painter, QSize display, const drawing& figures);

 private:
  void draw_image(QPainter& painter, const image_figure& image, const QRect& box, QSize display);
  void draw_text(QPainter& painter, const text_figure& text, const rect& box, const viewport& view);

  const resources& shipped_;
  const typesetter& texts_;
  pixel_cache cache_;
};

}  // namespace kovelta
