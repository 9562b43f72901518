#pragma once

#include <QPainter>

#include <functional>

#include "platform/qt/image_cache.h"
#include "platform/qt/typesetter.h"

namespace kovelta {

/// Turns figures into pixels.
class renderer {
 public:
  /// Hands a display's figures to a canvas, as engine::draw() does.
  using drawing = std::function<void(const canvas&)>;

  renderer(const resources& shipped, const typesetter& texts) : images_(shipped), texts_(texts) {}

  /// Paints the whole display, its bars included. The painter's units are device pixels.
  void paint(QPainter& painter, QSize display, const drawing& figures);

 private:
  void draw_image(QPainter& painter, const image_figure& image, const QRect& box, QSize display);

  image_cache images_;
  const typesetter& texts_;
};

}  // namespace kovelta
