/*
 * Keeps the list of finished exercises as lines of name, set count, smallest and largest first
 * value, and type. A record is built from the exercise's line in its routine file. It holds no
 * routine or index, so later changes find it by its name or by its whole summary.
 */
#include "datafiles/done_records.h"

#include <algorithm>

#include "common/numbers.h"
#include "common/utf8.h"
#include "datafiles/exercise_lines.h"
#include "datafiles/file_names.h"
#include "datafiles/lines.h"
#include "datafiles/routines.h"

namespace kovelta {
namespace {

std::optional<donerecord> parse_donerecord(std::string_view line) {
  const auto fields = fields_of(line);
  if (fields.size() < 5 || !is_clean_text(line)) return std::nullopt;
  const auto sets = parse_number(fields[1]);
  const auto smallest = parse_number(fields[2]);
  const auto largest = parse_number(fields[3]);
  if (!sets || !smallest || !largest) return std::nullopt;
  return donerecord{std::string(fields[0]), *sets, {*smallest, *largest}, type_named(fields[4])};
}

/// The fields of a record before its type.
std::string summary_text(const routineline& exercise) {
  // Needs at least one set, which parse_routineline ensures for mark_done. Three sets with the
  // first values 40, 50 and 60 give the count 3 and the range 40 to 60.
  const double sets = exercise.type == exercise_type::time
                          ? exercise.sets.back().second
                          : static_cast<double>(exercise.sets.size());
  const auto [smallest, largest] = first_values(exercise.sets);
  return concat({exercise.name, "|", number_text(sets), "|", number_text(smallest), "|",
                 number_text(largest), "|"});
}

// The type's place in an exercise's line; in a done record it is the fifth field.
constexpr std::size_t type_field = 2;

}  // namespace

std::vector<donerecord> read_done_records(const documents& files) {
  return parse_lines(files.text(done_file), parse_donerecord);
}

const donerecord* find_done_record(std::span<const donerecord> records, std::string_view name) {
  // Searches from the end, so that the newest record wins if the file holds several of one name.
  const auto found = std::ranges::find(records.rbegin(), records.rend(), name, &donerecord::name);
  return found == records.rend() ? nullptr : &*found;
}

void clear_done_records(transaction& files) {
  files.write(done_file, "");
}

void mark_done(transaction& files, routine_key routine, std::size_t index) {
  const auto line = exercise_line(files, routine, index);
  const auto exercise = line ? parse_routineline(*line) : std::nullopt;
  if (!exercise) return;
  // Must come before the append, or the new record would be removed along with the earlier one.
  removedonefunction(files, exercise->name);
  files.append(done_file, concat({summary_text(*exercise), fields_of(*line)[type_field], "\n"}));
}

void refresh_done_record(transaction& files, const routineline& before,
                         const routineline& changed) {
  const auto records = files.read(done_file);
  // Without a file there is nothing to refresh, and none is created.
  if (!records) return;
  const std::string outdated = summary_text(before);
  files.write(done_file, edit_lines(*records, [&](std::string_view line) {
                // The summary ends with a bar, so a largest value of 6 does not match a record
                // with 60.
                if (!line.starts_with(outdated)) return std::string(line);
                const std::string_view type = line.substr(outdated.size());
                // What remains must be the type alone and mean the same as before; the summary by
                // itself could also fit an exercise of another type.
                const bool is_outdated =
                    fields_of(type).size() == 1 && type_named(type) == before.type;
                return is_outdated ? summary_text(changed) + std::string(type) : std::string(line);
              }));
}

void removedonefunction(transaction& files, std::string_view name) {
  files.write(done_file, without_lines_named(files.text(done_file), name));
}

}  // namespace kovelta
