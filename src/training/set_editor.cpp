/*
 * Shows the sets of one exercise as rows to tap, which open a number editor or, in delete mode,
 * remove the set. A change is made on a copy of the sets, which save writes within one file change
 * before it updates the exercise in memory. The rows are then drawn afresh from that exercise.
 * edit has to come before the other public calls, because exercise_ is null until then.
 */
#include "training/set_editor.h"

#include "common/text.h"
#include "datafiles/done_records.h"
#include "datafiles/routines.h"
#include "widgets/palette.h"

namespace kovelta {
namespace {

using namespace std::chrono_literals;

constexpr double first_row_top = 313;

/// The boxes of a row. One that it lacks has no width.
struct row_layout {
  rect first;
  rect second;
  rect number;
};

// The boxes share the span from x 25 to 295 with gaps of 5. With reps they cover 25 to 125, 130 to
// 230 and 235 to 295. The last layout has two boxes of 132.5 and no number, and its height of 70
// exceeds the row pitch of 59, so it is kept for a single set.
row_layout layout_of(const routineline& exercise) {
  constexpr double height = 54;
  constexpr rect number{235, 0, 60, height};
  if (exercise.type == exercise_type::reps_sets) {
    return {{25, 0, 100, height}, {130, 0, 100, height}, number};
  }
  if (exercise.type == exercise_type::time_sets) return {{25, 0, 205, height}, {}, number};
  const double tall = exercise.sets.size() == 1 ? 70 : height;  // Tall rows would overlap.
  return {{25, 0, 132.5, tall}, {162.5, 0, 132.5, tall}, {}};
}

}  // namespace

set_editor::set_editor(context& app, group& view, scrolllistener& scrolling, routine_key routine)
    : app_(app),
      scrolling_(scrolling),
      rows_(scrolling.list().add_group({0, first_row_top})),
      dial_(app, view),
      routine_(routine),
      units_(read_profile(app.files).units) {}

void set_editor::edit(routineline& exercise, std::size_t index) {
  exercise_ = &exercise;
  index_ = index;
  deleting_ = false;
  startthefunction();
}

// The tap handlers hold the index of their set and the mode they were drawn in. The rows must
// therefore be rebuilt whenever a set is added or removed or the mode changes.
void set_editor::startthefunction() {
  rows_.clear();
  for (std::size_t set = 0; set < exercise_->sets.size(); ++set) {
    add_row(rows_.add_group({0, row_pitch * static_cast<double>(set)}), set);
  }
  scrolling_.set_row_count(static_cast<int>(exercise_->sets.size()));
}

void set_editor::add_row(group& row, std::size_t set) {
  const auto value_text = [&](set_column column) {
    return concat({number_text(exercise_->sets[set].*column), " ",
                   measure_of(exercise_->type, column, units_).row_unit});
  };
  const auto add_box = [&](const rect& box, std::string_view text, const action& edit_value) {
    if (box.width == 0) return;
    // In delete mode each box of the row removes the set, the number box included.
    row.add_rect(box, deleting_ ? palette::red : palette::teal)
        .on_tap(deleting_ ? [this, set] { deletesetfunction(set); } : edit_value);
    row.add_text(text, centred(box.centre()),
                 {.size = 20, .align = alignment::centre, .width = box.width - 8});
  };

  const row_layout boxes = layout_of(*exercise_);
  add_box(boxes.first, value_text(&setpair::first), [this, set] { weightvaluefunction(set); });
  add_box(boxes.second, value_text(&setpair::second), [this, set] { repsvaluefunction(set); });
  // The number has nothing to edit, so it brings an empty action. Set 2 of 3 reads 2/3.
  add_box(boxes.number, std::to_string(set + 1) + "/" + std::to_string(exercise_->sets.size()), {});
}

void set_editor::open_editor(std::size_t set, set_column column) {
  const measure edited = measure_of(exercise_->type, column, units_);
  dial_.open({.start = number_text(exercise_->sets[set].*column),
              .unit = edited.editor_unit,
              .step = edited.step,
              .closes_on = trigger::tap},
             [this, set, column](const written_number& applied) {
               insertdatafunction(set, column, applied.value);
             });
}

void set_editor::insertdatafunction(std::size_t set, set_column column, double value) {
  replace_sets(sets_after_entry(*exercise_, set, column, value));
}

void set_editor::addsetfunction() {
  auto sets = exercise_->sets;
  sets.emplace_back();
  // The routine's file only gets an empty set appended, while the full list goes to the copy in
  // memory and the done record.
  save(sets, [&](transaction& files) { append_empty_set(files, routine_, index_); });
  deleting_ = false;
  startthefunction();
}

void set_editor::deletefunction10() {
  deleting_ = !deleting_;
  startthefunction();
}

void set_editor::deletesetfunction(std::size_t set) {
  // The last set is never removed, so an exercise keeps at least one row.
  if (exercise_->sets.size() == 1) {
    return app_.tell(
        "At least 1 set have to exist. If you wish to skip the exercise just avoid "
        "pressing done button");
  }
  auto sets = exercise_->sets;
  sets.erase(sets.begin() + static_cast<std::ptrdiff_t>(set));
  replace_sets(sets);
  // Comes after replace_sets, which has given the list its new row count by the time the lowest
  // position is asked for.
  scrolling_.list().slide_to_y(scrolling_.lowest_position(), 100ms);
}

void set_editor::replace_sets(const std::vector<setpair>& sets) {
  save(sets, [&](transaction& files) { write_sets(files, routine_, index_, sets); });
  startthefunction();
}

void set_editor::save(const std::vector<setpair>& sets,
                      const std::function<void(transaction&)>& write) {
  // The change is made on a copy because refresh_done_record takes both the old and the new
  // exercise. *exercise_ is replaced only after the files have changed, so if that throws, it
  // keeps its old sets.
  routineline changed = *exercise_;
  changed.sets = sets;
  app_.files.change([&](transaction& files) {
    write(files);
    refresh_done_record(files, *exercise_, changed);
  });
  *exercise_ = std::move(changed);
}

}  // namespace kovelta
