/*
 * Keeps display objects in drawing order and passes drawing and hit tests down to them. The adders
 * build a node on the shared stage through emplace(), and add() sets its parent_ and stores it.
 * release() undoes both and hands the node to the stage. Positions are relative to the group, so
 * its own position is added on the way down when drawing and subtracted when hit testing.
 */
#include "platform/group.h"

#include <algorithm>

#include "platform/stage.h"

namespace kovelta {
namespace {

// The points (10, 40) and (30, 20) give left 10, top 20, width 20 and height 20. The empty case
// returns first because minmax needs at least one element.
rect bounds_of(const std::vector<point>& points) {
  if (points.empty()) return {};
  const auto [leftmost, rightmost] = std::ranges::minmax(points, {}, &point::x);
  const auto [highest, lowest] = std::ranges::minmax(points, {}, &point::y);
  return {leftmost.x, highest.y, rightmost.x - leftmost.x, lowest.y - highest.y};
}

}  // namespace

// A shared pointer elsewhere may keep a member alive, so its parent_ must not point at a destroyed
// group.
group::~group() {
  for (const auto& member : members_) member->parent_ = nullptr;
}

template <class Node, class... Arguments>
Node& group::emplace(Arguments&&... arguments) {
  auto member = std::make_shared<Node>(shared_stage(), std::forward<Arguments>(arguments)...);
  Node& added = *member;
  add(std::move(member));
  return added;
}

group& group::add_group(point origin) {
  return emplace<group>(origin);
}

shape_node& group::add_rect(const rect& box, rgba fill) {
  return emplace<shape_node>(top_left(box.origin()), box.size(),
                             shape_figure{.kind = shape_kind::rect, .fill = fill});
}

shape_node& group::add_circle(point centre, double radius, rgba fill) {
  return emplace<shape_node>(centred(centre), extent{2 * radius, 2 * radius},
                             shape_figure{.kind = shape_kind::circle, .fill = fill});
}

shape_node& group::add_line(std::vector<point> points, stroke pen) {
  return add_path({.kind = shape_kind::line, .outline = pen, .points = std::move(points)});
}

shape_node& group::add_polygon(std::vector<point> corners, rgba fill) {
  return add_path({.kind = shape_kind::polygon, .fill = fill, .points = std::move(corners)});
}

// Stores the points relative to the corner of their bounds, so that moving the node leaves them
// alone: (10, 40) and (30, 20) become (0, 20) and (20, 0) in a box at (10, 20).
shape_node& group::add_path(shape_figure path) {
  const rect bounds = bounds_of(path.points);
  for (point& corner : path.points) corner = corner - bounds.origin();
  return emplace<shape_node>(top_left(bounds.origin()), bounds.size(), std::move(path));
}

text_node& group::add_text(std::string_view text, placement place, const text_style& style) {
  return emplace<text_node>(place, text, style);
}

image_node& group::add_image(std::string_view name, placement place, double scale) {
  // An unknown name still yields a node, with no resource and a zero size.
  shipped_image image = shared_stage().images.find(name).value_or(shipped_image{});
  return emplace<image_node>(place, image.size * scale,
                             image_figure{std::string(name), std::move(image.resource)});
}

image_node& group::add_image(std::string_view name, const rect& box) {
  return emplace<image_node>(top_left(box.origin()), box.size(), image_figure{}).set_image(name);
}

bool group::has_image(std::string_view name) const {
  return shared_stage().images.find(name).has_value();
}

node& group::add_touch_area(const rect& box) {
  return emplace<node>(top_left(box.origin()), box.size());
}

void group::add(std::shared_ptr<node> member) {
  member->parent_ = this;
  members_.push_back(std::move(member));
  shared_stage().request_repaint();
}

void group::clear() {
  while (!members_.empty()) release(*members_.back());
}

// The member must be in this group. Rotating keeps the order of the rest: raising b in a, b, c, d
// gives a, c, d, b.
void group::raise(node& member) {
  const auto place = std::ranges::find(members_, member.shared_from_this());
  if (place + 1 == members_.end()) return;
  std::rotate(place, place + 1, members_.end());
  shared_stage().request_repaint();
}

void group::release(node& member) {
  // From the back, where clear() and closing overlays find theirs at once.
  const auto place = std::find(members_.rbegin(), members_.rend(), member.shared_from_this());
  member.parent_ = nullptr;
  member.slide_.cancel();
  shared_stage().retire(*place);
  // A reverse iterator's base lies one past its element, so the base of the next one is the
  // element itself.
  members_.erase(std::next(place).base());
  shared_stage().request_repaint();
}

void group::draw_self(const canvas& target, inherited own) const {
  own.offset = own.offset + position();
  for (const auto& member : members_) member->draw(target, own);
}

// Goes from the top down, so that the topmost hit comes first. A hidden member is skipped with
// everything inside it.
void group::collect_hits(point at, std::vector<std::shared_ptr<node>>& hits) {
  std::for_each(members_.rbegin(), members_.rend(), [&](const auto& member) {
    if (member->opacity_ > 0) member->collect_hits(at - position(), hits);
  });
}

}  // namespace kovelta
