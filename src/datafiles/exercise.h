#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kovelta {

/// What the two values of an exercise's sets mean.
enum class exercise_type {
  reps_sets,  ///< Load and repetitions.
  time_sets,  ///< Seconds, and a value that nobody sees.
  time,       ///< Distance and minutes.
};

/// How the catalogue is divided.
enum class muscle_group { chest, arms, legs, abs, back, cardio };
inline constexpr std::array muscle_groups{muscle_group::chest, muscle_group::arms,
                                          muscle_group::legs,  muscle_group::abs,
                                          muscle_group::back,  muscle_group::cardio};

/// What is trained: the groups without cardio, and with the arms told apart.
enum class muscle { chest, triceps, biceps, shoulders, legs, abs, back };
inline constexpr std::array muscles{muscle::chest,     muscle::triceps, muscle::biceps,
                                    muscle::shoulders, muscle::legs,    muscle::abs,
                                    muscle::back};

/// The two values of one set; see exercise_type.
struct setpair {
  double first = 0;
  double second = 0;

  friend constexpr bool operator==(setpair, setpair) = default;
};

/// The picture of every custom exercise, and of any whose own is not shipped.
inline constexpr std::string_view custom_picture = "custompic.jpg";
/// What a custom exercise has for its location codes, level tag and, mostly, sub-group.
inline constexpr std::string_view unknown_tag = "unknown";

/// Names of shipped images, without white space; empty for none.
using picture_names = std::array<std::string, 4>;

/// An exercise as the catalogue describes it. No text is empty or holds a vertical bar.
struct catalogueline {
  std::string name;
  std::int64_t id = 0;
  exercise_type type = exercise_type::reps_sets;
  std::string description;
  std::string group;  ///< As written; see group_of().
  std::string subgroup;
  std::string locations;  ///< A gym code, "/" and a home code.
  std::string level;
  picture_names pictures;

  bool is_custom() const { return locations == unknown_tag; }
  friend bool operator==(const catalogueline&, const catalogueline&) = default;
};

/// An exercise with its sets, of which it has at least one, as routines and histories hold it.
struct routineline : catalogueline {
  std::vector<setpair> sets;

  friend bool operator==(const routineline&, const routineline&) = default;
};

/// "reps/sets", "time/sets" or "time". Any other word reads as the first.
std::string_view type_word(exercise_type type);
exercise_type type_named(std::string_view word);

/// In lower case, as in "chest".
std::string_view group_word(muscle_group group);
/// Capitalised, as in "Chest" and "Shoulders".
std::string group_title(muscle_group group);
std::string_view muscle_title(muscle trained);

/// An unknown group word counts as cardio.
muscle_group group_of(const catalogueline& exercise);
muscle_group group_of(muscle trained);

/// The arm muscle that its sub-group names, or else the muscle that its group names.
std::optional<muscle> muscle_of(const catalogueline& exercise);

/// The smallest and the largest first value of an exercise's sets.
struct value_range {
  double smallest = 0;
  double largest = 0;

  friend constexpr bool operator==(value_range, value_range) = default;
};
value_range first_values(std::span<const setpair> sets);

}  // namespace kovelta
