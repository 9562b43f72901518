/*
 * Stacks a slideshow and two panels over the same box and keeps at most one panel open, the one
 * that open_panel_ points to. The round buttons and the panels' own callbacks all end in toggle,
 * which closes whatever is open before it opens anything. Closing also resets the stopwatch and
 * resumes the pictures, so show begins an exercise by closing.
 */
#include "training/picture_area.h"

#include <utility>

#include "widgets/frame.h"
#include "widgets/palette.h"
#include "widgets/pictures.h"

namespace kovelta {
namespace {

using namespace std::chrono_literals;

constexpr rect picture_box{25, 65, 270, 228};

group& add_backing(group& content) {
  group& layer = content.add_group();
  layer.add_rect(picture_box, palette::teal);
  return layer;
}

void add_round_button(group& layer, std::string_view icon, double x, action tapped) {
  const point centre{x, 284};
  layer.add_circle(centre, 23, palette::teal)
      .set_outline({3, palette::dark_teal})
      .on_tap(std::move(tapped));
  layer.add_image(icon, centred(centre), 0.33);
}

}  // namespace

// Members are set up in the order the class declares them, so each panel exists before the text or
// the stopwatch that is drawn into it.
picture_area::picture_area(context& app, group& content, action cancel_exercise)
    : content_(content),
      pictures_(app.events.timers, add_backing(content), picture_box.origin(), {}),
      description_panel_(add_picture_panel(content, picture_box, [this] { helpfunction(); })),
      description_(add_description(description_panel_, picture_box, "")),
      stopwatch_panel_(add_picture_panel(content, picture_box, [this] { clockfunction(); })),
      stopwatch_(app, stopwatch_panel_, picture_box),
      cancel_button_(content.add_group()) {
  add_round_button(content, "clock.png", 62, [this] { clockfunction(); });
  add_round_button(cancel_button_, "cancelnew.png", centre_x, std::move(cancel_exercise));
  add_round_button(content, "question.png", 258, [this] { helpfunction(); });
}

void picture_area::show(const catalogueline& exercise, bool done) {
  close_panel();
  pictures_.set_pictures(exercise.pictures);
  description_.set_text(exercise.description);
  cancel_button_.set_shown(done);
}

void picture_area::toggle(group& panel) {
  // Taken before close_panel clears open_panel_. Otherwise a second tap on the same button would
  // open the panel again instead of leaving it closed.
  const bool was_open = open_panel_ == &panel;
  close_panel();
  if (was_open) return;
  open_panel_ = &panel;
  panel.set_shown(true);
  pictures_.pause();
  content_.slide_to_y(0, 200ms);
}

void picture_area::close_panel() {
  if (open_panel_ == nullptr) return;
  // The pointer is cleared as the panel is hidden, so a second call returns early. The stopwatch
  // is reset whichever of the two panels was open.
  std::exchange(open_panel_, nullptr)->set_shown(false);
  stopwatch_.resettimerfunction();
  pictures_.resume();
}

}  // namespace kovelta
