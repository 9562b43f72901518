/*
 * Keeps the title band of an exercise page and turns swipes on it into a new run_.identity. A
 * swipe calls step, which changes the id and then runs the page's callback; the page in turn calls
 * show_name, which sets the title and places the arrows beside it. The swipe handlers hold `this`,
 * so the object must outlive them.
 */
#include "stats/exercise_switcher.h"

#include <algorithm>

#include "common/text.h"
#include "widgets/frame.h"
#include "widgets/statscarousel.h"
#include "widgets/swipelistener.h"

namespace kovelta {
namespace {

constexpr point title_centre{centre_x, stats_band_edge / 2};

}  // namespace

exercise_switcher::exercise_switcher(group& view, globals& run, action switched)
    : run_(run), switched_(std::move(switched)) {
  add_headerbar(view, stats_band_edge).stop_touches().stop_taps();
  title_ = &view.add_text("", centred(title_centre),
                          {.size = 18, .align = alignment::centre, .width = 256, .height = 46});
  left_arrow_ = &view.add_image("suurnoolvasak.png", centred(title_centre), 0.15);
  right_arrow_ = &view.add_image("suurnoolparem.png", centred(title_centre), 0.15);
  add_swipelistener(view, swipe_strip(0, stats_band_edge),
                    {.finger_moved_right = [this] { nextexercise(); },
                     .finger_moved_left = [this] { previousexercise(); }});
}

void exercise_switcher::show_name(std::string_view name) {
  title_->set_text(upper_case(name.empty() ? "exercise 1" : name));
  // Measured after set_text, because the arrows stand 16 beyond each end of the new text.
  const point to_arrow{title_->text_width() / 2 + 16, 0};
  left_arrow_->move_to(title_centre - to_arrow);
  right_arrow_->move_to(title_centre + to_arrow);
}

void exercise_switcher::step(int places) {
  const auto& ids = run_.exercisearray;
  if (const auto shown = std::ranges::find(ids, run_.identity); shown != ids.end()) {
    // Adding the size keeps the left side of % from going negative: in a list of 3, a step of -1
    // from index 0 gives (0 - 1 + 3) % 3 = 2, the last one.
    run_.identity = ids[(shown - ids.begin() + places + std::ssize(ids)) % std::ssize(ids)];
  }
  switched_();
}

}  // namespace kovelta
