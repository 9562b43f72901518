#pragma once

#include "platform/group.h"

namespace kovelta {

/// Covers the display with the advice that goes with every generated plan. The foot of the page is
/// left free for buttons.
void add_result_page(group& view);

}  // namespace kovelta
