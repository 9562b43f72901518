#pragma once

#include <optional>
#include <string>

#include "common/numbers.h"
#include "datafiles/transaction.h"
#include "datafiles/units.h"

namespace kovelta {

enum class gender { male, female };

/// The user's profile. Whatever its file lacks is missing or empty here.
struct profilerecord {
  std::optional<gender> sex;
  /// Metric unless the file says otherwise.
  unit_system units = unit_system::metric;
  /// What the profile form starts with: imperial unless the file says otherwise.
  std::optional<unit_system> form_units;
  std::optional<written_number> weight;
  std::optional<double> height;
  /// These two are empty when the file lacks their line, and nothing when it holds stray bytes.
  std::optional<std::string> forename;
  std::optional<double> age;
  std::optional<std::string> email;
  /// The plan that the home screen shows first. It may be one that has been deleted since.
  int first_plan = 1;
};

bool profile_exists(const documents& files);
profilerecord read_profile(const documents& files);

/// What the profile form saves.
struct profile_entry {
  gender sex = gender::male;
  unit_system units = unit_system::metric;
  double weight = 0;
  double height = 0;
  /// Nothing keeps the line as the file holds it, for a text that could not be shown.
  std::optional<std::string> forename;
  double age = 0;
  std::optional<std::string> email;  ///< The same.
  bool for_generator = false;        ///< Such a profile has its gender in lower case.
};

/// Whether saving a profile with these units converts all stored values.
bool changes_units(const documents& files, unit_system units);

/// Replaces all but `first_plan`, and converts all stored values if the units change.
void save_profile(transaction& files, const profile_entry& entry);

// These two change a line that is there, and add neither a line nor the file.
void save_body_weight(transaction& files, std::string_view weight);
void save_first_plan(transaction& files, int plan);

}  // namespace kovelta
