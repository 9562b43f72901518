/*
 * Lists a plan's routines as sections and turns taps on them into edits of the plan's files. A
 * header tap opens or closes its section, or deletes the routine while that mode is on. Drawing a
 * section fills the routine's entry in rows_ with its exercises and their boxes in the same order,
 * and later taps rely on that order. Deletions run a routine_edit in a transaction that also reads
 * back what is left, and the screen is redrawn from that.
 */
#include "planeditor/routine_list.h"

#include "datafiles/routines.h"
#include "planeditor/exercise_lookup.h"
#include "widgets/palette.h"

namespace kovelta {
namespace {

constexpr rgba bright_red{255, 0, 0};
constexpr double name_width = 200;
constexpr milliseconds slide_time{100};

// Routines count from 1 and sections from 0, so routine 3 is section 2.
constexpr std::size_t section_of(int routine) {
  return routine - 1;
}

constexpr int routine_of(std::size_t section) {
  return static_cast<int>(section) + 1;
}

image_node& add_control(group& slot, std::string_view image, double from_centre) {
  return slot.add_image(image, centred(sectionlist::row_box.centre() + point{from_centre, 0}), 0.3);
}

}  // namespace

routine_list::routine_list(context& app, group& view, int plan, date today)
    : app_(app), plan_(plan), today_(today), list_(view, [this](std::size_t section) {
        // Reads the file when a section is opened by its header; show_rows() draws from exercises
        // that have already been read.
        const int routine = routine_of(section);
        draw_rows(routine, read_routine(app_.files, {plan_, routine}));
      }) {
  list_.sections.on_header_tap(
      [this](std::size_t section) { routineheadertap(routine_of(section)); });
  startingfunction(routine_count(app_.files, plan_));
}

void routine_list::addfunction() {
  int routines = 0;
  app_.files.change([this, &routines](transaction& files) {
    faililisamine(files, plan_);
    routines = routine_count(files, plan_);
  });
  // If the plan already has all seven, the count equals that on show and nothing is listed.
  startingfunction(routines);
  set_deleting_routines(false);
}

void routine_list::refresh(int routine) {
  auto exercises = read_routine(app_.files, {plan_, routine});
  if (exercises == rows_of(routine).exercises) return;
  list_.sections.close(section_of(routine));
  // Taken once the old rows are closed and before the new ones are drawn: a list then too short to
  // move returns to its top, any other to where it stands.
  const double target = list_.scrolling.can_move() ? position() : 0;
  show_rows(routine, std::move(exercises));
  slide_to(target);
}

void routine_list::startingfunction(int routines) {
  while (count() < routines) lisamisfunction();
}

void routine_list::lisamisfunction() {
  list_.sections.add_section(routine_title(count() + 1));
}

void routine_list::reload(int routines) {
  set_deleting_routines(false);
  app_.tell("This routine was deleted!", "Ok");
  list_.sections.clear();
  // The entries point to boxes of the cleared sections, and the routines after the deleted one
  // have new numbers, so none can be kept.
  rows_ = {};
  startingfunction(routines);
  list_.scrolling.list().set_y(0);
}

void routine_list::show_rows(int routine, std::vector<routineline> exercises) {
  // The drawing moves the exercises out of this call's parameter, so it must not run twice.
  list_.sections.open(section_of(routine),
                      [&](std::size_t /*section*/) { draw_rows(routine, std::move(exercises)); });
}

void routine_list::draw_rows(int routine, std::vector<routineline> exercises) {
  group& controls = list_.sections.add_slot(section_of(routine));
  add_control(controls, "menuadd.png", -50).on_tap([this, routine] {
    addexercisesfunction(routine);
  });
  add_control(controls, "deletenew.png", 50).on_tap([this, routine] { deleteexercise(routine); });

  routine_rows& rows = rows_of(routine);
  // Members left out take their defaults, which drops the pointers to the old boxes and ends the
  // deleting mode.
  rows = {.exercises = std::move(exercises)};
  for (std::size_t index = 0; index < rows.exercises.size(); ++index) {
    group& slot = list_.sections.add_slot(section_of(routine));
    shape_node& box = add_exercise_row(slot, rows.exercises[index], name_width);
    // The index is fixed as the row is drawn, and serves both to look up the exercise and to
    // delete it. Removing row 0 makes the old row 1 the new row 0, so the rows must be redrawn
    // after each deletion.
    box.on_tap([this, routine, index] { routineexercisetap(routine, index); });
    rows.boxes.push_back(&box);
  }
}

void routine_list::routineheadertap(int routine) {
  deleting_routines_ ? deleteroutine(routine) : dayfunction(routine);
}

void routine_list::dayfunction(int routine) {
  // Must come before the toggle: opening fills the entry anew, and clearing it afterwards would
  // lose the rows just drawn. After closing it stays empty.
  rows_of(routine) = {};
  list_.sections.togglegroup(section_of(routine));
  if (!list_.scrolling.can_move()) slide_to(0);
}

void routine_list::deleteroutine(int routine) {
  if (count() == 1) {
    return app_.tell("Cannot delete this routine! At least one routine has to exist.");
  }
  const routine_edit edit = edit_of(routine);
  int routines = 0;
  app_.files.change([&](transaction& files) {
    edit.remove_routine(files);
    routines = routine_count(files, plan_);
  });
  if (edit.trained) {
    // When routine 3 is trained and routine 2 deleted, the training goes on as routine 2. When the
    // trained routine itself is deleted, the number becomes nothing.
    app_.run.routinenumber = routine_after_deletion(*edit.trained, routine);
  }
  reload(routines);
}

void routine_list::set_deleting_routines(bool deleting) {
  deleting_routines_ = deleting;
  list_.sections.set_header_fill(deleting ? palette::red : palette::teal);
}

void routine_list::addexercisesfunction(int routine) {
  app_.run.daynumber = routine;
  app_.go_to(scene_name::maketraining);
}

void routine_list::deleteexercise(int routine) {
  routine_rows& rows = rows_of(routine);
  rows.deleting = !rows.deleting;
  for (shape_node* box : rows.boxes) box->set_fill(rows.deleting ? bright_red : white);
}

void routine_list::routineexercisetap(int routine, std::size_t index) {
  if (!rows_of(routine).deleting) return openexercisedetail(routine, index);
  std::vector<routineline> left;
  app_.files.change([&](transaction& files) {
    edit_of(routine).remove_at(files, index);
    left = read_routine(files, {plan_, routine});
  });
  show_rows(routine, std::move(left));
  deleteexercise(routine);  // Drawing the rows anew has ended the mode.
  // The list is now a row shorter, so its position may lie past the new end; slide_to() brings it
  // back within bounds.
  slide_to(position());
}

void routine_list::openexercisedetail(int routine, std::size_t index) {
  app_.run.daynumber = routine;
  hand_over_row(app_, rows_of(routine).exercises[index], index);
  app_.open_above(scene_name::select);
}

void routine_list::slide_to(double position) {
  list_.scrolling.list().slide_to_y(list_.scrolling.within_bounds(position), slide_time);
}

// Built afresh for each edit, so that it carries the routine in training at that moment.
routine_edit routine_list::edit_of(int routine) const {
  return {{plan_, routine}, today_, routine_in_training(app_.run)};
}

}  // namespace kovelta
