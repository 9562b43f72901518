#pragma once

#include "platform/group.h"

namespace kovelta {

/// The room that a chip leaves on either side of its text.
inline constexpr double chip_margin = 3;

/// Where the chip of a text goes.
rect chip_box(const text_node& text);

/// Lays a box as wide as it needs beneath a text of `view`.
shape_node& add_chip(group& view, text_node& text, rgba fill);

}  // namespace kovelta
