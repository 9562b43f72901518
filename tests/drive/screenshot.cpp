/*
 * Paints the phone's current picture into an image and then the text field over it, both on the
 * same canvas and so in the same coordinates.
 */
#include "drive/screenshot.h"

#include "common/utf8.h"

namespace kovelta {
namespace {

void draw_field(const canvas& target, const field_state& field, const text_metrics& metrics) {
  constexpr double placeholder_opacity = 0.5;
  std::string text = field.text.empty() ? field.placeholder : field.text;
  extent size = metrics.measure(text, field.type, std::nullopt);
  while (size.width > field.box.width) {  // The real field scrolls.
    // Drops whole characters, not bytes, from the front until the rest fits, so the end of a long
    // text stays visible.
    text.erase(0, first_characters(text, 1).size());
    size = metrics.measure(text, field.type, std::nullopt);
  }
  target(text_figure{text, field.type, field.colour}, centred(field.box.centre()).box_of(size),
         field.text.empty() ? placeholder_opacity : 1);
}

}  // namespace

QImage take_screenshot(simulated_phone& phone, renderer& pixels, const text_metrics& metrics,
                       QSize display) {
  QImage shot(display, QImage::Format_RGB32);
  QPainter painter(&shot);
  pixels.paint(painter, display, [&](const canvas& target) {
    phone.events().draw(target);
    if (const auto& field = phone.field()) draw_field(target, *field, metrics);
  });
  // Painting has to end before the image is handed out.
  painter.end();
  return shot;
}

}  // namespace kovelta
