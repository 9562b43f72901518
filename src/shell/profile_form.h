#pragma once

#include <optional>

#include "datafiles/profile.h"

namespace kovelta {

/// The choices and numbers of the profile form, each missing until it is known.
struct profile_form {
  explicit profile_form(const profilerecord& saved);

  /// Converts the weight and the height, or suggests those that were never set.
  void choose_units(unit_system chosen);

  /// Nothing unless gender and units are chosen and all three numbers are above 0.
  std::optional<profile_entry> entry(std::optional<std::string> forename,
                                     std::optional<std::string> email) const;

  std::optional<gender> sex;
  std::optional<unit_system> units;
  std::optional<written_number> weight;
  std::optional<written_number> height;
  std::optional<written_number> age;
};

}  // namespace kovelta
