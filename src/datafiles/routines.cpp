/*
 * Reads and changes the exercise lines of routines, each of which has its own file. An exercise is
 * addressed by its index among the lines that parse, and edit_exercise() and exercise_line() count
 * the way read_routine() does, so an index from one fits the others until the routine changes. An
 * edit by index rewrites the whole file and keeps the lines that do not parse.
 */
#include "datafiles/routines.h"

#include "datafiles/exercise_lines.h"
#include "datafiles/file_names.h"

namespace kovelta {
namespace {

void edit_exercise(transaction& files, routine_key routine, std::size_t index,
                   const line_edit& edit) {
  const std::string name = routinefile(routine);
  std::size_t current = 0;
  files.write(name, edit_lines(files.text(name), [&](std::string_view line) {
                // The counter moves only for a line that parses, because && stops short at the
                // others. If the second line does not parse, index 1 means the third line. An
                // index past the last exercise changes no exercise.
                return parse_routineline(line) && current++ == index ? edit(line)
                                                                     : std::string(line);
              }));
}

}  // namespace

bool routine_exists(const documents& files, routine_key routine) {
  return files.exists(routinefile(routine));
}

int routine_count(const documents& files, int plan) {
  int count = max_routines;
  while (count > 0 && !routine_exists(files, {plan, count})) --count;
  return count;
}

std::vector<routineline> read_routine(const documents& files, routine_key routine) {
  return parse_lines(files.text(routinefile(routine)), parse_routineline);
}

std::optional<std::string> exercise_line(const documents& files, routine_key routine,
                                         std::size_t index) {
  const std::string text = files.text(routinefile(routine));
  std::size_t current = 0;
  for (const std::string_view line : lines_of(text)) {
    if (parse_routineline(line) && current++ == index) return std::string(line);
  }
  return std::nullopt;
}

bool routine_is_empty(const documents& files, routine_key routine) {
  return files.text(routinefile(routine)).empty();
}

routineline with_starting_sets(catalogueline exercise) {
  const std::size_t sets = exercise.type == exercise_type::time ? 1 : 3;
  return {std::move(exercise), std::vector<setpair>(sets)};
}

void write_routine(transaction& files, routine_key routine,
                   std::span<const routineline> exercises) {
  // Clears the old exercises ahead of the appends, and leaves an empty routine file when
  // `exercises` is empty.
  files.write(routinefile(routine), "");
  for (const routineline& exercise : exercises) append_exercise(files, routine, exercise);
}

void write_routine_lines(transaction& files, routine_key routine,
                         std::span<const std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += concat({line, "\n"});
  files.write(routinefile(routine), std::move(text));
}

void delete_routine(transaction& files, routine_key routine) {
  files.remove(routinefile(routine));
  // Goes upwards, so that each move lands on a number already vacated: after routine 2 is removed,
  // 3 becomes 2 and then 4 becomes 3. History lines that name a routine are not changed here.
  for (int later = routine.number + 1; later <= max_routines; ++later) {
    files.move(routinefile({routine.plan, later}), routinefile({routine.plan, later - 1}));
  }
}

void append_exercise(transaction& files, routine_key routine, const routineline& exercise) {
  files.append(routinefile(routine), line_text(exercise) + '\n');
}

void remove_exercise(transaction& files, routine_key routine, std::size_t index) {
  // Later exercises drop by one index, so a caller removing several by index must start from the
  // highest.
  edit_exercise(files, routine, index, [](std::string_view) { return std::nullopt; });
}

void remove_exercises_named(transaction& files, routine_key routine, std::string_view name) {
  // Goes by the first field of each line, so lines that do not parse as exercises can be removed
  // too.
  files.write(routinefile(routine), without_lines_named(files.text(routinefile(routine)), name));
}

void write_sets(transaction& files, routine_key routine, std::size_t index,
                std::span<const setpair> sets) {
  edit_exercise(files, routine, index,
                [sets](std::string_view line) { return with_sets(line, sets); });
}

void append_empty_set(transaction& files, routine_key routine, std::size_t index) {
  edit_exercise(files, routine, index,
                [](std::string_view line) { return with_empty_sets(line, 1); });
}

}  // namespace kovelta
