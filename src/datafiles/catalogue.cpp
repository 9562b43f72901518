#include "datafiles/catalogue.h"

#include "datafiles/exercise_lines.h"
#include "datafiles/file_names.h"

namespace kovelta {

std::vector<catalogueline> read_catalogue(const resources& shipped, muscle_group group) {
  const std::string cataloguefile = concat({group_word(group), ".txt"});
  return parse_lines(shipped.read(cataloguefile).value_or(""), parse_catalogueline);
}

std::vector<catalogueline> read_custom_exercises(const documents& files) {
  return parse_lines(files.text(custom_file), parse_catalogueline);
}

std::int64_t next_custom_id(const documents& files) {
  constexpr std::int64_t first_custom_id = 1000;
  const auto exercises = read_custom_exercises(files);
  return exercises.empty() ? first_custom_id : exercises.back().id + 1;
}

void append_custom_exercise(transaction& files, const routineline& exercise) {
  files.append(custom_file, line_text(exercise) + '\n');
}

}  // namespace kovelta
