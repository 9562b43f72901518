#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/geometry.h"

namespace kovelta {

struct rgba {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 255;

  constexpr rgba with_alpha(std::uint8_t value) const { return {red, green, blue, value}; }
  friend constexpr bool operator==(rgba, rgba) = default;
};

inline constexpr rgba white{255, 255, 255};
inline constexpr rgba black{0, 0, 0};
inline constexpr rgba no_fill{0, 0, 0, 0};

/// A line along the middle of an outline; none is drawn at width 0.
struct stroke {
  double width = 0;
  rgba colour = white;

  friend constexpr bool operator==(stroke, stroke) = default;
};

/// The face that the app ships, in which a text looks the same on every system, or the system's
/// own.
enum class typeface { shipped, system };
enum class alignment { left, centre, right };

struct font {
  double size = 15;
  typeface face = typeface::shipped;
  /// The width of its glyphs as a share of their own; below 1 the text is condensed.
  double stretch = 1;

  friend constexpr bool operator==(font, font) = default;
};

enum class shape_kind { rect, circle, line, polygon };

struct shape_figure {
  shape_kind kind = shape_kind::rect;
  rgba fill = no_fill;
  std::optional<rgba> fade_to;  ///< The fill at the right edge, when it is a gradient.
  stroke outline;
  std::vector<point> points;  ///< Of a line or polygon, from the top-left corner of its box.
};

/// Drawn from the top of its box, each line aligned within the box's width.
struct text_figure {
  std::string text;
  font type;
  rgba colour = white;
  alignment align = alignment::left;
  bool wraps = false;  ///< Whether lines also break at the box's width, and not only at "\n".
};

/// Stretched to its box.
struct image_figure {
  std::string name;
  std::string resource;   ///< Empty for an image that the app does not ship.
  int quarter_turns = 0;  ///< Clockwise; the box is that of the turned image.
};

/// What a display object looks like, apart from where it stands.
using figure = std::variant<shape_figure, text_figure, image_figure>;

/// Receives the figures of a display tree from back to front, each with its box in the content area
/// and its opacity as drawn, which is above 0.
using canvas = std::function<void(const figure& drawn, const rect& box, double opacity)>;

}  // namespace kovelta
