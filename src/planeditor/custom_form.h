#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "datafiles/exercise.h"

namespace kovelta {

/// What the form shows until the user has entered a text of their own.
inline constexpr std::string_view name_hint = "Enter exercise name...";
inline constexpr std::string_view description_hint = "Enter description...";

struct muscle_choice {
  std::string_view label;
  muscle_group group = muscle_group::chest;
  std::string_view subgroup = unknown_tag;

  friend constexpr bool operator==(const muscle_choice&, const muscle_choice&) = default;
};

inline constexpr std::array<muscle_choice, 8> muscle_choices{{
    {"Chest", muscle_group::chest},
    {"Triceps", muscle_group::arms, "triceps"},
    {"Biceps", muscle_group::arms, "biceps"},
    {"Shoulders", muscle_group::arms, "shoulders"},
    {"Legs", muscle_group::legs},
    {"Abs", muscle_group::abs},
    {"Back", muscle_group::back},
    {"Cardio", muscle_group::cardio},
}};

/// The choices made in the custom exercise form.
struct custom_form {
  std::optional<muscle_choice> muscle;
  std::optional<exercise_type> type;

  /// Cardio brings its own type, which goes again with it.
  void choose_muscle(const muscle_choice& chosen);
  bool offers_types() const { return muscle && muscle->group != muscle_group::cardio; }

  /// The exercise with its starting sets but no id yet; nothing while anything is left to fill in.
  std::optional<routineline> exercise(std::string_view name, std::string_view description) const;
};

}  // namespace kovelta
