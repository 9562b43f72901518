#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/leaves.h"
#include "platform/node.h"

namespace kovelta {

/// A layer of display objects that move and fade together. Each one added lies above the others.
/// A group has no bounds of its own, so listeners belong on its members.
class group final : public node {
 public:
  explicit group(stage& shared, point origin = {}) : node(shared, top_left(origin), {}) {}
  ~group() override;

  group& add_group(point origin = {});
  shape_node& add_rect(const rect& box, rgba fill);
  shape_node& add_circle(point centre, double radius, rgba fill);
  shape_node& add_line(std::vector<point> points, stroke pen);
  shape_node& add_polygon(std::vector<point> corners, rgba fill);
  text_node& add_text(std::string_view text, placement place, const text_style& style);

  /// A shipped image at `scale` times its size in points.
  image_node& add_image(std::string_view name, placement place, double scale = 1);
  /// A shipped image stretched to a box.
  image_node& add_image(std::string_view name, const rect& box);
  bool has_image(std::string_view name) const;

  /// An unseen rectangle that is only there to be listened to.
  node& add_touch_area(const rect& box);

  /// Puts a node that has no group on top.
  void add(std::shared_ptr<node> member);

  void clear();

 private:
  friend class node;
  friend class touch_router;

  template <class Node, class... Arguments>
  Node& emplace(Arguments&&... arguments);
  shape_node& add_path(shape_figure path);
  void raise(node& member);
  void release(node& member);

  void draw_self(const canvas& target, inherited own) const override;
  void collect_hits(point at, std::vector<std::shared_ptr<node>>& hits) override;

  std::vector<std::shared_ptr<node>> members_;
};

}  // namespace kovelta
