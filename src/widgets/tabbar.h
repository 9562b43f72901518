#pragma once

#include "platform/group.h"

namespace kovelta {

enum class tab_side { left, right };

/// The switch between two sibling screens, in the lower part of the title band.
struct tabbar {
  std::string_view left_label;
  std::string_view right_label;
  tab_side active = tab_side::left;
  double lower_edge = 0;  ///< Of the band.
  trigger fires_on = trigger::tap;
};

/// Only the inactive half answers.
void add_tabbar(group& view, const tabbar& tabs, action open_sibling);

}  // namespace kovelta
