/*
 * Generates the routines at construction and writes them later, in one change with whatever the
 * caller adds. The plan is followed through the tracker, and its number is asked for again at each
 * write. A failed save marks the header as alone and tries at once to remove it.
 */
#include "generator/pending_plan.h"

#include "datafiles/catalogue.h"
#include "datafiles/plans.h"
#include "datafiles/routines.h"
#include "generator/generation.h"

namespace kovelta {
namespace {

std::vector<routineline> exercises_of(const documents& files, int plan) {
  std::vector<routineline> exercises;
  for (int number = 1; number <= max_routines; ++number) {
    const auto routine = read_routine(files, {plan, number});
    exercises.insert(exercises.end(), routine.begin(), routine.end());
  }
  return exercises;
}

}  // namespace

pending_plan::pending_plan(context& app, int plan, const plan_request& request)
    : plan_(app.plans.follow(plan)),
      routines_(generateplanfunction(
          request,
          [&app](muscle_group group) { return read_catalogue_entries(app.device.shipped, group); },
          app.device.random)),
      leftovers_(exercises_of(app.files, plan)) {}

void pending_plan::write_routines(transaction& files) const {
  const std::optional<int> plan = *plan_;
  if (!plan) return;
  // Any difference from what was read at construction means that the routines have been edited
  // since, so they are left as they are.
  if (exercises_of(files, *plan) != leftovers_) return;
  int number = 0;
  for (const generated_routine& routine : routines_)
    write_routine_lines(files, {*plan, ++number}, routine);
}

void pending_plan::save(store& files, const std::function<void(transaction&)>& first) {
  try {
    files.change([&](transaction& draft) {
      // What this writes is kept even where write_routines then returns early.
      if (first) first(draft);
      write_routines(draft);
    });
    header_alone_ = false;
  } catch (const file_error&) {
    header_alone_ = true;
    try {
      take_back(files);
    } catch (const file_error&) {  // It stays alone, for another try to take back.
    }
    // The inner handler has ended by now, so this passes on the error of the save, not that of
    // take_back.
    throw;
  }
}

void pending_plan::take_back(store& files) {
  if (!header_alone_) return;
  files.change([this](transaction& draft) {
    if (const std::optional<int> plan = *plan_) remove_header(draft, *plan);
  });
  header_alone_ = false;
}

}  // namespace kovelta
