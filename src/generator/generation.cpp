#include "generator/generation.h"

#include <algorithm>
#include <optional>

#include "generator/exercise_picking.h"

namespace kovelta {
namespace {

constexpr std::size_t sets_per_exercise = 3;

/// The order of the muscles within a routine.
constexpr std::array working_order{muscle::chest,  muscle::legs,    muscle::back,     muscle::abs,
                                   muscle::biceps, muscle::triceps, muscle::shoulders};

std::optional<routineline> running_among(const std::vector<catalogueline>& cardio) {
  const auto found =
      std::ranges::find(cardio.rbegin(), cardio.rend(), "Running", &catalogueline::name);
  if (found == cardio.rend()) return std::nullopt;
  return routineline{*found, std::vector<setpair>(1)};
}

}  // namespace

std::vector<generated_routine> generate_routines(const plan_request& request,
                                                 const catalogue_source& catalogue,
                                                 random_source& random) {
  const std::vector<routine_outline> outlines = lay_out_routines(request);
  std::vector<generated_routine> routines(outlines.size());
  for (const muscle trained : working_order) {
    for (std::size_t index = 0; index < outlines.size(); ++index) {
      const auto share = std::ranges::find(outlines[index], trained, &muscle_share::trained);
      if (share == outlines[index].end()) continue;
      for (catalogueline& exercise :
           pick_exercises(*share, request.choices, catalogue(group_of(trained)), random)) {
        routines[index].push_back({std::move(exercise), std::vector<setpair>(sets_per_exercise)});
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
