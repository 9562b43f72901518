/*
 * Checks how shares in per cent become whole degrees of a ring that closes at 360.
 */
#include "widgets/ringchart.h"

#include <gmock/gmock.h>

namespace kovelta {
namespace {

// Shares are rounded one by one. After 120, 120 and 119 the last gets the degree left over, though
// it is 0; 121, 121 and 119 would make 361, so the third ends at 360 and the last gets no sector.
TEST(ringchart, gives_the_last_share_whatever_rounding_leaves) {
  using bounds = std::vector<std::pair<int, int>>;
  const std::pair<std::vector<ring_share>, bounds> cases[] = {
      {{{33.3}, {0}, {66.7}}, {{0, 120}, {120, 360}}},
      {{{33.4}, {33.4}, {33.1}, {0}}, {{0, 120}, {120, 240}, {240, 359}, {359, 360}}},
      {{{33.5}, {33.5}, {33}, {0}}, {{0, 121}, {121, 242}, {242, 360}}},
  };
  for (const auto& [shares, expected] : cases) {
    bounds found;
    for (const ring_sector sector : ring_sectors(shares))
      found.emplace_back(sector.from, sector.to);
    EXPECT_EQ(found, expected);
  }
}

}  // namespace
}  // namespace kovelta
