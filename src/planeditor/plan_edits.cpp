/*
 * Holds the changes that the editors make to plans and routines. Each works on the caller's
 * transaction, so several can be joined in one change. A routine_edit carries the routine, the day
 * and the routine being trained, if any; its methods also update the plan's date, and removals
 * clear the done marks that no longer apply.
 */
#include "planeditor/plan_edits.h"

#include "datafiles/done_records.h"
#include "datafiles/plans.h"
#include "datafiles/routines.h"

namespace kovelta {
namespace {

void record_removal(transaction& files, const routine_edit& edit, std::string_view name) {
  updateplandate(files, edit.routine.plan, edit.today);
  // Done marks go by name alone, and those of a running training belong to its own routine.
  if (!edit.trained || edit.trained == edit.routine.number) removedonefunction(files, name);
}

void create_missing_routines(transaction& files, int plan) {
  for (int number = routine_count(files, plan); number >= 1; --number) {
    if (!routine_exists(files, {plan, number})) write_routine(files, {plan, number}, {});
  }
}

}  // namespace

std::optional<int> new_plan_number(const documents& files) {
  const int highest = highest_plan(files);
  // Numbers go on after the highest plan, and gaps are looked for only once that has reached
  // max_plans. With plans 1 and 3 the next is 4, not 2, as long as the limit is above 3.
  return highest < max_plans ? highest + 1 : lowest_free_plan(files);
}

std::string prepare_plan(transaction& files, int plan, date today) {
  if (!routine_exists(files, {plan, 1})) {
    write_routine(files, {plan, 1}, {});
    // A header that already has content is kept, even though the plan had no first routine.
    if (header_is_empty(files, plan)) write_header(files, plan, unnamed_plan, today);
  } else if (!plan_exists(files, plan)) {
    storeplanname(files, plan, unnamed_plan);  // Routines without a plan get an empty header.
  }
  const std::string name = read_header(files, plan).name.value_or("");
  return name.empty() ? std::string(unnamed_plan) : name;
}

void store_title(transaction& files, int plan, std::string_view title) {
  // The placeholder is not stored as a name for a plan that has none; it is stored only over an
  // existing name.
  if (title != unnamed_plan || read_header(files, plan).name) storeplanname(files, plan, title);
}

bool has_empty_routine(const documents& files, int plan) {
  for (int number = routine_count(files, plan); number >= 1; --number) {
    if (routine_is_empty(files, {plan, number})) return true;
  }
  return false;
}

void faililisamine(transaction& files, int plan) {
  const int count = routine_count(files, plan);
  if (count < max_routines) write_routine(files, {plan, count + 1}, {});
}

std::optional<int> routine_in_training(const globals& run) {
  if (run.globalroute != editor_route::vanatraining) return std::nullopt;
  return run.routinenumber;
}

std::optional<int> routine_after_deletion(int trained, int deleted) {
  if (trained == deleted) return std::nullopt;
  // Routines after the deleted one move down by one: with 3 in training, deleting 1 gives 2, while
  // deleting 4 leaves 3.
  return trained > deleted ? trained - 1 : trained;
}

void routine_edit::add(transaction& files, const routineline& exercise) const {
  append_exercise(files, routine, exercise);
  updateplandate(files, routine.plan, today);
}

void routine_edit::remove_at(transaction& files, std::size_t index) const {
  // Read before the removal, because the name is still needed afterwards for the done marks.
  const auto exercises = read_routine(files, routine);
  if (index >= exercises.size()) return;
  remove_exercise(files, routine, index);
  record_removal(files, *this, exercises[index].name);
}

void routine_edit::remove_named(transaction& files, std::string_view name) const {
  remove_exercises_named(files, routine, name);
  record_removal(files, *this, name);
}

void routine_edit::remove_routine(transaction& files) const {
  create_missing_routines(files, routine.plan);  // Or a gap could end up first, or vanish as last.
  delete_routine(files, routine);
  updateplandate(files, routine.plan, today);
  // Without a training, trained is empty and equals no number, so the records stay. They also stay
  // when another routine than the trained one is deleted.
  if (trained == routine.number) clear_done_records(files);
}

}  // namespace kovelta
