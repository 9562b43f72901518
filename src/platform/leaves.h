#pragma once

#include <string>
#include <string_view>

#include "platform/node.h"
#include "platform/text_fitting.h"

namespace kovelta {

/// A rectangle, circle, line or polygon.
class shape_node final : public node {
 public:
  shape_node(stage& shared, placement place, extent size, shape_figure shape)
      : node(shared, place, size), figure_(std::move(shape)) {}

  shape_node& set_fill(rgba fill);
  shape_node& set_outline(stroke outline);

  /// Makes the fill a gradient that reaches this colour at the right edge.
  shape_node& fade_to(rgba right_edge);

 private:
  template <class Value>
  shape_node& change(Value shape_figure::*property, const Value& value);
  void draw_self(const canvas& target, inherited own) const override;

  figure figure_;
};

class text_node final : public node {
 public:
  text_node(stage& shared, placement place, std::string_view text, const text_style& style);

  /// Whole, also when it is shown cut short.
  const std::string& text() const { return text_; }
  text_node& set_text(std::string_view text);

  /// The width of its widest line, which may be less than that of its box.
  double text_width() const;

 private:
  void lay_out();
  void draw_self(const canvas& target, inherited own) const override;

  std::string text_;
  text_style style_;
  figure figure_;
};

class image_node final : public node {
 public:
  image_node(stage& shared, placement place, extent size, image_figure image)
      : node(shared, place, size), figure_(std::move(image)) {}

  /// Shows another shipped image in the same box.
  image_node& set_image(std::string_view name);

  image_node& turn_clockwise();

 private:
  void draw_self(const canvas& target, inherited own) const override;

  figure figure_;
};

}  // namespace kovelta
