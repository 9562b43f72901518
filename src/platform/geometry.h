#pragma once

namespace kovelta {

// Everything is measured in content points: x from the left edge of the content area, y down from
// its top. Values outside the content area lie in the display's bars.

struct point {
  double x = 0;
  double y = 0;

  friend constexpr bool operator==(point, point) = default;
  friend constexpr point operator+(point a, point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr point operator-(point a, point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr point operator*(point a, double factor) { return {a.x * factor, a.y * factor}; }
};

constexpr double squared_distance(point a, point b) {
  const point step = b - a;
  return step.x * step.x + step.y * step.y;
}

struct extent {
  double width = 0;
  double height = 0;

  friend constexpr bool operator==(extent, extent) = default;
  friend constexpr extent operator*(extent a, double factor) {
    return {a.width * factor, a.height * factor};
  }
};

struct rect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;

  constexpr double right() const { return left + width; }
  constexpr double bottom() const { return top + height; }
  constexpr point origin() const { return {left, top}; }
  constexpr point centre() const { return {left + width / 2, top + height / 2}; }
  constexpr extent size() const { return {width, height}; }

  constexpr rect moved_by(point step) const { return {left + step.x, top + step.y, width, height}; }
  constexpr rect grown_by(double margin) const {
    return {left - margin, top - margin, width + 2 * margin, height + 2 * margin};
  }

  constexpr bool contains(point at) const {
    return at.x >= left && at.x <= right() && at.y >= top && at.y <= bottom();
  }
  constexpr bool intersects(const rect& other) const {
    return left <= other.right() && other.left <= right() && top <= other.bottom() &&
           other.top <= bottom();
  }

  friend constexpr bool operator==(const rect&, const rect&) = default;
};

/// The area that every display shows whole, scaled uniformly.
inline constexpr rect content_area{0, 0, 320, 480};

/// Where an object stands: its reference point lies `at` a position, and stays there when the
/// object changes size.
struct placement {
  point at;
  point reference;  ///< In fractions of the object's size, from its top-left corner.

  constexpr rect box_of(extent size) const {
    return {at.x - reference.x * size.width, at.y - reference.y * size.height, size.width,
            size.height};
  }
};

// clang-format off
constexpr placement top_left(point at)     { return {at, {0, 0}}; }
constexpr placement top_centre(point at)   { return {at, {0.5, 0}}; }
constexpr placement top_right(point at)    { return {at, {1, 0}}; }
constexpr placement centre_left(point at)  { return {at, {0, 0.5}}; }
constexpr placement centred(point at)      { return {at, {0.5, 0.5}}; }
constexpr placement centre_right(point at) { return {at, {1, 0.5}}; }
constexpr placement bottom_left(point at)  { return {at, {0, 1}}; }
// clang-format on

}  // namespace kovelta
