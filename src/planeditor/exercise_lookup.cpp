/*
 * Translates between an exercise and the pair kept in the run's globals: a source list and a place
 * counted from 1. The list is read again at each lookup, so the pair holds only as long as that
 * list keeps its order.
 */
#include "planeditor/exercise_lookup.h"

#include <algorithm>

#include "common/overloaded.h"
#include "datafiles/catalogue.h"
#include "datafiles/routines.h"

namespace kovelta {
namespace {

std::vector<catalogueline> exercises_in(const context& app, exercise_source source) {
  return std::visit(
      overloaded{
          [&](muscle_group group) { return read_catalogue(app.device.shipped, group); },
          [&](custom_exercises) { return read_custom_exercises(app.files); },
          [&](edited_routine) {
            const auto rows = read_routine(app.files, {app.run.plannumber, app.run.daynumber});
            return std::vector<catalogueline>(rows.begin(), rows.end());
          }},
      source);
}

}  // namespace

bool checkinroutine(std::span<const routineline> routine, std::string_view name) {
  return std::ranges::find(routine, name, &routineline::name) != routine.end();
}

void hand_over_row(context& app, const catalogueline& row, std::size_t index) {
  const auto origin = row.is_custom() ? exercise_source(custom_exercises{}) : group_of(row);
  const auto listed = exercises_in(app, origin);
  const auto original =
      std::ranges::find(listed.rbegin(), listed.rend(), row.id, &catalogueline::id);
  const bool found = original != listed.rend();
  app.run.globalexercisegroup = found ? origin : edited_routine{};
  // The distance to rend is already counted from 1: a match at index 2 gives 3. The fallback adds
  // 1 to its index for the same reason.
  app.run.globalexercisenumber = found ? listed.rend() - original : index + 1;
}

std::optional<catalogueline> handed_over_exercise(const context& app) {
  const auto listed = exercises_in(app, app.run.globalexercisegroup);
  const std::size_t number = app.run.globalexercisenumber;
  // The editors reset the number to 0, which therefore means no exercise. A list that has become
  // too short gives nothing either.
  if (number < 1 || number > listed.size()) return std::nullopt;
  return listed[number - 1];
}

}  // namespace kovelta
