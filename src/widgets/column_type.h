#pragma once

#include <span>
#include <string>

#include "platform/group.h"

namespace kovelta {

/// One type for texts that stand alike in a column `room` wide: `size`, condensed as far as the
/// widest of them needs, and smaller only beyond that, down to `smallest`.
font column_type(group& view, std::span<const std::string> texts, double room, double size,
                 double smallest = 0);

}  // namespace kovelta
