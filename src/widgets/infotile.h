#pragma once

#include <span>
#include <string>

#include "platform/group.h"

namespace kovelta {

/// One row of figures: a label tile with an icon, and a value tile.
struct infotile {
  std::string_view icon;
  std::string label;
  std::string value;
  /// Makes the value tile teal and pointed, and runs when a touch on it ends.
  action open;
};

/// One beneath the other, 60 points apart.
void add_infotiles(group& view, double top, std::span<const infotile> rows);

}  // namespace kovelta
