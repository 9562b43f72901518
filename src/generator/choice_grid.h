#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/group.h"

namespace kovelta {

struct choice_box {
  std::string label;
  std::function<bool()> is_chosen;
  action released;
};

/// Headings and rows of outlined boxes, each beneath the last. The boxes start empty, and after
/// every release those that are chosen are filled.
class choice_grid : pinned {
 public:
  choice_grid(group& view, double top) : view_(view), next_top_(top) {}

  void add_heading(std::string_view heading);
  /// The boxes share the width.
  void add_row(std::initializer_list<choice_box> boxes);

 private:
  struct drawn_box {
    shape_node& shape;
    std::function<bool()> is_chosen;
  };

  void show_choices();

  group& view_;
  double next_top_;
  std::vector<drawn_box> boxes_;
};

}  // namespace kovelta
