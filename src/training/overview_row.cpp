/*
 * Fills a slot of the training overview with one exercise, either still to do or done. A pending
 * row has a bar, picture and name; a done one has a veiled picture with a tick and two discs for
 * its values and its amount. Each function returns one node of the row, the bar or the veil, to
 * the caller.
 */
#include "training/overview_row.h"

#include "common/numbers.h"
#include "common/text.h"
#include "widgets/palette.h"
#include "widgets/pictures.h"

namespace kovelta {
namespace {

constexpr rect bar{20, 0, 280, 70};
constexpr rect picture_box{20, 0, 95, 70};
constexpr double middle = bar.centre().y;

void add_picture(group& slot, const routineline& exercise) {
  add_thumbnail(slot, exercise, centre_left({bar.left, middle}), 0.345);
}

void add_disc(group& slot, double x, std::string_view text) {
  slot.add_image("bluecircle.png", centred({x, middle}), 0.355);
  slot.add_text(text, centred({x, middle}), {.align = alignment::centre, .width = 70});
}

std::string range_text(value_range values, std::string_view unit) {
  const std::string smallest = number_text(values.smallest);
  const std::string largest = number_text(values.largest);
  // The texts are compared and not the numbers, so values that print alike are shown once. 60 and
  // 60 give "60 kg", while 40 and 60 are split over two lines to fit the disc.
  if (smallest == largest) return concat({largest, " ", unit});
  return concat({" ", smallest, unit, "-\n", largest, unit});
}

}  // namespace

node& add_pending_row(group& slot, const routineline& exercise) {
  node& background = slot.add_rect(bar, palette::teal);
  add_picture(slot, exercise);
  slot.add_text(exercise.name, centre_left({124, middle}), {.width = 170, .height = 35});
  return background;
}

node& add_done_row(group& slot, const routineline& exercise, const donerecord& done,
                   unit_system units) {
  add_picture(slot, exercise);
  // Added after the picture, to lie over it and fade it, and before the tick, which stays clear.
  node& veil = slot.add_rect(picture_box, white).set_opacity(0.5);
  slot.add_image("bluedone.png", centred(picture_box.centre()), 0.3);
  add_disc(slot, 172, range_text(done.first_values, first_value_unit(exercise.type, units)));
  // For the type `time` the sets field is a number of minutes, hence the other word.
  add_disc(slot, 262,
           number_text(done.sets) + (exercise.type == exercise_type::time ? " MIN" : " SETS"));
  return veil;
}

}  // namespace kovelta
