/*
 * Turns a plan request into the lines of its routines. The layout gives one outline per routine,
 * and the exercises picked for each muscle share go into the routine with the same index. Routines
 * left empty are dropped before running is put in front, so running never makes up a routine on
 * its own.
 */
#include "generator/generation.h"

#include <algorithm>
#include <optional>

#include "datafiles/exercise_lines.h"
#include "generator/exercise_picking.h"

namespace kovelta {
namespace {

constexpr std::size_t sets_per_exercise = 3;
constexpr std::size_t sets_of_running = 1;

/// The order of the muscles within a routine.
constexpr std::array working_order{muscle::chest,  muscle::legs,    muscle::back,     muscle::abs,
                                   muscle::biceps, muscle::triceps, muscle::shoulders};

std::optional<std::string> running_among(const std::vector<catalogue_entry>& cardio) {
  // Searches from the end, so the last entry of that name is used; without one the routines simply
  // get no running.
  const auto found = std::ranges::find_if(cardio.rbegin(), cardio.rend(), [](const auto& entry) {
    return entry.exercise.name == "Running";
  });
  if (found == cardio.rend()) return std::nullopt;
  return with_empty_sets(found->line, sets_of_running);
}

}  // namespace

std::vector<generated_routine> generateplanfunction(const plan_request& request,
                                                    const catalogue_source& catalogue,
                                                    random_source& random) {
  const std::vector<routine_outline> outlines = lay_out_routines(request);
  std::vector<generated_routine> routines(outlines.size());
  // The muscles form the outer loop, so a routine follows working_order whatever its outline says:
  // one laid out as back, then biceps, has its back exercises first.
  for (const muscle trained : working_order) {
    for (std::size_t index = 0; index < outlines.size(); ++index) {
      const auto share = std::ranges::find(outlines[index], trained, &muscle_share::trained);
      if (share == outlines[index].end()) continue;
      const std::vector<catalogue_entry> entries = catalogue(group_of(trained));
      std::vector<catalogueline> exercises;
      exercises.reserve(entries.size());
      // Keeps the order of entries, because a picked index is used on both lists.
      for (const catalogue_entry& entry : entries) exercises.push_back(entry.exercise);
      for (const std::size_t picked : pick_exercises(*share, request.choices, exercises, random)) {
        routines[index].push_back(with_empty_sets(entries[picked].line, sets_per_exercise));
      }
    }
  }
  std::erase(routines, generated_routine());

  if (request.choices.tp_goal == training_goal::weightloss) {
    if (const auto running = running_among(catalogue(muscle_group::cardio))) {
      for (generated_routine& routine : routines) routine.insert(routine.begin(), *running);
    }
  }
  return routines;
}

}  // namespace kovelta
