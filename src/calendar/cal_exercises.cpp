/*
 * Lists what was trained on the opened day, as one scrolling column of equal slots. The history of
 * the plan being viewed is narrowed to that day's trainings; each exercise takes a slot, and so
 * does each line between two trainings. next_slot() both places a slot and counts it, and that
 * count then sets how far the list scrolls.
 */
#include "calendar/captions.h"
#include "calendar/day_heading.h"
#include "calendar/screens.h"
#include "calendar/trained_day.h"
#include "platform/image_library.h"
#include "widgets/frame.h"
#include "widgets/palette.h"
#include "widgets/pictures.h"
#include "widgets/screen.h"
#include "widgets/scrolllistener.h"

namespace kovelta {
namespace {

constexpr double slot_pitch = 80;
constexpr rect slot_box{0, 0, content_area.width, 71};
constexpr double text_left = 104;
constexpr double text_margin = 8;

/// A short text on a teal box that frames it. Gives the box.
rect add_badge(group& row, std::string_view caption, double left, double widest_text) {
  constexpr double centre_y = 50;
  constexpr double padding = 7;
  // The text is made before its box, because the box takes its width from the measured text. A
  // text 60 wide gets a box of 60 + 2 * 7 = 74.
  text_node& text =
      row.add_text(caption, centre_left({left + padding, centre_y}), {.width = widest_text});
  const rect box = centre_left({left, centre_y}).box_of({text.text_width() + 2 * padding, 24});
  row.add_rect(box, palette::teal);
  // The box was added later and would otherwise cover the text.
  text.to_front();
  return box;
}

void add_exercise_row(group& row, const logged_exercise& logged, unit_system units) {
  row.add_rect(slot_box, white).set_opacity(0.2);
  // Scaled so that the picture is exactly as high as the slot's box.
  add_thumbnail(row, logged.exercise, top_left(slot_box.origin()),
                slot_box.height / picture_size.height);
  row.add_text(logged.exercise.name, centre_left({text_left, 20}),
               {.width = slot_box.right() - text_margin - text_left});
  // The second badge starts where the first one ends. If the range text is 80 wide, its box runs
  // from 104 to 198, and the sets badge begins at 206.
  const rect range = add_badge(row, range_caption(logged, units), text_left, 116);
  add_badge(row, std::to_string(logged.sets.size()) + " sets", range.right() + text_margin, 56);
}

void add_separator(group& slot) {
  const double middle = slot_box.centre().y;
  slot.add_line({{slot_box.left, middle}, {slot_box.right(), middle}}, {.width = 2});
}

/// The exercises done on the day `globaldate`, training by training.
class cal_exercises_screen final : public screen {
 public:
  explicit cal_exercises_screen(context& app) : screen(app) {
    const unit_system units = read_profile(files_).units;
    const history past = read_history(files_, run_.globalvariable);
    const std::vector<trainingrecord> trainings = trainings_on(past, run_.globaldate);

    for (const trainingrecord& training : trainings) {
      // Comparing addresses singles out the first training, which needs no line above it.
      // Trainings of 2 and 3 exercises take 2 + 1 + 3 = 6 slots.
      if (&training != &trainings.front()) add_separator(next_slot());
      for (const logged_exercise& logged : training.exercises) {
        add_exercise_row(next_slot(), logged, units);
      }
    }
    // Only now is the number of slots final, lines included.
    scroll_.set_row_count(slots_);

    add_day_heading(app_, view(), trainings.size(), tab_side::left);
    add_bar_button(view(), "addgrey.png", bar_right).on_tap([this] {
      // Set before the move, so that `addtraining` knows which day screen it was opened from.
      run_.pastlevel = scene_name::cal_exercises;
      app_.go_to(scene_name::addtraining);
    });
  }

 private:
  group& next_slot() {
    // The count goes up after its use, so the first slot lies at `day_content_top` and the second
    // 80 below it.
    return scroll_.list().add_group({0, day_content_top + slots_++ * slot_pitch});
  }

  scrolllistener scroll_{view(),
                         day_content_top,
                         backdrop.bottom(),
                         {.moves_from = 5, .lowest = -60, .per_row = slot_pitch}};
  int slots_ = 0;
};

}  // namespace

std::unique_ptr<scene> build_cal_exercises(context& app) {
  return std::make_unique<cal_exercises_screen>(app);
}

}  // namespace kovelta
