/*
 * Holds the logic of the profile form apart from its display: it takes over the saved values,
 * keeps weight and height in step with the units, and builds the entry to be saved. Numbers set
 * here go through written(), so that value and text agree.
 */
#include "shell/profile_form.h"

#include "datafiles/unit_conversion.h"

namespace kovelta {
namespace {

written_number written(double value) {
  return {value, number_text(value)};
}

}  // namespace

profile_form::profile_form(const profilerecord& saved) : sex(saved.sex), units(saved.form_units) {
  if (saved.weight) weight = written(saved.weight->value);
  if (saved.height) height = written(*saved.height);
  if (saved.age) age = written(*saved.age);
}

void profile_form::choose_units(unit_system chosen) {
  // Only a real change converts. A first choice of units leaves the numbers already entered as
  // they are.
  if (units && units != chosen) {
    if (weight) weight = written(converted_mass(weight->value, chosen));
    if (height) height = written(converted_height(height->value, chosen));
  }
  const bool metric = chosen == unit_system::metric;
  // A suggestion fills only what is missing: an entered weight of 80 stays, while an empty height
  // becomes 170 or 70.
  if (!weight) weight = written(metric ? 75 : 165);
  if (!height) height = written(metric ? 170 : 70);
  units = chosen;
}

std::optional<profile_entry> profile_form::entry(std::optional<std::string> forename,
                                                 std::optional<std::string> email) const {
  // This check has to come first, as the next one reads the numbers.
  if (!sex || !units || !weight || !height || !age) return std::nullopt;
  if (weight->value <= 0 || height->value <= 0 || age->value <= 0) return std::nullopt;
  return profile_entry{.sex = *sex,
                       .units = *units,
                       .weight = weight->value,
                       .height = height->value,
                       .forename = std::move(forename),
                       .age = age->value,
                       .email = std::move(email)};
}

}  // namespace kovelta
