#include "generator/routine_layout.h"

#include <algorithm>

namespace kovelta {
namespace {

/// Large and small muscles in turn, for as long as there are both.
std::vector<muscle> muscle_order(const plan_choices& choices) {
  using enum muscle;
  std::vector<muscle> large;
  if (choices.tp_legs) large.push_back(legs);
  if (choices.tp_chest) large.push_back(chest);
  if (choices.tp_back) large.push_back(back);

  std::vector<muscle> small;
  if (choices.tp_arms) small = {triceps, biceps, shoulders};
  if (choices.tp_abs) small.push_back(abs);

  std::vector<muscle> order;
  for (std::size_t turn = 0; turn < std::max(large.size(), small.size()); ++turn) {
    if (turn < large.size()) order.push_back(large[turn]);
    if (turn < small.size()) order.push_back(small[turn]);
  }
  return order;
}

/// The exercises of a muscle that shares its routine.
int base_count(const plan_request& request) {
  constexpr double oldest_at_full_volume = 45;
  constexpr int fewest = 2;
  int count = request.choices.tp_level == training_level::beg ? 3 : 4;
  if (request.age > oldest_at_full_volume) --count;
  if (request.choices.tp_goal == training_goal::weightloss) --count;
  return std::max(count, fewest);
}

}  // namespace

std::vector<routine_outline> lay_out_routines(const plan_request& request) {
  const std::vector<muscle> order = muscle_order(request.choices);
  const int count = base_count(request);
  const bool first_is_alone = order.size() % 2 != 0;

  std::vector<routine_outline> routines;
  for (std::size_t index = first_is_alone ? 1 : 0; index < order.size(); index += 2) {
    // A woman's legs take one exercise over from the muscle beside them.
    const int moved = request.sex == gender::female && order[index] == muscle::legs ? 1 : 0;
    routines.push_back({{order[index], count + moved}, {order[index + 1], count - moved}});
  }
  if (first_is_alone) routines.push_back({{order.front(), count + 1}});
  return routines;
}

}  // namespace kovelta
