/*
 * Puts the header bar, the dated title and the tabs on a trained day's screen, with the tab action
 * leading to the other screen of the pair.
 */
#include "calendar/day_heading.h"

#include "calendar/captions.h"
#include "widgets/frame.h"

namespace kovelta {

void add_day_heading(context& app, group& view, std::size_t trainings, tab_side active) {
  constexpr double lower_edge = 90;
  const scene_name sibling =
      active == tab_side::left ? scene_name::cal_summary : scene_name::cal_exercises;

  add_headerbar(view, lower_edge);
  add_title(view, day_caption(app.run.globaldate, trainings), day_title_size);
  // The action keeps `app` by reference, so the context must outlive the tab bar.
  add_tabbar(view,
             {.left_label = "EXERCISES",
              .right_label = "SUMMARY",
              .active = active,
              .lower_edge = lower_edge,
              .fires_on = trigger::tap},
             [&app, sibling] { app.go_to(sibling); });
}

}  // namespace kovelta
