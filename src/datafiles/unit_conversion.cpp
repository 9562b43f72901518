/*
 * Converts stored loads, distances and body weights between metric and imperial, rounding to whole
 * numbers. Each history and routine is read from the transaction, rebuilt line by line and written
 * back to it. Nothing here checks which system the files are in, so a second run with the same
 * target would convert them again.
 */
#include "datafiles/unit_conversion.h"

#include "common/numbers.h"
#include "common/text.h"
#include "common/utf8.h"
#include "datafiles/exercise_lines.h"
#include "datafiles/file_names.h"
#include "datafiles/history_lines.h"

namespace kovelta {
namespace {

constexpr double pounds_per_kilogram = 2.2;
constexpr double miles_per_kilometre = 0.6214;
constexpr double centimetres_per_inch = 2.54;

// To imperial multiplies and to metric divides: 100 kg gives 220 lbs, and 220 lbs gives 100 kg.
// Rounding can lose a little on the way: 5 lbs becomes 2 kg, which becomes 4 lbs.
double converted(double value, double imperial_per_metric, unit_system to) {
  const double factor = to == unit_system::imperial ? imperial_per_metric : 1 / imperial_per_metric;
  return round_half_up(value * factor);
}

/// A history holds body weight lines; a routine file holds exercise lines only.
enum class converted_file { history, routine };

/// Rebuilds the line from its fields.
std::string converted_line(std::string_view line, unit_system to, converted_file file) {
  // Such a line is kept just as it stands, without being split or converted.
  if (!is_clean_text(line)) return std::string(line);
  const auto split_fields = fields_of(line);
  std::vector<std::string> fields(split_fields.begin(), split_fields.end());

  const bool is_weight =
      file == converted_file::history && kind_of(split_fields) == history_line::weightrecord;
  if (const auto weight = is_weight ? number_in(split_fields) : std::nullopt) {
    fields[1] = number_text(converted_mass(*weight, to));
  }
  // The type is lowered before it is compared, and the lowered word is what goes back into the
  // file.
  if (fields.size() >= 3) fields[2] = lower_case(fields[2]);
  const std::string_view type = fields.size() >= 3 ? std::string_view(fields[2]) : "";
  const bool has_loads = type == type_word(exercise_type::reps_sets);
  const bool has_distances = type == type_word(exercise_type::time);

  // Values come in pairs, of which the first alone may carry a unit to convert. Loads and counts
  // of 100, 8, 60, 10 become 220, 8, 132, 10 in imperial.
  for (std::size_t index = description_fields; index < fields.size(); ++index) {
    auto value = parse_number(fields[index]);
    // A field that is no number keeps its text.
    if (!value) continue;
    const bool is_first_value = (index - description_fields) % 2 == 0;
    if (is_first_value && has_loads) value = converted_mass(*value, to);
    if (is_first_value && has_distances) value = converted_distance(*value, to);
    fields[index] = number_text(*value);
  }
  return join(fields, "|");
}

void convert_file(transaction& files, const std::string& name, unit_system to,
                  converted_file file) {
  // A missing file is passed over, since writing would create it.
  if (const auto text = files.read(name)) {
    files.write(name, edit_lines(*text, [&](auto line) { return converted_line(line, to, file); }));
  }
}

}  // namespace

double converted_mass(double value, unit_system to) {
  return converted(value, pounds_per_kilogram, to);
}

double converted_distance(double value, unit_system to) {
  return converted(value, miles_per_kilometre, to);
}

// The constant is metric per imperial here, the reverse of the two above, so metric multiplies: 70
// in is 177.8, stored as 178 cm.
double converted_height(double value, unit_system to) {
  return round_half_up(to == unit_system::metric ? value * centimetres_per_inch
                                                 : value / centimetres_per_inch);
}

// Tries every plan and routine number up to the limits, whether or not a file exists for it.
void convertunitsfunction(transaction& files, unit_system to) {
  for (int plan = 1; plan <= max_plans; ++plan) {
    convert_file(files, planlogfile(plan), to, converted_file::history);
    for (int number = 1; number <= max_routines; ++number) {
      convert_file(files, routinefile({plan, number}), to, converted_file::routine);
    }
  }
}

}  // namespace kovelta
