/*
 * Keeps the type in step with the chosen muscle and builds the exercise once the form is complete.
 * Texts are passed in by the caller, and one equal to its hint counts as not entered.
 */
#include "planeditor/custom_form.h"

#include "datafiles/routines.h"

namespace kovelta {
namespace {

constexpr double starting_repetitions = 10;

bool is_entered(std::string_view text, std::string_view hint) {
  return !text.empty() && text != hint;
}

}  // namespace

void custom_form::choose_muscle(const muscle_choice& chosen) {
  muscle = chosen;
  if (!offers_types()) {
    type = exercise_type::time;
  } else if (type == exercise_type::time) {
    // Drops only the type that cardio brought. Going from Chest to Back keeps a type already
    // chosen, while going from Cardio to Back asks for one again.
    type.reset();
  }
}

std::optional<routineline> custom_form::exercise(std::string_view name,
                                                 std::string_view description) const {
  if (!muscle || !type || !is_entered(name, name_hint) ||
      !is_entered(description, description_hint)) {
    return std::nullopt;
  }
  routineline made = with_starting_sets({.name = std::string(name),
                                         .type = *type,
                                         .description = std::string(description),
                                         .group = std::string(group_word(muscle->group)),
                                         .subgroup = std::string(muscle->subgroup),
                                         .locations = std::string(unknown_tag),
                                         .level = std::string(unknown_tag),
                                         .pictures = {std::string(custom_picture)}});
  // Both reps_sets and time_sets get this second value; plain time keeps the sets that
  // with_starting_sets made.
  if (type != exercise_type::time) {
    for (setpair& set : made.sets) set.second = starting_repetitions;
  }
  return made;
}

}  // namespace kovelta
