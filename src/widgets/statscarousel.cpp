/*
 * Draws the frame of the statistics screens: a title band with two tabs, and a heading row whose
 * arrows and swipes lead to the neighbouring pages. The general pages form a ring, in which a page
 * looks up its own place and derives both neighbours from it. The band and the heading row can
 * also be drawn on their own.
 */
#include "widgets/statscarousel.h"

#include <algorithm>
#include <array>

#include "widgets/frame.h"
#include "widgets/palette.h"
#include "widgets/swipelistener.h"

namespace kovelta {
namespace {

struct ring_page {
  scene_name scene;
  std::string_view heading;
};

// The order of the entries is the order of the pages: the right arrow goes down this list and the
// left one up.
constexpr std::array<ring_page, 5> ring{{{scene_name::generalstats, "INFO"},
                                         {scene_name::gs_muscles, "MUSCLES"},
                                         {scene_name::gs_activity, "ACTIVITY"},
                                         {scene_name::gs_intensity, "INTENSITY"},
                                         {scene_name::gs_weight, "WEIGHT"}}};

action opening(context& app, scene_name next) {
  return [&app, next] { app.go_to(next); };
}

}  // namespace

void add_statscarousel(group& view, context& app, scene_name page) {
  // For a page that is not in the ring this is 5, and ring.at() below throws.
  const std::size_t place = std::ranges::find(ring, page, &ring_page::scene) - ring.begin();
  // A step back is written as four steps ahead, which keeps the unsigned index from going below
  // zero: from place 0, (0 + 4) % 5 is 4.
  const auto ahead = [&](std::size_t steps) { return ring[(place + steps) % ring.size()].scene; };
  add_stats_band(view, app, tab_side::left);
  add_heading_row(view, {.text = ring.at(place).heading,
                         .previous = opening(app, ahead(ring.size() - 1)),
                         .next = opening(app, ahead(1))});
}

void add_stats_band(group& view, context& app, tab_side active) {
  add_headerbar(view, stats_band_edge).stop_taps();
  add_title(view, "STATS", 20, 20);
  // The tab bar takes one action, for its inactive half, so the target is the side that is not
  // active.
  add_tabbar(view, {"GENERAL", "EXERCISE", active, stats_band_edge, trigger::release},
             opening(app, active == tab_side::left ? scene_name::exercisestats
                                                   : scene_name::generalstats));
}

void add_heading_row(group& view, const page_heading& heading) {
  constexpr extent arrow_box{heading_row.height, heading_row.height};
  constexpr double gap = 6;
  const auto add_arrow = [&](std::string_view image, placement corner, const action& step) {
    const rect box = corner.box_of(arrow_box);
    view.add_rect(box, palette::teal).on_tap(step);
    view.add_image(image, centred(box.centre()), 0.2);
  };

  const rect swiped = heading_row.grown_by(heading.swipe_margin);
  add_swipelistener(view, swipe_strip(swiped.top, swiped.bottom()),
                    {.finger_moved_right = heading.previous, .finger_moved_left = heading.next});
  add_arrow("suurnoolvasak.png", top_left(heading_row.origin()), heading.previous);
  add_arrow("suurnoolparem.png", top_right({heading_row.right(), heading_row.top}), heading.next);

  const placement middle = centred(heading_row.centre());
  // What the arrows and their gaps leave free: 300 - 2 * (50 + 6) = 188.
  view.add_rect(middle.box_of({heading_row.width - 2 * (arrow_box.width + gap), arrow_box.height}),
                palette::teal);
  view.add_text(heading.text, middle, {.size = 20});
}

}  // namespace kovelta
