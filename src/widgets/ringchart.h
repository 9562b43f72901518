#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/group.h"

namespace kovelta {

inline constexpr point ring_centre = content_area.centre();

/// Edges every colour of the chart, the darkest of which would be lost on the background.
inline constexpr stroke ring_edge{.width = 0.8, .colour = {150, 180, 188}};

struct ring_share {
  double percent = 0;
  rgba colour;
};

/// In whole degrees, clockwise from nine o'clock.
struct ring_sector {
  int from = 0;
  int to = 0;
  rgba colour;
};

/// The sectors that can be seen. The last share takes whatever rounding leaves of the ring.
std::vector<ring_sector> ring_sectors(std::span<const ring_share> shares);

/// A ring coloured by shares, with a word in its middle for what they are shares of.
void add_ringchart(group& view, std::span<const ring_share> shares, std::string_view word);

}  // namespace kovelta
