/*
 * Implements the nodes that show one figure each: a shape, a text or an image. Setters alter the
 * stored figure and ask the stage for a repaint, and draw_self() later hands that figure to the
 * canvas with the box shifted by the groups' offset.
 */
#include "platform/leaves.h"

#include "platform/stage.h"

namespace kovelta {

template <class Value>
shape_node& shape_node::change(Value shape_figure::*property, const Value& value) {
  // The exchange stores the new value and returns the old one, so one step both assigns and
  // detects a change.
  if (std::exchange(std::get<shape_figure>(figure_).*property, value) != value) {
    shared_stage().request_repaint();
  }
  return *this;
}

shape_node& shape_node::set_fill(rgba fill) {
  return change(&shape_figure::fill, fill);
}

shape_node& shape_node::set_outline(stroke outline) {
  return change(&shape_figure::outline, outline);
}

shape_node& shape_node::fade_to(rgba right_edge) {
  return change(&shape_figure::fade_to, std::optional(right_edge));
}

void shape_node::draw_self(const canvas& target, inherited own) const {
  target(figure_, box().moved_by(own.offset), own.opacity);
}

text_node::text_node(stage& shared, placement place, std::string_view text, const text_style& style)
    : node(shared, place, {}), text_(text), style_(style) {
  lay_out();
}

text_node& text_node::set_text(std::string_view text) {
  // Compares with the whole text, not with the fitted one in figure_, which may be shorter.
  if (text != text_) {
    text_ = text;
    lay_out();
    shared_stage().request_repaint();
  }
  return *this;
}

double text_node::text_width() const {
  const auto& shown = std::get<text_figure>(figure_);
  return shared_stage()
      .metrics.measure(shown.text, shown.type, shown.wraps ? style_.width : std::nullopt)
      .width;
}

// Refits from the whole text each time and resizes the box to the result, with the reference point
// staying in place.
void text_node::lay_out() {
  fitted_text fitted = fit_text(text_, style_, shared_stage().metrics);
  figure_ = std::move(fitted.drawn);
  resize(fitted.size);
}

void text_node::draw_self(const canvas& target, inherited own) const {
  target(figure_, box().moved_by(own.offset), own.opacity);
}

image_node& image_node::set_image(std::string_view name) {
  auto& image = std::get<image_figure>(figure_);
  if (name != image.name) {
    image.name = name;
    // An unknown name clears the resource, while the box keeps its size.
    image.resource = shared_stage().images.find(name).value_or(shipped_image{}).resource;
    shared_stage().request_repaint();
  }
  return *this;
}

// The box swaps its sides around the reference point: 40 by 20 placed by its top-left corner
// becomes 20 by 40 with the same corner.
image_node& image_node::turn_clockwise() {
  ++std::get<image_figure>(figure_).quarter_turns;
  resize({box().height, box().width});
  shared_stage().request_repaint();
  return *this;
}

void image_node::draw_self(const canvas& target, inherited own) const {
  target(figure_, box().moved_by(own.offset), own.opacity);
}

}  // namespace kovelta
