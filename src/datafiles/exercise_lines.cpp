#include "datafiles/exercise_lines.h"

#include <cmath>

#include "common/numbers.h"
#include "common/utf8.h"

namespace kovelta {
namespace {

constexpr std::size_t first_picture_field = 8;
constexpr std::string_view no_picture = "x";

std::optional<catalogueline> description_from(line_fields fields) {
  if (fields.size() < description_fields) return std::nullopt;
  const auto id = parse_number(fields[1]);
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
  return is_clean_text(line) ? routineline_from(fields_of(line)) : std::nullopt;
}

std::optional<routineline> routineline_from(line_fields fields) {
  auto described = description_from(fields);
  if (!described) return std::nullopt;
  const line_fields values = fields.subspan(description_fields);
  if (values.empty() || values.size() % 2 != 0) return std::nullopt;

  routineline exercise{*std::move(described)};
  exercise.sets.reserve(values.size() / 2);
  for (std::size_t index = 0; index < values.size(); index += 2) {
    const auto first = parse_number(values[index]);
    const auto second = parse_number(values[index + 1]);
    if (!first || !second) return std::nullopt;
    exercise.sets.push_back({*first, *second});
  }
  return exercise;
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
    fields.emplace_back(picture.empty() ? no_picture : picture);
  }
  return join(fields, "|") + sets_text(exercise.sets);
}

std::string with_sets(std::string_view line, std::span<const setpair> sets) {
  auto fields = fields_of(line);
  fields.resize(description_fields);
  return join(std::vector<std::string>(fields.begin(), fields.end()), "|") + sets_text(sets);
}

}  // namespace kovelta
