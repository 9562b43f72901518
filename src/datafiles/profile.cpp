/*
 * Reads and writes the profile, a file of eight lines known by their position. read_profile()
 * turns them into values and fills in defaults for some that are missing. save_profile() rewrites
 * all eight, converting the stored values first when the units change, while save_body_weight()
 * and save_first_plan() replace one line each.
 */
#include "datafiles/profile.h"

#include <algorithm>
#include <array>

#include "datafiles/file_names.h"
#include "datafiles/lines.h"
#include "datafiles/unit_conversion.h"

namespace kovelta {
namespace {

// Line numbers counted from 1, as line_at() and with_line() count them. save_profile() lists its
// values in this same order, so the two must change together.
enum profile_line : std::size_t {
  gender_line = 1,
  units_line,
  weight_line,
  height_line,
  forename_line,
  age_line,
  email_line,
  first_plan_line,
};

/// Nothing when the line is there but holds stray bytes.
std::optional<std::string> text_line(std::string_view text, profile_line number) {
  if (const auto line = line_at(text, number)) return std::string(*line);
  if (lines_of(text).size() < number) return std::string();
  return std::nullopt;
}

/// The line as the file holds it, stray bytes and all.
std::string stored_line(std::string_view text, profile_line number) {
  const auto lines = lines_of(text);
  return number <= lines.size() ? std::string(lines[number - 1]) : std::string();
}

std::string units_word(unit_system units) {
  return units == unit_system::metric ? "metric" : "imperial";
}

void replace_line(transaction& files, profile_line line, std::string_view value) {
  if (const auto text = files.read(profile_file)) {
    files.write(profile_file, with_line(*text, line, value));
  }
}

}  // namespace

bool profile_exists(const documents& files) {
  return files.exists(profile_file);
}

profilerecord read_profile(const documents& files) {
  using enum unit_system;
  const std::string text = files.text(profile_file);
  const auto line = [&](profile_line number) { return line_at(text, number).value_or(""); };

  profilerecord profile;
  if (const auto word = line(gender_line); !word.empty()) {
    profile.sex = equal_ignoring_case(word, "male") ? gender::male : gender::female;
  }
  if (const auto word = line(units_line); !word.empty()) {
    // A word that is neither of the two, such as "Metric", is taken differently by each: `units`
    // becomes metric and `form_units` imperial. An empty line leaves `form_units` without a value.
    profile.units = word == units_word(imperial) ? imperial : metric;
    profile.form_units = word == units_word(metric) ? metric : imperial;
  }
  profile.weight = parse_written_number(line(weight_line));
  profile.height = parse_number(line(height_line));
  profile.forename = text_line(text, forename_line);
  profile.age = parse_number(line(age_line));
  profile.email = text_line(text, email_line);

  constexpr double far_beyond_any_plan = 1e6;
  const double first_plan = parse_number(line(first_plan_line)).value_or(1);
  // Clamped before the cast, since a double beyond the range of int has no defined conversion: 0
  // becomes 1, 2.7 becomes 2 and 1e9 becomes 1000000.
  profile.first_plan = static_cast<int>(std::clamp(first_plan, 1.0, far_beyond_any_plan));
  return profile;
}

bool changes_units(const documents& files, unit_system units) {
  const profilerecord saved = read_profile(files);
  // `form_units` is set only when the units line has text, so the first save of a profile converts
  // nothing.
  return saved.form_units && saved.units != units;
}

void save_profile(transaction& files, const profile_entry& entry) {
  // Must come before the write below, which replaces the units that changes_units() compares with.
  // The stored text is read after it, so as to include whatever the conversion changed there.
  if (changes_units(files, entry.units)) convertunitsfunction(files, entry.units);

  const std::string stored = files.text(profile_file);
  const std::string sex = entry.sex == gender::male ? "Male" : "Female";
  const std::array lines{entry.for_generator ? lower_case(sex) : sex,
                         units_word(entry.units),
                         number_text(entry.weight),
                         number_text(entry.height),
                         entry.forename.value_or(stored_line(stored, forename_line)),
                         number_text(entry.age),
                         entry.email.value_or(stored_line(stored, email_line)),
                         std::to_string(read_profile(files).first_plan)};
  files.write(profile_file, join(lines, "\n"));
}

void save_body_weight(transaction& files, std::string_view weight) {
  replace_line(files, weight_line, weight);
}

void save_first_plan(transaction& files, int plan) {
  replace_line(files, first_plan_line, std::to_string(plan));
}

}  // namespace kovelta
