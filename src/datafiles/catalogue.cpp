/*
 * Reads the shipped exercises from one resource for each muscle group, and reads and extends the
 * user's own, which share a single data file. Both go through parse_catalogueline, which ignores
 * any sets after the description.
 */
#include "datafiles/catalogue.h"

#include "datafiles/exercise_lines.h"
#include "datafiles/file_names.h"

namespace kovelta {

namespace {

std::string catalogue_text(const resources& shipped, muscle_group group) {
  // The chest group is read from "chest.txt"; a missing resource gives an empty text.
  return shipped.read(concat({group_word(group), ".txt"})).value_or("");
}

}  // namespace

std::vector<catalogueline> read_catalogue(const resources& shipped, muscle_group group) {
  return parse_lines(catalogue_text(shipped, group), parse_catalogueline);
}

std::vector<catalogue_entry> read_catalogue_entries(const resources& shipped, muscle_group group) {
  const std::string text = catalogue_text(shipped, group);
  return parse_lines(text, [](std::string_view line) -> std::optional<catalogue_entry> {
    auto exercise = parse_catalogueline(line);
    if (!exercise) return std::nullopt;
    // The entry owns a copy of its line, since the text it was read from ends with this function.
    return catalogue_entry{*std::move(exercise), std::string(line)};
  });
}

std::vector<catalogueline> read_custom_exercises(const documents& files) {
  return parse_lines(files.text(custom_file), parse_catalogueline);
}

std::int64_t next_custom_id(const documents& files) {
  constexpr std::int64_t first_custom_id = 1000;
  const auto exercises = read_custom_exercises(files);
  // Relies on new exercises being appended, so that the last one has the newest id: after 1004
  // comes 1005.
  return exercises.empty() ? first_custom_id : exercises.back().id + 1;
}

void append_custom_exercise(transaction& files, const routineline& exercise) {
  files.append(custom_file, line_text(exercise) + '\n');
}

}  // namespace kovelta
