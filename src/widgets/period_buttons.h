#pragma once

#include <array>
#include <string_view>

#include "platform/group.h"

namespace kovelta {

struct period_button {
  std::string_view label;
  bool selected = false;  ///< At first.
  action tapped;
};

/// Three outlined boxes beneath a chart. The one tapped last is filled.
void add_period_buttons(group& view, const std::array<period_button, 3>& buttons);

}  // namespace kovelta
