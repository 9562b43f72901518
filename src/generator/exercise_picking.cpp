/*
 * Picks exercises for one muscle by taking turns among its sub-groups. Each sub-group first gets a
 * pool of the catalogue lines that fit the location and level, split into staples and accessories.
 * The picking loop then draws at random from the pool whose turn it is and removes what it drew,
 * so no line comes up twice. The pools point into the caller's catalogue, which must stay in place
 * meanwhile.
 */
#include "generator/exercise_picking.h"

#include <algorithm>
#include <optional>

#include "common/text.h"

namespace kovelta {
namespace {

enum class tier { staple, accessory };

/// In the order in which they take turns.
std::vector<std::string_view> subgroups_of(muscle trained) {
  switch (trained) {
    case muscle::chest: return {"upper chest", "mid chest", "lower chest"};
    case muscle::legs: return {"thighs", "glutes", "calves"};
    case muscle::back: return {"lower back", "mid back", "upper back"};
    case muscle::abs: return {"lower abs", "full abs", "upper abs", "obliques"};
    case muscle::biceps: return {"biceps"};
    case muscle::triceps: return {"triceps"};
    case muscle::shoulders: return {"anterior deltoid", "rear deltoid", "mid deltoid"};
  }
  return {};
}

/// Nothing for an exercise that is not offered at the location.
std::optional<tier> tier_at(training_location location, const catalogueline& exercise) {
  const bool at_gym = location == training_location::gym;
  const auto codes = split(exercise.locations, '/');
  // The gym code comes first and the home code last, as in "gym1/home2": a staple at the gym, an
  // accessory at home. Home needs two parts, so that a lone code is read for the gym only.
  if (codes.size() < (at_gym ? 1U : 2U)) return std::nullopt;

  const std::string code = lower_case(at_gym ? codes.front() : codes.back());
  if (code == (at_gym ? "gym1" : "home1")) return tier::staple;
  if (code == (at_gym ? "gym2" : "home2")) return tier::accessory;
  return std::nullopt;
}

bool suits(training_level level, const catalogueline& exercise) {
  const std::string tag = lower_case(exercise.level);
  // Levels overlap: "beg" suits both beg and med. Pro refuses "easy" alone, so a tag not named
  // here suits pro and no other level.
  switch (level) {
    case training_level::beg: return tag == "easy" || tag == "beg";
    case training_level::med: return tag == "beg" || tag == "med";
    case training_level::pro: return tag != "easy";
  }
  return false;
}

/// The candidates of one sub-group that have not been picked yet.
class candidate_pools {
 public:
  candidate_pools(std::string_view subgroup, const plan_choices& choices,
                  std::span<const catalogueline> exercises) {
    for (const catalogueline& exercise : exercises) {
      if (!equal_ignoring_case(exercise.subgroup, subgroup)) continue;
      const auto rank = tier_at(choices.tp_location, exercise);
      if (rank && suits(choices.tp_level, exercise)) {
        (rank == tier::staple ? staples_ : accessories_).push_back(&exercise);
      }
    }
  }

  bool has_any() const { return !staples_.empty() || !accessories_.empty(); }

  /// From the other tier when the preferred one is used up. There must be one left.
  const catalogueline& take(tier preferred, random_source& random) {
    // A wish for a staple holds while staples remain; a wish for an accessory turns to staples
    // once the accessories are gone.
    const bool staple = preferred == tier::staple ? !staples_.empty() : accessories_.empty();
    auto& pool = staple ? staples_ : accessories_;
    // The draw counts from 1, and the iterator from 0.
    const auto drawn = pool.begin() + (random.draw(static_cast<int>(pool.size())) - 1);
    // Refers to the catalogue line, not to the pool's pointer, so it outlives the erase below.
    const catalogueline& exercise = **drawn;
    pool.erase(drawn);
    return exercise;
  }

 private:
  std::vector<const catalogueline*> staples_;
  std::vector<const catalogueline*> accessories_;
};

}  // namespace

std::vector<std::size_t> pick_exercises(muscle_share share, const plan_choices& choices,
                                        std::span<const catalogueline> exercises,
                                        random_source& random) {
  std::vector<candidate_pools> rotation;
  for (const std::string_view subgroup : subgroups_of(share.trained)) {
    rotation.emplace_back(subgroup, choices, exercises);
  }

  // Legs with a share of 5 ask for staples of thighs, glutes and calves, then accessories of
  // thighs and glutes. With a share of 4, the last two are accessories.
  const int staples = share.exercises >= 5 ? 3 : 2;
  std::vector<std::size_t> picked;
  auto turn = rotation.begin();
  for (int pick = 0; pick < share.exercises; ++pick) {
    // Both the end of a round and a sub-group that is used up start the round again.
    if (turn == rotation.end() || !turn->has_any()) {
      // The search begins at the first sub-group, so those behind a used-up one wait until the
      // ones before it are empty too. Finding none ends the picking early.
      turn = std::ranges::find_if(rotation, &candidate_pools::has_any);
      if (turn == rotation.end()) break;
    }
    const catalogueline& taken =
        turn->take(pick < staples ? tier::staple : tier::accessory, random);
    // The distance from the start of the catalogue is the line's index, which holds because
    // `taken` lies in that same array.
    picked.push_back(static_cast<std::size_t>(&taken - exercises.data()));
    ++turn;
  }
  return picked;
}

}  // namespace kovelta
