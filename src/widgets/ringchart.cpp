/*
 * Turns percentages into sectors of whole degrees and draws them as polygons, then covers their
 * centre with an image and a word, which leaves a ring. The order of drawing matters, as the
 * sectors reach right to the centre. Without shares only the middle appears.
 */
#include "widgets/ringchart.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/numbers.h"

namespace kovelta {
namespace {

constexpr int full_turn = 360;
constexpr double radius = 80;

point on_rim(int degrees) {
  const double angle = degrees * 2 * std::numbers::pi / full_turn;
  // Subtracting puts 0 degrees at the left and, as y grows downwards, 90 at the top.
  return ring_centre - point{std::cos(angle), std::sin(angle)} * radius;
}

std::vector<point> outline_of(const ring_sector& sector) {
  std::vector<point> corners;
  // A full turn gets no corner at the centre, which would draw an edge from there to the rim.
  if (sector.to - sector.from < full_turn) corners.push_back(ring_centre);
  for (int degrees = sector.from; degrees <= sector.to; ++degrees) {
    corners.push_back(on_rim(degrees));
  }
  return corners;
}

}  // namespace

std::vector<ring_sector> ring_sectors(std::span<const ring_share> shares) {
  std::vector<ring_sector> sectors;
  int from = 0;
  for (const ring_share& share : shares) {
    const int size = static_cast<int>(round_half_up(share.percent * full_turn / 100));
    // Three shares of 33.3 make 120 degrees each, from 119.88. The cap stops upward rounding from
    // running past the full turn.
    const int to = &share == &shares.back() ? full_turn : std::min(from + size, full_turn);
    if (to > from) sectors.push_back({from, to, share.colour});
    from = to;
  }
  return sectors;
}

void add_ringchart(group& view, std::span<const ring_share> shares, std::string_view word) {
  for (const ring_sector& sector : ring_sectors(shares)) {
    view.add_polygon(outline_of(sector), sector.colour).set_outline(ring_edge);
  }
  const rect middle = view.add_image("statstaust.png", centred(ring_centre)).box();
  view.add_circle(ring_centre, (middle.width - ring_edge.width) / 2, no_fill)
      .set_outline(ring_edge);
  view.add_text(word, centred(ring_centre), {.size = 25});
}

}  // namespace kovelta
