/*
 * Converts exercises to and from lines of fields separated by bars: twelve fields of description,
 * then two values for each set. Reading is strict, and a line with a broken part gives no exercise
 * at all. Writing either builds the whole line from the values, or keeps the given description and
 * changes only what follows it.
 */
#include "datafiles/exercise_lines.h"

#include <cmath>

#include "common/numbers.h"
#include "common/utf8.h"

namespace kovelta {
namespace {

// The four pictures take the fields 8 to 11, the last ones of the description.
constexpr std::size_t first_picture_field = 8;
constexpr std::string_view no_picture = "x";

std::optional<catalogueline> description_from(line_fields fields) {
  // Makes every fixed index below valid, up to the last picture's 11.
  if (fields.size() < description_fields) return std::nullopt;
  const auto id = parse_number(fields[1]);
  // The id is read as a number that may have a fraction; 12.5 is refused rather than cut to 12.
  if (!id || *id != std::floor(*id)) return std::nullopt;

  catalogueline exercise{.name = std::string(fields[0]),
                         .id = static_cast<std::int64_t>(*id),
                         .type = type_named(fields[2]),
                         .description = std::string(fields[3]),
                         .group = std::string(fields[4]),
                         .subgroup = std::string(fields[5]),
                         .locations = std::string(fields[6]),
                         .level = std::string(fields[7])};
  for (std::size_t index = 0; index < exercise.pictures.size(); ++index) {
    std::string name = without_spaces(fields[first_picture_field + index]);
    // A picture marked as absent stays an empty string in the exercise.
    if (name != no_picture) exercise.pictures[index] = std::move(name);
  }
  return exercise;
}

std::string sets_text(std::span<const setpair> sets) {
  std::string text;
  for (const setpair set : sets) {
    text += concat({"|", number_text(set.first), "|", number_text(set.second)});
  }
  return text;
}

}  // namespace

std::optional<catalogueline> parse_catalogueline(std::string_view line) {
  return is_clean_text(line) ? description_from(fields_of(line)) : std::nullopt;
}

std::optional<routineline> parse_routineline(std::string_view line) {
  auto described = parse_catalogueline(line);
  std::vector<setpair> sets;
  if (!described || !parse_sets(fields_of(line), sets)) return std::nullopt;
  return routineline{*std::move(described), std::move(sets)};
}

bool parse_sets(line_fields fields, std::vector<setpair>& sets) {
  // Twelve is even, so whole pairs make an even total: 14 fields hold one set, 13 half a set, and
  // 12 none, which is refused too.
  if (fields.size() <= description_fields || fields.size() % 2 != 0) return false;
  const std::size_t earlier = sets.size();
  for (std::size_t index = description_fields; index < fields.size(); index += 2) {
    const auto first = parse_number(fields[index]);
    const auto second = parse_number(fields[index + 1]);
    if (!first || !second) {
      // Takes back only the sets added by this call; history collects the sets of many exercises
      // in one vector.
      sets.resize(earlier);
      return false;
    }
    sets.push_back({*first, *second});
  }
  return true;
}

std::string line_text(const routineline& exercise) {
  std::vector<std::string> fields{exercise.name,
                                  std::to_string(exercise.id),
                                  std::string(type_word(exercise.type)),
                                  exercise.description,
                                  exercise.group,
                                  exercise.subgroup,
                                  exercise.locations,
                                  exercise.level};
  for (const std::string& picture : exercise.pictures) {
    // The reverse of reading: an absent picture still fills its field, so the sets keep their
    // place.
    fields.emplace_back(picture.empty() ? no_picture : picture);
  }
  return join(fields, "|") + sets_text(exercise.sets);
}

std::string with_sets(std::string_view line, std::span<const setpair> sets) {
  auto fields = fields_of(line);
  // Drops the old sets. The line must have its twelve fields, since a shorter one would be filled
  // up with empty ones.
  fields.resize(description_fields);
  return join(std::vector<std::string>(fields.begin(), fields.end()), "|") + sets_text(sets);
}

std::string with_empty_sets(std::string_view line, std::size_t count) {
  return concat({line, sets_text(std::vector<setpair>(count))});
}

}  // namespace kovelta
